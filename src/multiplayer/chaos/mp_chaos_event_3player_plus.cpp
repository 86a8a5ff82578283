/*
 * Checks that a cast can be shown, fills in the caster, the icon and the target, then restarts the
 * clip. The checks come before the first change, so a refused message leaves the banner as it was.
 * The active flag set at the end falls again through AnimEventDone.
 */
#include "multiplayer/chaos/mp_chaos_event_3player_plus.h"

#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "social/shared/profile_pic.h"
#include "ui/frame/ui_data.h"

void MpChaosEvent3PlayerPlus::ShowMessage(const std::optional<ChaosEventData>& data) {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!data || !_animChaosEvent || !_profPicCaster || !_profPicTarget || !_imgChaosEventIcon || !network ||
        !NetworkGame::_pExists())
        return;
    NetworkPlayer* caster = network->GetNetPlayerInstance(static_cast<int>(data->_caster));
    NetworkPlayer* target = network->GetNetPlayerInstance(static_cast<int>(data->_target));
    if (!caster || !target) return;
    const std::vector<std::string>* icons = UIData::_pSprChaosIcons();
    // An index outside the list, such as 7 in a list of 7, leaves the icon's present picture in
    // place.
    if (icons && data->_iconIndex >= 0 && data->_iconIndex < static_cast<int>(icons->size()))
        _imgChaosEventIcon->SetPicture((*icons)[data->_iconIndex]);
    _profPicCaster->Configure(caster->_pPlayerAvatarId(), caster->_pPlayerFrameId(), "");
    _profPicTarget->Configure(target->_pPlayerAvatarId(), target->_pPlayerFrameId(), "");
    Object().SetActive(true);
    // Stopped before it plays, so a cast that comes while the last banner still shows begins the
    // clip anew.
    _animChaosEvent->Stop(true);
    _animChaosEvent->Play(ANIM);
    _active = true;
}
