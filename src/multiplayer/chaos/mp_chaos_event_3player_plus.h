#pragma once
// The party match's banner of a chaos cast: the caster's picture, the ability's icon and the target's picture,
// sliding in at the top of the screen and out again. The party match shows it on the caster's device at each
// cast that goes off.
//
//     banner->ShowMessage(ChaosEventData(eChaosAbility::BLIZZARD, eRemotePlayer::PLAYER_1, eRemotePlayer::PLAYER_3));
#include "content/config/ai_player.h"
#include "content/config/remote_player.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <optional>

class ClipPlayer;
class Picture;
class ProfilePic;
namespace theme {
class Node;
}

// One cast for the banner.
struct ChaosEventData {
    ChaosEventData(eChaosAbility ability, eRemotePlayer caster, eRemotePlayer target)
        : _iconIndex(static_cast<int>(ability)), _caster(caster), _target(target) {}

    int _iconIndex;
    eRemotePlayer _caster;
    eRemotePlayer _target;
};

class MpChaosEvent3PlayerPlus : public Component {
public:
    static constexpr const char* ANIM = "MpChaosEvent3PlayerPlus";

    // Needs both players' records in a running match; without them nothing shows.
    void ShowMessage(const std::optional<ChaosEventData>& data);
    // The banner's clip has played through.
    void AnimEventDone() { _active = false; }
    bool _pActive() const { return _active; }

    // The banner at the top of `parent`.
    static MpChaosEvent3PlayerPlus& Build(const theme::Node& parent);

    Ref<ClipPlayer> _animChaosEvent;
    Ref<Picture> _imgChaosEventIcon;
    Ref<ProfilePic> _profPicCaster, _profPicTarget;

private:
    bool _active = false;
};
