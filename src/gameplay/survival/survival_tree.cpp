/*
 * Builds the scenery behind a survival level and moves it as the round goes on. Init sizes the
 * trunk to the climb, grows the branches and starts the zoom, so it has to run before
 * MoveTopCardDown, which scrolls by the spacing stored there. The scroll position is a running
 * offset that Init resets and every MoveTopCardDown lowers by one step. The move that asks for the
 * chest creates it under the card's object and configures it from the stored level; OpenChest then
 * acts on that instance.
 */
#include "gameplay/survival/survival_tree.h"

#include "content/collections/collection_datas.h"
#include "content/collections/reward.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "gameplay/round/controller_round.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

namespace {

// Tolerates a null object and skips the call when the state already matches, so callers can set
// the wanted state without checking first.
void SetActiveIfChanged(SceneObject* object, bool active) {
    if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

}  // namespace

// --- The branch ---

void SurvivalTreeBranch::Initialise(float angle) {
    // Cancels the branch's own tilt so that the hive ends 2 degrees off upright. A branch tilted
    // by 10 turns its hive by -12, which nets -2. A mirrored branch tilted by 10 passes -10, so
    // the hive turns by 8, the mirroring reverses that to -8, and the net is 2.
    if (RectTransform* hive = _rectTransBeehive.Get()) hive->Object().SetLocalRotation(EulerDegrees(0, 0, -2 - angle));
    for (const Ref<SceneObject>& piece : _foliage) SetActiveIfChanged(piece.Get(), false);
    // All pieces are hidden first, so at most one shows; about one branch in twenty stays bare.
    if (!_foliage.empty() && Random::Range(0.0f, 1.0f) <= 0.95f)
        SetActiveIfChanged(_foliage[Random::Range(0, static_cast<int>(_foliage.size()))].Get(), true);
    for (const Ref<SceneObject>& piece : _decorations) SetActiveIfChanged(piece.Get(), false);
    if (!_decorations.empty() && Random::Range(0.0f, 1.0f) <= 0.25f)
        SetActiveIfChanged(_decorations[Random::Range(0, static_cast<int>(_decorations.size()))].Get(), true);
    // Neighbouring hives do not sway in step.
    if (ClipPlayer* hive = _animBeehive.Get()) {
        hive->SetSpeed(Random::Range(0.8f, 1.2f));
        hive->Play(ANIM_BEEHIVE);
    }
}

// --- The chest ---

void SurvivalChest::Configure(bool open, const RoundLevel* level) {
    const Level* story = level ? level->_storyLevel : nullptr;
    const ChestVisualData* visuals = GameData::_pChestVisualData();
    if (story && visuals)
        for (const std::string& id : story->_pCompletionRewardIDs()) {
            // The first reward whose chest has a visual decides both pictures. If none has one, or
            // there is no story level, the pictures keep what they already show and only the open
            // state below is applied.
            const Reward* reward = GameData::GetReward(id, false);
            const ChestVisual* visual = reward ? visuals->GetChestVisual(reward->_pChestID()) : nullptr;
            if (!visual) continue;
            if (Picture* closed = _imgChestClosed.Get()) closed->SetPicture(visual->_pSprClosed());
            if (Picture* opened = _imgChestOpen.Get()) opened->SetPicture(visual->_pSprOpen());
            break;
        }
    if (Picture* closed = _imgChestClosed.Get()) SetActiveIfChanged(&closed->Object(), !open);
    if (Picture* opened = _imgChestOpen.Get()) SetActiveIfChanged(&opened->Object(), open);
}

void SurvivalChest::OpenChest() {
    if (Picture* closed = _imgChestClosed.Get()) SetActiveIfChanged(&closed->Object(), false);
    if (Picture* opened = _imgChestOpen.Get()) {
        SetActiveIfChanged(&opened->Object(), true);
        Tweens::PunchScale(opened->Object(), {0.25f, 0.25f, 0}, 0.5, 6, 1);
    }
}

// --- The tree ---

void SurvivalTree::Init(const RoundLevel* level, float cardYSpacing) {
    // Kept as a plain pointer and read again when the chest is configured, so the level must still
    // exist at that point.
    _level = level;
    _cardYSpacing = cardYSpacing;
    _survivalBackgroundYOffset = 0;
    SetActiveIfChanged(_templates.Get(), false);
    RectTransform* trunk = _rectTransSurvivalTree.Get();
    RectTransform* behind = _rectTransSurvivalTreeBehind.Get();
    if (trunk && behind) {
        // One card spacing per match to win, plus a fixed 1920. With a spacing of 500 and 10
        // matches the height is 6920, and the bark repeats about 1.69 times. Without a level only
        // the 1920 remains.
        const float height = cardYSpacing * static_cast<float>(level ? level->_matchesToWin : 0) + 2520 - 600;
        trunk->SetSizeDelta({trunk->SizeDelta().x, height});
        behind->SetSizeDelta({behind->SizeDelta().x, height});
        // The bark repeats once every 4096 units up the tree.
        if (Picture* bark = _imgSurvivalTree.Get()) bark->SetRepeat({1, height / 4096});
        // Must follow the resizing, because the branches are spread over the height just given to
        // the rear trunk.
        CreateSurvivalTreeBranches();
    }
    // Each layer starts larger and lower and settles into place as the round begins; the nearer, the more.
    const struct {
        RectTransform* layer;
        float scale;
        float y;
    } zooms[] = {{_rectTransSurvivalFar.Get(), 1.5f, -1000},
                 {_rectTransSurvivalHorizon.Get(), 2, -1500},
                 {_rectTransSurvivalMid.Get(), 2.75f, -2200},
                 {trunk, 3.5f, -2700},
                 {behind, 3.5f, -2700}};
    for (const auto& zoom : zooms) {
        if (!zoom.layer) continue;
        // Init can run again on a tree that is still moving, so running tweens are stopped before
        // the start values are set. SetTarget ties the new tweens to the layer's object, which is
        // what Kill looks them up by.
        Tweens::Kill(zoom.layer->Object());
        zoom.layer->Object().SetLocalScale(zoom.scale);
        zoom.layer->SetAnchoredPosition({0, zoom.y});
        Tweens::Scale(zoom.layer->Object(), 1.0f, 3).SetTarget(zoom.layer->Object());
        Tweens::AnchorPosition(*zoom.layer, {0, 0}, 3).SetTarget(zoom.layer->Object());
    }
}

void SurvivalTree::CreateSurvivalTreeBranches() {
    RectTransform* behind = _rectTransSurvivalTreeBehind.Get();
    SceneObject* parent = _transSurvivalTreeBranches.Get();
    if (!behind || !parent || _templateBranches.empty()) return;
    // Clears the branches of an earlier Init and leaves other children alone. Counting down keeps
    // the remaining indices valid if a child leaves the list when destroyed.
    for (size_t i = parent->ChildCount(); i-- > 0;)
        if (SceneObject& child = parent->Child(i); child.GetComponent<SurvivalTreeBranch>()) child.Destroy();
    const float height = behind->SizeDelta().y;
    bool secondSide = Random::Range(0.0f, 1.0f) < 0.5f;
    // Growth stops 1500 below the top. A height of 6920 gives branches from 200 to just under
    // 5420; the minimum height of 1920 leaves room for one or two.
    for (float y = 200; y < height - 1500; y += Random::Range(150.0f, 400.0f)) {
        const std::string& kind = _templateBranches[Random::Range(0, static_cast<int>(_templateBranches.size()))];
        SceneObject* branch = Templates::Instantiate(kind, parent);
        if (!branch) break;
        const float tilt = Random::Range(-15.0f, 15.0f);
        float x = Random::Range(-330.0f, 330.0f);
        const float size = Random::Range(0.7f, 1.8f);
        if (secondSide) x = -x;
        // The negative horizontal scale mirrors the branch, and the side flips after each one. The
        // mirroring also reverses rotations inside the branch, hence the negated tilt passed to
        // Initialise.
        branch->SetLocalScale({secondSide ? -size : size, size, 1});
        if (auto* rect = branch->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, y});
        branch->SetLocalRotation(EulerDegrees(0, 0, tilt));
        if (auto* grown = branch->GetComponent<SurvivalTreeBranch>()) grown->Initialise(secondSide ? -tilt : tilt);
        branch->SetActive(true);
        secondSide = !secondSide;
    }
}

void SurvivalTree::MoveTopCardDown(bool instanceChest, SceneObject* transCardTopTransform, bool chestOpened) {
    // The targets come from the accumulated offset, not from where the layers are now, so a move
    // that begins before the last has finished adds no drift. With a spacing of 500, the third
    // move sends the trunk to -1500, the middle layer to -300 and the horizon to -150.
    _survivalBackgroundYOffset -= _cardYSpacing;
    const float offset = _survivalBackgroundYOffset;
    const struct {
        RectTransform* layer;
        float factor;
    } layers[] = {{_rectTransSurvivalTree.Get(), 1},
                  {_rectTransSurvivalTreeBehind.Get(), 1},
                  {_rectTransSurvivalMid.Get(), 0.2f},
                  {_rectTransSurvivalHorizon.Get(), 0.1f},
                  {_rectTransSurvivalFar.Get(), 0.033f}};
    for (const auto& entry : layers)
        if (entry.layer)
            Tweens::AnchorPosition(*entry.layer, {0, offset * entry.factor}, 0.5)
                .SetEase(Ease::InOutCubic)
                .SetTarget(entry.layer->Object());
    if (!instanceChest || !transCardTopTransform) return;
    SceneObject* chest = Templates::Instantiate(_sceneObjectSurvivalChest, transCardTopTransform);
    if (!chest) return;
    chest->SetActive(true);
    if (auto* rect = chest->GetComponent<RectTransform>()) {
        // The chest starts one spacing above its place and uses the trunk's duration and easing,
        // so it comes down in step with the tree.
        rect->SetAnchoredPosition({0, _cardYSpacing});
        Tweens::AnchorPosition(*rect, {0, 0}, 0.5).SetEase(Ease::InOutCubic).SetTarget(*chest);
    }
    if (auto* survivalChest = chest->GetComponent<SurvivalChest>()) {
        survivalChest->Configure(chestOpened, _level);
        _survivalChest = survivalChest;
    }
}

// Does nothing until a move has brought the chest in.
void SurvivalTree::OpenChest() {
    if (SurvivalChest* chest = _survivalChest.Get()) chest->OpenChest();
}

void SurvivalTree::OnDestroy() {
    // The chest stands under the top card's place, not under the tree.
    if (SurvivalChest* chest = _survivalChest.Get()) chest->Object().Destroy();
}
