#pragma once
// The vocabulary of friends: where a relationship comes from, what kind it is, whether the friend is online and
// what the friend says it is doing. The values are stored and compared as they stand.
#include "platform/base/enum.h"

QUIBBO_ENUM(eFriendSource, int, CLOUD = 0, FACEBOOK = 1, NUM_TYPES = 2)
QUIBBO_ENUM(eFriendType, int, FRIEND = 0, INVITE_SENT = 1, INVITE_RECIEVED = 2, BLOCKED = 3, NUM_TYPES = 4)
QUIBBO_ENUM(eFriendStatus, int, ONLINE = 0, OFFLINE = 1, NUM_TYPES = 2)
QUIBBO_ENUM(eFriendActivity, int, FRONT_END = 0, PLAYING_SP = 1, PLAYING_OFFLINE_MP = 2, PLAYING_ONLINE_MP = 3,
            IN_LOBBY = 4, NUM_TYPES = 5)
QUIBBO_ENUM(eUsFriendMessageType, int, LOBBY_INVITE = 0, INVALID = 1)

inline bool IsInviteType(eFriendType type) {
    return type == eFriendType::INVITE_SENT || type == eFriendType::INVITE_RECIEVED;
}
