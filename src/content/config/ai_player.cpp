/*
 * Registers the fields of the opponent record and its table by name, and tags the tunable ones
 * with a remote key. `_id`, `_bossID`, `_chaosAbility` and `_sprFinger` carry no such key.
 * Declaring a member in the struct does not register it: a new one needs its own line here, and a
 * `RemoteKey` as well if it is to be tunable.
 */
#include "content/config/ai_player.h"

#include "content/config/remote_key.h"

void AIPlayer::Describe(TypeBuilder<AIPlayer>& type) {
    type.Field("_id", &AIPlayer::_id);
    type.Field("_bossID", &AIPlayer::_bossID);
    type.Field("_avatarID", &AIPlayer::_avatarID).Attribute(RemoteKey("_avatarID"));
    type.Field("_frameID", &AIPlayer::_frameID).Attribute(RemoteKey("_frameID"));
    type.Field("_bannerID", &AIPlayer::_bannerID).Attribute(RemoteKey("_bannerID"));
    type.Field("_ditherDistance", &AIPlayer::_ditherDistance).Attribute(RemoteKey("_ditherDistance"));
    type.Field("_ditherMoveSpeed", &AIPlayer::_ditherMoveSpeed).Attribute(RemoteKey("_ditherMoveSpeed"));
    type.Field("_wrongChancePercentage", &AIPlayer::_wrongChancePercentage)
        .Attribute(RemoteKey("_wrongChancePercentage"));
    type.Field("_clickSpeed", &AIPlayer::_clickSpeed).Attribute(RemoteKey("_clickSpeed"));
    type.Field("_chaosAbility", &AIPlayer::_chaosAbility);
    type.Field("_chaosChancePercentage", &AIPlayer::_chaosChancePercentage)
        .Attribute(RemoteKey("_chaosChancePercentage"));
    type.Field("_chaosChanceLowHealthPercentage", &AIPlayer::_chaosChanceLowHealthPercentage)
        .Attribute(RemoteKey("_chaosChanceLowHealthPercentage"));
    // The remote key is not the field name here: it lacks the word "Chance", so the two names must
    // not be used interchangeably.
    type.Field("_chaosChanceLowHealthThreshold", &AIPlayer::_chaosChanceLowHealthThreshold)
        .Attribute(RemoteKey("_chaosLowHealthThreshold"));
    type.Field("_sprFinger", &AIPlayer::_sprFinger);
    type.Field("_health", &AIPlayer::_health).Attribute(RemoteKey("_health"));
}

void AIPlayerData::Describe(TypeBuilder<AIPlayerData>& type) {
    type.Field("_aiPlayers", &AIPlayerData::_aiPlayers);
}
