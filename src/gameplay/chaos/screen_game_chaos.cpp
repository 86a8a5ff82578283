// The in-game screen's chaos effects: loading the ones a round may need when the screen shows, starting them on
// the local player's card, spinning the card for a whoosh, and clearing them away at the end of a round.
#include "flow/game_flow/controller_game_flow.h"
#include "gameplay/cards/card.h"
#include "gameplay/chaos/chaos_blizzard.h"
#include "gameplay/chaos/chaos_clouds.h"
#include "gameplay/chaos/chaos_lightning.h"
#include "gameplay/chaos/chaos_templates.h"
#include "gameplay/chaos/chaos_whirlpool.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/round/online_match.h"
#include "gameplay/screen/screen_game.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/loading/asset_address_loader.h"
#include "ui/theme/palette.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float MoveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + (target > value ? step : -step);
}

// The room kept around a message at the window's foot, and how far in from the window's right edge the round
// buttons of the foot's right corner reach (the power-up or the chaos ability; the chat's stands above them, and
// reaches less far).
constexpr float kFootGap = 20;
constexpr float kFootCornerButtons = 270;
// The room kept between the band along the top and what stands around it, the settings button among them: what
// stands in the band draws its outline round its box, and keeps the room from that.
constexpr float kTopGap = 20;

}  // namespace

std::optional<Rect> ScreenGame::UprightFootRoom() const {
    const RectTransform* card = _rectTransCardBottom.Get();
    const PlayerGamePanel* player = _pPlayer1Profile();
    if (IsLandscape() || !card || !player || !UiSystem::Exists()) return std::nullopt;
    const Rect frame = UiSystem::Current().Frame().layout;
    const Rect place = card->WorldBounds();
    const float cardFoot = place.y + place.height / 2 * (1 - _cardBottomScale);
    // From where the panel's showing pieces (the portrait and the name's pill) end: its box reaches further, over
    // nothing drawn.
    const SceneObject& panel = player->Object();
    float reach = panel.GetComponent<RectTransform>()->WorldBounds().x;
    for (size_t i = 0; i < panel.ChildCount(); ++i)
        if (const SceneObject& piece = panel.Child(i); piece.IsActiveSelf())
            if (const RectTransform* rect = piece.GetComponent<RectTransform>())
                reach = std::max(reach, rect->WorldBounds().x + rect->WorldBounds().width);
    const float left = reach + kFootGap, right = frame.x + frame.width - kFootCornerButtons - kFootGap;
    const float bottom = frame.y + kFootGap, top = cardFoot - kFootGap;
    if (right <= left || top <= bottom) return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

std::array<std::pair<Vector2, float>, 2> ScreenGame::CardDiscs() const {
    std::array<std::pair<Vector2, float>, 2> discs{};
    const std::array<std::pair<const RectTransform*, float>, 2> places{
        {{_rectTransCardTop.Get(), _cardTopScale}, {_rectTransCardBottom.Get(), _cardBottomScale}}};
    for (size_t i = 0; i < places.size(); ++i) {
        const auto [place, scale] = places[i];
        if (!place) continue;
        const Rect box = place->WorldBounds();
        discs[i] = {{box.x + box.width / 2, box.y + box.height / 2}, box.height / 2 * scale + theme::kOutline};
    }
    return discs;
}

float ScreenGame::FootClearOfTheCards(float left, float right, float gap) const {
    float foot = -std::numeric_limits<float>::infinity();
    for (const auto& [middle, rim] : CardDiscs()) {
        if (rim <= 0) continue;
        const float across = std::max({left - middle.x, middle.x - right, 0.0f});
        const float reach = rim + gap;
        if (across < reach) foot = std::max(foot, middle.y + std::sqrt(reach * reach - across * across));
    }
    return foot;
}

std::vector<Rect> ScreenGame::PanelPieces(const PlayerGamePanel& panel) {
    std::vector<Rect> pieces;
    const SceneObject& root = panel.Object();
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (const SceneObject& piece = root.Child(i); piece.IsActiveInHierarchy())
            if (const RectTransform* rect = piece.GetComponent<RectTransform>()) {
                const Rect at = rect->WorldBounds();
                pieces.push_back({at.x - theme::kOutline, at.y - theme::kOutline, at.width + 2 * theme::kOutline,
                                  at.height + 2 * theme::kOutline});
            }
    return pieces;
}

std::optional<Rect> ScreenGame::TopRoomBeside(const Rect& name) const {
    if (!UiSystem::Exists()) return std::nullopt;
    const Rect frame = UiSystem::Current().Frame().layout;
    // Short of the settings button as it stands, where a fixed reach from the window's corner left a narrow window's
    // band ending some 10 units from it.
    float end = frame.x + frame.width;
    if (const ScreenLayerSettingsButton* layer = ScreenLayerSettingsButton::_pInstance())
        if (const std::optional<Rect> settings = layer->TopRightBounds()) end = std::min(end, settings->x);
    const float left = name.x + name.width, right = end - kTopGap - theme::kOutline;
    const float top = frame.y + frame.height - kTopGap;
    float foot = FootClearOfTheCards(left, right, kTopGap);
    // Side by side the frozen card's prompt stands above it, in the same band.
    if (const ChaosBlizzard* blizzard = _chaosBlizzard.Get(); blizzard && blizzard->_pActive())
        if (const std::optional<Rect> prompt = blizzard->PromptBounds();
            prompt && prompt->x < right && prompt->x + prompt->width > left)
            foot = std::max(foot, prompt->y + prompt->height + kTopGap);
    if (right <= left || top <= foot) return std::nullopt;
    return Rect{left, foot, right - left, top - foot};
}

bool ScreenGame::FitInto(RectTransform& element, const Rect& room, float smallest) {
    SceneObject& object = element.Object();
    SceneObject* parent = object.Parent();
    RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return false;
    // Laid out now, with the parent that may have moved in the same frame, so that it is measured where it stands.
    if (SceneObject* grandparent = parent->Parent())
        if (const RectTransform* above = grandparent->GetComponent<RectTransform>())
            parentRect->Resolve(above->LocalRect());
    element.Resolve(parentRect->LocalRect());
    const Vector3 was = object.LocalScale();
    object.SetLocalScale(1);
    const Rect whole = element.WorldBounds();
    const float scale =
        std::min({1.0f, room.width / std::max(whole.width, 1.0f), room.height / std::max(whole.height, 1.0f)});
    if (scale < smallest) {
        object.SetLocalScale(was);
        return false;
    }
    object.SetLocalScale(scale);
    // Moved by the step between its middle and the room's, in its parent's units.
    const Vector3 from = parent->InverseTransformPoint({whole.x + whole.width / 2, whole.y + whole.height / 2, 0});
    const Vector3 to = parent->InverseTransformPoint({room.x + room.width / 2, room.y + room.height / 2, 0});
    element.SetAnchoredPosition(element.AnchoredPosition() + Vector2(to.x - from.x, to.y - from.y));
    element.Resolve(parentRect->LocalRect());
    return true;
}

template <typename T>
void ScreenGame::LoadChaos(const AssetReference& assetRef, SceneObject* container, Ref<T>& instance) {
    Ref<SceneObject> into(container);
    // `instance` is this screen's own field: it is touched only while the screen lives.
    AssetAddressLoader::LoadAddressedAsset(&assetRef,
                                           [self = Ref<ScreenGame>(this), into, &instance](const std::string* name) {
                                               SceneObject* parent = into.Get();
                                               if (!name || !parent || !self || instance) return;
                                               SceneObject* copy = Templates::Instantiate(*name, parent);
                                               T* effect = copy ? copy->GetComponent<T>() : nullptr;
                                               if (!effect) return;
                                               instance = effect;
                                               // It starts hidden, once it has been made.
                                               copy->SetActive(true);
                                               effect->Hide();
                                           });
}

template <typename T>
void ScreenGame::UnloadChaos(const AssetReference& assetRef, Ref<T>& instance) {
    if (T* effect = instance.Get()) effect->Object().Destroy();
    instance = {};
    AssetAddressLoader::UnloadAddressedAsset(&assetRef);
}

void ScreenGame::LoadChaosEffects() {
    ChaosTemplates::Register();
    const bool onlineChaos = (_gameMode == eGameMode::MULTIPLAYER || _gameMode == eGameMode::MULTIPLAYER_3PLUS) &&
                             OnlineMatch::Get().SessionRules() == eGameRules::CHAOS;
    eChaosAbility boss = eChaosAbility::NONE;
    if (_gameMode == eGameMode::SINGLE_PLAYER_STORY && _level && _level->_levelType == eLevelType::BOSS &&
        _level->_isAI)
        boss = _level->_aiPlayer._pChaosAbility();
    auto wanted = [&](eChaosAbility ability) { return onlineChaos || boss == ability; };
    if (!_chaosClouds && wanted(eChaosAbility::DARKCLOUDS))
        LoadChaos(_chaosCloudsAssetRef, _chaosCloudsContainer.Get(), _chaosClouds);
    if (!_chaosBlizzard && wanted(eChaosAbility::BLIZZARD))
        LoadChaos(_chaosBlizzardAssetRef, _chaosBlizzardContainer.Get(), _chaosBlizzard);
    if (!_chaosWhoosh && wanted(eChaosAbility::WHOOSH))
        LoadChaos(_chaosWhooshAssetRef, _chaosWhooshContainer.Get(), _chaosWhoosh);
    if (!_chaosLightning && wanted(eChaosAbility::LIGHTNING))
        LoadChaos(_chaosLightningAssetRef, _chaosLightningContainer.Get(), _chaosLightning);
    if (!_chaosWhirlpool && wanted(eChaosAbility::WHIRLPOOL))
        LoadChaos(_chaosWhirlpoolAssetRef, _chaosWhirlpoolContainer.Get(), _chaosWhirlpool);
    OnlineMatch::Get().ResetChaosControls(_chaosBubble.Get(), _chaosButton.Get());
    _chaosWhooshValue = _chaosWhooshValueDesired = 0;
}

void ScreenGame::UnloadChaosEffects() {
    UnloadChaos(_chaosCloudsAssetRef, _chaosClouds);
    UnloadChaos(_chaosBlizzardAssetRef, _chaosBlizzard);
    UnloadChaos(_chaosWhooshAssetRef, _chaosWhoosh);
    UnloadChaos(_chaosLightningAssetRef, _chaosLightning);
    UnloadChaos(_chaosWhirlpoolAssetRef, _chaosWhirlpool);
}

void ScreenGame::InitialiseChaosClouds() {
    if (ChaosClouds* clouds = _chaosClouds.Get()) clouds->Initialise();
}

void ScreenGame::InitialiseChaosBlizzard() {
    if (ChaosBlizzard* blizzard = _chaosBlizzard.Get()) blizzard->Initialise(_cardBottom.Get(), 1);
}

void ScreenGame::InitialiseChaosWhoosh() {
    _chaosState = 0;
    _chaosWhooshValueDesired = _chaosWhooshValue + 360;
    _chaosWhooshSlowValue = 90;
    if (ChaosWhoosh* whoosh = _chaosWhoosh.Get()) whoosh->Initialise();
}

void ScreenGame::InitialiseChaosLightning() {
    if (ChaosLightning* lightning = _chaosLightning.Get()) lightning->Initialise(_cardBottom.Get());
}

void ScreenGame::InitialiseChaosWhirlpool() {
    if (ChaosWhirlpool* whirlpool = _chaosWhirlpool.Get()) whirlpool->Initialise(_cardBottom.Get());
}

bool ScreenGame::StartChaos(eChaosAbility ability) {
    // Each starts only when it is loaded and not already running.
    auto idle = [](const ChaosBase* effect) { return effect && !effect->_pActive(); };
    switch (ability) {
        case eChaosAbility::DARKCLOUDS:
            if (!idle(_pChaosClouds())) return false;
            InitialiseChaosClouds();
            return true;
        case eChaosAbility::BLIZZARD:
            if (!idle(_pChaosBlizzard())) return false;
            InitialiseChaosBlizzard();
            return true;
        case eChaosAbility::WHOOSH:
            if (!idle(_pChaosWhoosh())) return false;
            InitialiseChaosWhoosh();
            return true;
        case eChaosAbility::LIGHTNING:
            if (!idle(_pChaosLightning())) return false;
            InitialiseChaosLightning();
            return true;
        case eChaosAbility::WHIRLPOOL:
            if (!idle(_pChaosWhirlpool())) return false;
            InitialiseChaosWhirlpool();
            return true;
        default: return false;
    }
}

void ScreenGame::DeactivateChaosLightning() {
    if (ChaosLightning* lightning = _chaosLightning.Get()) lightning->Deactivate();
}

void ScreenGame::SpawnChaosBubble() {
    OnlineMatch::Get().SpawnChaosBubble(_chaosBubble.Get(), _chaosButton.Get());
}

void ScreenGame::InitialiseChaosButton(Vector2 screenPos, eChaosAbility ability) {
    OnlineMatch::Get().ActivateChaosButton(_chaosButton.Get(), screenPos, ability);
}

bool ScreenGame::_pChaosBubbleActive() const {
    return OnlineMatch::Get().ChaosBubbleActive(_chaosBubble.Get());
}

bool ScreenGame::_pChaosButtonActive() const {
    return OnlineMatch::Get().ChaosButtonShowing(_chaosButton.Get());
}

void ScreenGame::OnMatchStartMp() {
    OnlineMatch& online = OnlineMatch::Get();
    online.StartMatch(_mpGameLayer.Get(), _chaosBubble.Get());
    // The bottom panel is the local player's; in a duel the top one is the opponent's.
    const std::optional<OnlineMatch::Opponent> opponent =
        _gameMode == eGameMode::MULTIPLAYER ? online.DuelOpponent() : std::nullopt;
    if (PlayerGamePanel* panel = _pPlayer1Profile()) panel->_pRemotePlayerNumber(online.LocalPlayerNumber());
    if (PlayerGamePanel* panel = _pPlayer2Profile())
        panel->_pRemotePlayerNumber(opponent ? opponent->playerNumber : -1);
}

void ScreenGame::OnMatchEndMp() {
    OnlineMatch::Get().EndMatch(_mpGameLayer.Get());
    for (PlayerGamePanel* panel : {_pPlayer1Profile(), _pPlayer2Profile()})
        if (panel) panel->ShutDownAfterMatch();
}

void ScreenGame::HideActiveChaos() {
    if (ChaosClouds* clouds = _chaosClouds.Get(); clouds && clouds->_pActive()) clouds->Hide();
    if (ChaosBlizzard* blizzard = _chaosBlizzard.Get(); blizzard && blizzard->_pActive()) blizzard->Hide();
    if (ChaosWhoosh* whoosh = _chaosWhoosh.Get(); whoosh && whoosh->_pActive()) whoosh->Hide();
    if (ChaosLightning* lightning = _chaosLightning.Get(); lightning && lightning->_pActive()) lightning->Hide();
    if (ChaosWhirlpool* whirlpool = _chaosWhirlpool.Get(); whirlpool && whirlpool->_pActive()) whirlpool->Hide();
}

void ScreenGame::UpdateChaosWhooshSpin(float dt) {
    // Up to the aimed speed at 720 degrees a second each second, then back to rest at the slow rate.
    if (_chaosState == 0) {
        _chaosWhooshValue = MoveTowards(_chaosWhooshValue, _chaosWhooshValueDesired, 720 * dt);
        if (_chaosWhooshValue == _chaosWhooshValueDesired) {
            _chaosState = 1;
            _chaosWhooshValueDesired = 0;
        }
    } else if (_chaosState == 1) {
        _chaosWhooshValue = MoveTowards(_chaosWhooshValue, _chaosWhooshValueDesired, _chaosWhooshSlowValue * dt);
    }
    if (Card* bottom = _cardBottom.Get(); bottom && _chaosWhooshValue != 0) {
        SceneObject& object = bottom->Object();
        object.SetLocalRotation(object.LocalRotation() * EulerDegrees(0, 0, -_chaosWhooshValue * dt));
    }
}

std::string ScreenGame::LogMpInfo() {
    std::string text;
    auto index = [](const Card* card) { return card ? std::to_string(card->_pDeckIndex()) : std::string("N"); };
    text += "TC - " + index(_cardTop.Get()) + "\n";
    text += "BC - " + index(_cardBottom.Get()) + "\n";
    if (_mpInitialDealtCards)
        for (size_t i = 0; i < _mpInitialDealtCards->size(); ++i)
            text += "P" + std::to_string(i + 1) + "ID - " + index((*_mpInitialDealtCards)[i].Get()) + "\n";
    return text;
}
