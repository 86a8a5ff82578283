/*
 * Gathers constants and stateless helpers in one class whose members are all static, so no object
 * of it is needed. Lookups elsewhere can answer with a marker value, which the matching IsValid
 * check then recognises by plain comparison. The clock formats are templates with numbered places
 * that the time functions fill in. One switch for low-memory gameplay is the only state that
 * callers can change here.
 */
#pragma once
// The game's shared constants and small helpers: the "no value" markers that lookups answer with, the story map's
// pass size, stars and coins, the adult age, the power-up ids, screen, scene and text ids, the sound groups the game
// plays, and the display forms of time spans and large numbers.
//
//     if (!GlobalDefines::IsValidIndex(index)) return;
//     _txtTimer->SetText(GlobalDefines::TimeSpanToFormattedTimeString(left));   // "2 days" or 01:05:09
#include "platform/base/date_time.h"
#include "platform/base/math.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <string>
#include <string_view>

class GlobalDefines {
public:
    // --- Markers of "no value" ---
    static constexpr int INVALID_INT = 9898989;
    // The two unsigned markers share one value, so they can't be told apart by comparison. It
    // differs from INVALID_INT, and IsValidInt does not recognise it.
    static constexpr std::uint32_t INVALID_UINT = 989898989u;
    static constexpr std::uint32_t INVALID_UID = 989898989u;
    // Ids and indices both use -1, the same value GetIndexOfPowerUp returns for an unknown name.
    static constexpr int INVALID_ID = -1;
    static constexpr int INVALID_INDEX = -1;
    // Floats of this size are 8 apart, and 98989896 is a multiple of 8, so the marker is stored
    // exactly and can be compared with != in IsValidFloat.
    static constexpr float INVALID_FLOAT = 98989896.0f;
    // Both names hold the same text, so IsValidString recognises either of them.
    static constexpr std::string_view STRING_INVALID = "INVALID";
    static constexpr std::string_view INVALID_STRING = "INVALID";
    static constexpr std::string_view EMPTY_STRING = "";
    // The lowest finite float, so no finite time lies before it. It is not an infinity, and
    // std::isfinite accepts it.
    static constexpr float NEVER = -FLT_MAX;
    // The largest finite float: no finite distance exceeds it, yet it is an ordinary number and
    // not an infinity.
    static constexpr float INFINITE_DISTANCE = FLT_MAX;

    // --- Story, economy and player ---
    static constexpr int NUM_MAP_LEVELS_PER_PASS = 10;
    static constexpr int MAX_STARS_PER_LEVEL = 3;
    static constexpr int COINS_PER_LEVEL_STAR = 10;
    static constexpr int NUM_TIMES_TO_SHOW_QUIBBYTASTIC_PER_CHAPTER = 3;
    static constexpr int ADULT_AGE = 13;
    static constexpr std::string_view DEFAULT_LANGUAGE = "EN";
    // The order is part of the meaning, because GetIndexOfPowerUp answers with the position:
    // "FREEZE" is 0, "HAMMER" 1 and "WAND" 2. Add new names at the end so that existing indices
    // keep their meaning, and raise the array size with them.
    static constexpr std::array<std::string_view, 3> POWERUPNAMES = {"FREEZE", "HAMMER", "WAND"};

    // --- Screens, scenes and text ids ---
    static constexpr std::string_view NAME_SCREEN_LOAD_GENERIC = "ScreenLoading";
    static constexpr std::string_view NAME_SCREEN_LOAD_MP = "ScreenLoadingMp";
    static constexpr std::string_view NAME_SCREEN_MAP = "ScreenMap";
    static constexpr std::string_view NAME_SCREEN_MPDEV = "ScreenMpDev";
    static constexpr std::string_view NAME_SCREEN_FRIENDS = "ScreenFriends";
    static constexpr std::string_view NAME_SCENE_OFFLINE = "Offline";
    static constexpr std::string_view NAME_SCENE_ONLINE = "Online";
    // The three prefixes end in a dot, so the rest of a text id can be joined on directly.
    static constexpr std::string_view LOCALEID_CHAOS_NAME_PREFIX = "ChaosAbility.";
    static constexpr std::string_view LOCALEID_EMOJI_NAME_PREFIX = "Emoji.";
    static constexpr std::string_view LOCALEID_CHAT_NAME_PREFIX = "Chat.";
    // The status ids are complete, unlike the prefixes above, and nothing is to be added to them.
    static constexpr std::string_view LOCALEID_STATUS_OFFLINE = "Friends.StatusOffline";
    static constexpr std::string_view LOCALEID_STATUS_ONLINE = "Friends.StatusOnline";
    static constexpr std::string_view LOCALEID_STATUS_IN_LOBBY = "Friends.StatusInLobby";
    static constexpr std::string_view LOCALEID_STATUS_IN_GAME_SP = "Friends.StatusInGameSp";
    static constexpr std::string_view LOCALEID_STATUS_IN_GAME_MP = "Friends.StatusInGameMp";
    static constexpr std::string_view LOCALEID_STATUS_IN_GAME_LMP = "Friends.StatusInGameLmp";

    // --- Sound groups ---
    static constexpr std::string_view SOUNDGROUP_GAME_BOSS_APPEAR = "GAME_BOSS_APPEAR";
    static constexpr std::string_view SOUNDGROUP_GAME_BOSS_DAMAGE = "GAME_BOSS_DAMAGE";
    static constexpr std::string_view SOUNDGROUP_GAME_BOSS_DEFEAT = "GAME_BOSS_DEFEAT";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_BUBBLE_POP = "GAME_CHAOS_BUBBLE_POP";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_BUBBLE_SPAWN = "GAME_CHAOS_BUBBLE_SPAWN";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_CAST_BASE = "GAME_CHAOS_CAST_BASE";
    // Clouds, lightning, whirlpool and wind have separate client and host groups, so code that
    // plays them has to pick a side; the freeze sounds are split by stage instead.
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_CLOUDS_CLIENT = "GAME_CHAOS_CLOUDS_CLIENT";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_CLOUDS_HOST = "GAME_CHAOS_CLOUDS_HOST";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_FREEZE = "GAME_CHAOS_FREEZE";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_FREEZE_CRACK = "GAME_CHAOS_FREEZE_CRACK";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_FREEZE_BREAK = "GAME_CHAOS_FREEZE_BREAK";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_LIGHTNING_CLIENT = "GAME_CHAOS_LIGHTNING_CLIENT";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_LIGHTNING_HOST = "GAME_CHAOS_LIGHTNING_HOST";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_WHIRLPOOL_CLIENT = "GAME_CHAOS_WHIRLPOOL_CLIENT";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_WHIRLPOOL_HOST = "GAME_CHAOS_WHIRLPOOL_HOST";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_WIND_CLIENT = "GAME_CHAOS_WIND_CLIENT";
    static constexpr std::string_view SOUNDGROUP_GAME_CHAOS_WIND_HOST = "GAME_CHAOS_WIND_HOST";
    static constexpr std::string_view SOUNDGROUP_GAME_POWERUP_FREEZE = "GAME_POWERUP_FREEZE";
    static constexpr std::string_view SOUNDGROUP_GAME_POWERUP_HAMMER = "GAME_POWERUP_HAMMER";
    static constexpr std::string_view SOUNDGROUP_GAME_POWERUP_WAND = "GAME_POWERUP_WAND";
    static constexpr std::string_view SOUNDGROUP_GUI_CHEST_OPEN = "GUI_CHEST_OPEN";
    static constexpr std::string_view SOUNDGROUP_GUI_MAIL_INVITE_LOBBY = "GUI_MAIL_INVITE_LOBBY";
    static constexpr std::string_view SOUNDGROUP_GUI_MAIL_OTHER = "GUI_MAIL_OTHER";
    static constexpr std::string_view SOUNDGROUP_GUI_CHAT_CLOSE = "GUI_CHAT_CLOSE";
    static constexpr std::string_view SOUNDGROUP_GUI_CHAT_EMOJI = "GUI_CHAT_EMOJI";
    static constexpr std::string_view SOUNDGROUP_GUI_CHAT_OPEN = "GUI_CHAT_OPEN";
    static constexpr std::string_view SOUNDGROUP_GUI_CHAT_PHRASE = "GUI_CHAT_PHRASE";
    static constexpr std::string_view SOUNDGROUP_GUI_CLAIM = "GUI_CLAIM";
    static constexpr std::string_view SOUNDGROUP_GUI_EQUIP = "GUI_EQUIP";
    static constexpr std::string_view SOUNDGROUP_GUI_INCORRECT = "GUI_INCORRECT";
    static constexpr std::string_view SOUNDGROUP_GUI_MATCH_START_CAMPAIGN = "GUI_MATCH_START_CAMPAIGN";
    static constexpr std::string_view SOUNDGROUP_GUI_MATCH_START_CAMPAIGN_BOSS = "GUI_MATCH_START_CAMPAIGN_BOSS";
    static constexpr std::string_view SOUNDGROUP_GUI_MATCH_START_MP = "GUI_MATCH_START_MP";
    static constexpr std::string_view SOUNDGROUP_GUI_MP_LOBBY_JOIN = "GUI_MP_LOBBY_JOIN";
    static constexpr std::string_view SOUNDGROUP_GUI_MP_LOBBY_LEAVE = "GUI_MP_LOBBY_LEAVE";
    static constexpr std::string_view SOUNDGROUP_GUI_MP_LOBBY_READY = "GUI_MP_LOBBY_READY";
    static constexpr std::string_view SOUNDGROUP_GUI_REWARD = "GUI_REWARD";
    static constexpr std::string_view SOUNDGROUP_GUI_REWARD_RARE = "GUI_REWARD_RARE";
    static constexpr std::string_view SOUNDGROUP_GUI_REWARD_EPIC = "GUI_REWARD_EPIC";
    static constexpr std::string_view SOUNDGROUP_GUI_REWARD_LEGENDARY = "GUI_REWARD_LEGENDARY";
    static constexpr std::string_view SOUNDGROUP_GUI_UNEQUIP = "GUI_UNEQUIP";
    static constexpr std::string_view SOUNDGROUP_GUI_SELECT = "GUI_SELECT";
    static constexpr std::string_view SOUNDGROUP_GUI_TADA = "GUI_TADA";
    static constexpr std::string_view SOUNDGROUP_GUI_APPLAUSE = "GUI_APPLAUSE";
    // Here the constant begins with GUI while its text begins with GAME, as with the wrong match
    // and deal card groups below. The text is the value handed on, so search for both spellings
    // when renaming.
    static constexpr std::string_view SOUNDGROUP_GUI_MATCH_SYMBOL = "GAME_MATCH_SYMBOL";
    static constexpr std::string_view SOUNDGROUP_GUI_WRONG_MATCH = "GAME_WRONG_MATCH";
    static constexpr std::string_view SOUNDGROUP_GUI_POPUP_IN = "GUI_POPUP_IN";
    static constexpr std::string_view SOUNDGROUP_GUI_GAME_DEAL_CARD = "GAME_DEAL_CARD";

    // --- Display formats: digits in a fixed width of 0.6 em, the colon in 0.25 em ---
    static constexpr std::string_view TIMESPAN_DIGITAL_MS =
        "<mspace=0.6em>{0:D1}<mspace=0.25em>:<mspace=0.6em>{1:D2}</mspace>";
    // The hours are not padded here: 1 hour, 5 minutes and 9 seconds show as 1:05:09. Only the
    // widths D1 and D2 are filled in, so a place with another width would stay in the text as
    // written.
    static constexpr std::string_view TIMESPAN_DIGITAL_HMS =
        "<mspace=0.6em>{0:D1}<mspace=0.25em>:<mspace=0.6em>{1:D2}<mspace=0.25em>:<mspace=0.6em>{2:D2}";
    // The same clock with padded hours, 01:05:09, used for spans of less than a day.
    static constexpr std::string_view TIMESPAN_DIGITAL_HMS2 =
        "<mspace=0.6em>{0:D2}<mspace=0.25em>:<mspace=0.6em>{1:D2}<mspace=0.25em>:<mspace=0.6em>{2:D2}";

    // The magnitude suffixes of abbreviated numbers, a factor of 1000 apart.
    static const std::array<std::string_view, 24>& _doubleToStringValueAppends();

    // --- Operations ---
    static int GetIndexOfPowerUp(std::string_view name);
    // A fixed answer with no setting behind it, so whatever depends on it being true stays off.
    static bool _pShouldShowFacebookConnectButton() { return false; }
    static bool _pProjectHasMpSupport() { return false; }
    static int AdultAge() { return ADULT_AGE; }
    // The map pass of a 0-based level index: levels 0 to 9 are pass 0.
    static int GetPassIndex(int levelIdx) { return levelIdx / NUM_MAP_LEVELS_PER_PASS; }

    // Whole days as "2 days" (the texts "TimeSpan.Day" and "TimeSpan.Days"), a shorter span as a clock.
    static std::string TimeSpanToFormattedTimeString(const TimeSpan& span);
    // Forwards unchanged, so both names give the same text and a change to the other function
    // shows up here too.
    static std::string TimeSpanToFormattedTimeStringNew(const TimeSpan& span) {
        return TimeSpanToFormattedTimeString(span);
    }
    // Seconds that are NaN or infinite are shown as a zero span, which reads 00:00:00.
    static std::string SecondsToFormattedTimeString(float seconds);
    // Minutes and seconds, or hours, minutes and seconds once there is an hour; days are not shown.
    static std::string TimeSpanToFormattedTimeStringDigital(const TimeSpan& span);
    // NaN or infinite seconds show as 0:00, because a span without hours uses the shorter clock.
    static std::string SecondsToFormattedTimeStringDigital(float seconds);
    // 1500 in white: "1.5<#FFFFFFFF>K</color>"; with a builder the number, the colour tag and suffix are appended.
    static std::string DoubleToFormattedString(double value, const Color& colour, std::string* builder = nullptr);

    // Removes the space character only; tabs, line breaks and other white space stay.
    static std::string RemoveSpaces(std::string_view text);
    // The difference must be strictly below the tolerance, so a tolerance of 0 gives false even
    // for equal values, as does a NaN on either side.
    static bool IsApproximately(float a, float b, float tolerance);
    // Compares axis by axis and not by distance: with a tolerance of 1, points 0.9 apart on all
    // three axes match although they lie about 1.56 apart.
    static bool IsApproximately(const Vector3& a, const Vector3& b, float tolerance);

    // Tests for the marker text alone, with exact case; an empty text counts as valid.
    static bool IsValidString(std::string_view value) { return value != STRING_INVALID; }
    static bool IsValidInt(int value) { return value != INVALID_INT; }
    // Rejects -1 alone; other negative ids pass.
    static bool IsValidId(int value) { return value != INVALID_ID; }
    // Checks for the marker and not for a range: -2 or an index past the end passes, so compare
    // with the container's size as well.
    static bool IsValidIndex(int value) { return value != INVALID_INDEX; }
    // An exact comparison, so it works as long as the marker was stored without arithmetic on it.
    // NaN passes as valid.
    static bool IsValidFloat(float value) { return value != INVALID_FLOAT; }

    // Reader and writer share a name and differ by the argument: without one the switch is read,
    // with a bool it is set.
    static bool _pUseLowMemGameplay() { return LowMemGameplay(); }
    static void _pUseLowMemGameplay(bool value) { LowMemGameplay() = value; }

private:
    // Returns a reference so that the reader and the writer above work on the same variable. It is
    // one object for the whole program, starts as false and is not stored anywhere, so every run
    // begins with the switch off.
    static bool& LowMemGameplay() {
        static bool _lowMemGameplay = false;
        return _lowMemGameplay;
    }
};
