/*
 * Runs a bubble from its appearance to the tap that claims its ability. Initialising puts it in
 * the moving state, where each update cycles the icon, drifts the bubble across and fades it near
 * the far side. A tap switches to the tapped state, hands the ability to the in-game screen's
 * button and tells the network game, and the bubble hides once its pop clip is over.
 */
#include "multiplayer/chaos/chaos_bubble.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/session/controller_network.h"
#include "platform/animation/clip.h"
#include "platform/animation/noise.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/frame/ui_data.h"

#include <cmath>

// Alpha counts as well as state, because a bubble nobody taps stays in the moving state after it
// has faded to 0.
bool ChaosBubble::_pIsActive() const {
    if (_state == eState::END || !Object().IsActiveInHierarchy()) return false;
    CanvasGroup* group = _canvasGroup.Get();
    return group && group->Alpha() > 0;
}

int ChaosBubble::IconCount() const {
    const std::vector<std::string>* icons = UIData::_pSprChaosIcons();
    return icons ? static_cast<int>(icons->size()) : 0;
}

void ChaosBubble::ShowIcon() {
    const std::vector<std::string>* icons = UIData::_pSprChaosIcons();
    Picture* image = _imgIcon.Get();
    // The index is checked against the current list, so a missing or shorter list leaves the old
    // picture in place.
    if (!image || !icons || _iconIndex < 0 || _iconIndex >= static_cast<int>(icons->size())) return;
    image->SetPicture((*icons)[_iconIndex]);
    image->Object().SetActive(true);
}

void ChaosBubble::Initialise(const Level*, bool) {
    _xPos = -800;
    const int count = IconCount();
    const int start = count > 0 ? Random::Range(0, count) : 0;
    _iconIndex = start;
    // The running clock starts at the chosen index, so the first icon gets its full second.
    _icon = static_cast<float>(start);
    Object().SetActive(true);
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
    // Sampling the pop at time 0 undoes an earlier burst, which left the film enlarged and
    // transparent.
    if (ClipPlayer* anim = _animBubble.Get()) anim->Sample(ANIM_POP, 0);
    ShowIcon();
    _state = eState::MOVE;
    // The count is reported before it goes up, so a match's first bubble is number 0.
    ProjectAnalyticsFacade::OnMpMagicAppear(_countSpawn, _pAbility());
    ++_countSpawn;
    SoundFacade::PlayOneShot("GAME_CHAOS_BUBBLE_SPAWN");
    if (SceneObject* finger = _sceneObjectFinger.Get())
        finger->SetActive(ControllerPlayerProfile::_pShowFtueChaosBubble());
}

void ChaosBubble::OnUpdate() {
    if (_state == eState::TAPPED) {
        if (!_animBubble || !_animBubble->IsPlaying()) Hide();
        return;
    }
    if (_state != eState::MOVE) return;
    const float dt = Time::Delta();
    const float t = static_cast<float>(Time::Elapsed());
    _icon += dt;
    if (const int count = IconCount(); count > 0) {
        // Whole seconds on the clock select the icon. With five icons, 4.9 gives index 4 and 5.0
        // wraps round to 0.
        const int index = static_cast<int>(std::floor(_icon)) % count;
        if (index != _iconIndex) {
            _iconIndex = index;
            ShowIcon();
        }
    }
    _xPos += 200 * dt;
    const float distance = std::abs(_xPos);
    // Fully visible within 700 units of the centre, then fading over the next 100: at 750 alpha is
    // 0.5, at 800 it is 0. The distance is absolute, so the near side fades in the same way.
    const float alpha = distance <= 700 ? 1 : std::max(0.0f, 1 - (distance - 700) / 100);
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
    if (RectTransform* rect = GetComponent<RectTransform>())
        rect->SetAnchoredPosition(
            {_xPos + 150 * std::sin(2 * t), 400 + 500 * Noise::Perlin(0, t) + 150 * std::cos(3.2f * t)});
}

void ChaosBubble::OnBtnTapped() {
    // Still tappable while it fades out at the far side.
    if (_state != eState::MOVE || !_canvasGroup) return;
    // Leaving the moving state first stops the icon from cycling, so the ability read below is the
    // one tapped, and a second tap does nothing.
    _state = eState::TAPPED;
    if (ClipPlayer* anim = _animBubble.Get()) anim->Play(ANIM_POP);
    ControllerPlayerProfile::_pShowFtueChaosBubble(false);
    if (SceneObject* finger = _sceneObjectFinger.Get()) finger->SetActive(false);
    Picture* image = _imgIcon.Get();
    if (image) image->Object().SetActive(false);
    if (ScreenGame* screen = ScreenGame::_pInstance()) {
        const Vector3 at = image ? image->Object().Position() : Object().Position();
        ProjectAnalyticsFacade::OnMpMagicClaim(_countClaim, _pAbility());
        ++_countClaim;
        screen->InitialiseChaosButton({at.x, at.y}, _pAbility());
        SoundFacade::PlayOneShot("GAME_CHAOS_BUBBLE_POP");
    }
    // Sent even when there is no in-game screen to receive the ability.
    if (NetworkGame* game = NetworkGame::_pInstance())
        game->Rpc_ChaosAbilityGainedEvent(static_cast<eRemotePlayer>(ControllerNetwork::_pLocalPlayerNumber()),
                                          _pAbility());
}

void ChaosBubble::Hide() {
    Object().SetActive(false);
}
