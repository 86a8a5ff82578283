/*
 * Gives each kind of content choice a set of named integers, with every number written out so that
 * adding a member cannot shift the others. The names matter as well as the numbers: served event
 * dates find their season by the member's name, so renaming a season breaks that match. Numbers
 * need not be contiguous; the call-to-action areas go from 17 to 19, and closing that gap would
 * change the meaning of stored values. A new member takes a number that is not in use.
 */
#pragma once
// The enumerations that the game's content is written in, beside those of the match it includes. Their values are
// stored in the data files and exchanged with peers, so members keep their numbers.
#include "content/config/ai_player.h"
#include "content/config/card_set_types.h"
#include "content/config/round_enums.h"
#include "content/config/symbol_motion.h"
#include "content/permissions/controller_permissions.h"
#include "platform/base/enum.h"

// Here the undefined value is -1, because 0 is already a real game. In the sets with a NONE member
// 0 means no choice, while in the bosses and event seasons 0 is a real entry, so a zero there
// cannot stand for "not set".
QUIBBO_ENUM(eMiniGameType, int, UNDEFINED = -1, MEMORY_MATCH = 0)

QUIBBO_ENUM(eObjective, int, NONE = 0, DEFEAT_BOSS_VARROW = 1, DEFEAT_BOSS_DARKCLOUDFIEND = 2, DEFEAT_BOSS_SQUID = 3,
            DEFEAT_BOSS_SNOWMONSTERS = 4, DEFEAT_BOSS_SINGLE = 5, COLLECT_PURPLE = 6, COLLECT_GREEN = 7,
            COLLECT_RED = 8, COLLECT_BLUE = 9, COLLECT_YELLOW = 10, COLLECT_GREEN_OR_RED = 11,
            COLLECT_GREEN_OR_PURPLE = 12, COLLECT_GREEN_OR_BLUE = 13, COLLECT_BLUE_OR_PURPLE = 14,
            COLLECT_BLUE_OR_RED = 15, COLLECT_YELLOW_OR_ORANGE = 16, COLLECT_RED_OR_PURPLE = 17,
            COLLECT_RED_OR_YELLOW = 18, COLLECT_RED_OR_BLACK = 19, COLLECT_BLACK_OR_WHITE = 20, FIND_ANIMAL = 21,
            FIND_WINTER = 22, FIND_SPOOKY = 23, FIND_FOOD = 24, FIND_FLYING = 25, FIND_LEGS = 26, FIND_EYES = 27,
            FIND_UNDERWATER = 28, FIND_CAT = 29, FIND_DOG = 30, CLASSIC_FIND_BEE_OR_BUTTERFLY = 31,
            FARMYARD_FIND_COW_OR_DUCK = 32, WOODLAND_FIND_RABBIT_OR_WOLF = 33, SAFARI_STRIPES_OR_SPOTS = 34,
            OCEAN_FIND_CORAL_OR_MERMAID = 35, SEASIDE_FIND_BOAT_OR_SURFBOARD = 36,
            PLAYTIME_FIND_BALLOON_BUBBLE_OR_BOWLING_BALL = 37, FAIRYTALE_FIND_UNICORN_DIAMOND_OR_CROWN = 38,
            NIGHTTIME_FIND_CAT_BAT_OR_RAT = 39, WIZARDRY_FIND_SPIDER_DRAGON_OR_OWL = 40,
            HALLOWEEN_FIND_PUMPKIN_IMP_OR_LANTERN = 41, MAKE_MATCHES = 42, MAKE_FAST_MATCHES = 43, USE_POWERUPS = 44)

QUIBBO_ENUM(eBoss, int, VARROW = 0, DARKCLOUDFIEND = 1, SQUID = 2, SNOWMONSTERS = 3, SINGLE = 4, WHISKERS = 5)

QUIBBO_ENUM(eCardRotationSpeed, int, NONE = 0, VERY_SLOW = 1, SLOW = 2, MEDIUM = 3, FAST = 4, VERY_FAST = 5, INSANE = 6)
QUIBBO_ENUM(eEventSeason, int, CHRISTMAS_2023 = 0, EASTER_2024 = 1, HALLOWEEN_2024 = 2, VALENTINES_2024 = 3,
            NEWYEARS_2024 = 4)

// The front-end areas that a call to action leads to.
QUIBBO_ENUM(eCallToActionArea, int, NONE = 0, DAILY_QUESTS = 1, STAR_SHOP = 2, EVENTS = 3, TOURNAMENTS = 4,
            TREASURE_VAULT = 5, DAILY_SPIN = 6, DAILY_PUZZLE = 7, DECKS = 8, AVATARS = 9, FRAMES = 10, BANNERS = 11,
            EMOJIS = 12, CHAT_PHRASES = 13, CHAT_STYLES = 14, MEDALS = 15, FRIENDS = 16, FX = 17,
            CHAPTER_QUIBBYSVILLAGE = 19, CHAPTER_TWINTROPICS = 20, CHAPTER_PAIRADISEPALMS = 21,
            CHAPTER_MATCHMOUNTAIN = 22, CHAPTER_DARKCLOUDKINGDOM = 23, STICKERS = 24, ONLINE = 25)
