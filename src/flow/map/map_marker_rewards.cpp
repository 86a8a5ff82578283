/*
 * Builds the reward chest beside a level marker and fills it for a given level. Build creates the
 * holder, its rocking clip and the clickable chest with its pictures and button, and links them by
 * pointer. SetLevel then sets the rocking phase, clears the chest, loads it with the deck or coins
 * where the level calls for them, and shows it only if one of the level's completion rewards has a
 * chest.
 */
#include "flow/map/map_marker_rewards.h"

#include "content/collections/clickable_chest.h"
#include "content/collections/collectable_deck.h"
#include "content/collections/reward.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "core/maths/math_helper.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/parts.h"

#include <string>

MapMarkerRewards& MapMarkerRewards::Build(const theme::Node& marker) {
    auto holder = marker.Child("Rewards").Pin({0.5f, 0.5f}, {150, 95}).Size(170, 170);
    auto& rewards = holder.Object().AddComponent<MapMarkerRewards>();
    // The chest rocks gently where it stands.
    auto& idle = holder.Object().AddComponent<ClipPlayer>();
    Clip bob{.name = "Idle", .length = 2, .loop = true};
    // Both tracks find their target by the child name "Chest", so the node created below has to
    // keep that name.
    bob.tracks.push_back({"Chest", ClipProperty::RotationZ, Curve({{0, -5}, {1, 5}, {2, -5}})});
    bob.tracks.push_back(
        {"Chest", ClipProperty::ScaleY, Curve({{0, 1}, {0.5f, 1.06f}, {1, 1}, {1.5f, 1.06f}, {2, 1}})});
    idle.AddClip(std::move(bob));
    rewards._animation = &idle;

    auto chestNode = holder.Child("Chest").Fill();
    auto& chest = chestNode.Object().AddComponent<ClickableChest>();
    chest._sceneObject = &chestNode.Object();
    chest._rectTransScale = &chestNode.Rect();
    auto glow = chestNode.Child("Glow").Size(260, 260);
    auto& glowPicture = glow.Object().AddComponent<Picture>("art/ui/sunburst");
    glowPicture.SetColor(theme::kSun.face.WithAlpha(0.5f));
    glowPicture.SetRaycastTarget(false);
    chest._imgGlow = &glowPicture;
    auto closed = chestNode.Child("Closed").Fill();
    chest._imgChestClosed = &closed.Object().AddComponent<Picture>("art/chests/wooden-closed");
    chest._imgChestClosed->SetPreserveAspect(true);
    auto open = chestNode.Child("Open").Fill();
    chest._imgChestOpen = &open.Object().AddComponent<Picture>("art/chests/wooden-open");
    chest._imgChestOpen->SetPreserveAspect(true);
    open.Object().SetActive(false);
    auto& hit = chestNode.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& button = chestNode.Object().AddComponent<ProjectButton>();
    button.SetTargetGraphic(&hit);
    button._OnClick.Subscribe(chest, [&chest] { chest.OnBtnClicked(); });
    chest._button = &button;
    rewards._clickableChest = &chest;
    return rewards;
}

// Reads the chest's own active flag, which SetLevel switches, and not whether its parents are
// active.
bool MapMarkerRewards::_pShowsChest() const {
    return _clickableChest && _clickableChest->Object().IsActiveSelf();
}

void MapMarkerRewards::SetLevel(const Level* level) {
    if (!level) return;
    // Neighbouring markers rock out of step.
    if (_animation)
        if (const Clip* idle = _animation->Find("Idle")) {
            _animation->Play("Idle");
            // Each level starts 0.1 seconds away from the one before: index 3 gives -0.3, which
            // wraps to 1.7 in the 2 second clip. The time is set after Play so that it applies to
            // the clip now playing.
            _animation->SetTime(
                MathHelper::Wrap(static_cast<float>(level->_pLevelIndex()) * -0.1f, 0.0f, idle->length));
        }
    ClickableChest* chest = _clickableChest;
    if (!chest) return;
    // Hidden and emptied first, so that nothing from an earlier level remains when this one has no
    // deck, coins or chest.
    chest->Object().SetActive(false);
    chest->_pSprTin({});
    chest->_pSprCard1({});
    chest->_pSprCard2({});
    chest->_pCoins(0);
    const Chapter* chapter = level->_pParentChapter();
    // Only the chapter's final level offers the deck. A player who already owns it gets the lower
    // bound of the alternative reward's coins instead, or 0 if that reward or its coin item is not
    // found.
    if (const CollectableDeck* deck = chapter ? chapter->_pDeck() : nullptr; deck && level->IsFinalLevelInChapter()) {
        if (deck->_pIsOwned()) {
            const Reward* instead = GameData::GetReward("CHAPTER_COMPLETE_DECK_ALTERNATIVE", false);
            const RewardItem* coins = instead ? instead->GetFirstRewardItemOfType(eRewardType::COINS) : nullptr;
            if (coins) chest->_pCoins(coins->_numToAward._min);
        } else {
            chest->_pSprTin(deck->_pTinRenderForCurrentLocale());
            chest->_pSprCard1(deck->_cardPreviewMedium);
            chest->_pSprCard2(deck->_cardPreviewSmall);
        }
    }
    // The first reward that exists and names a chest decides the look, and later ones are ignored.
    // Without such a reward the chest stays hidden, even if a deck or coins were set above.
    for (const std::string& id : level->_pCompletionRewardIDs()) {
        const Reward* reward = GameData::GetReward(id, false);
        if (!reward || reward->_pChestID().empty()) continue;
        chest->_pRewardID(id);
        chest->Object().SetActive(true);
        chest->SetChestVisual(reward->_pChestID());
        chest->SetChestClosed();
        return;
    }
}
