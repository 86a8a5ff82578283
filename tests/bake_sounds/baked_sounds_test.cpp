/*
 * Checks the finished sound files against the manifest beside them and against the ids that the
 * game uses. Most tests walk the entries that Manifest reads, and an entry's kind decides which
 * level, length and seam rules apply to its file. The loudness test puts decoded clips through the
 * baker's own measurement, and the loop test compares the join from end to start with the rest of
 * the clip. Two tests look from the other side, starting from a fixed list of ids and from the
 * names quoted in the source code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bake/sounds/signal.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/json.h"

// The baked sounds as the game will find them: every id that the game names has its sound, and each one is at its
// kind's level, does not clip, and, when it loops, runs on into its own start without a step.
namespace {

using bake::Levels;
using bake::Signal;

// This is the share folder with the baked files, while the scan of the code further down reads
// from the source folder.
const std::filesystem::path kAudio = std::filesystem::path(QUIBBO_SHARE_DIR) / "audio";

// The sound ids that the game's code plays. Star pops are numbered from 1 for the three stars.
const std::vector<std::string> kNamedIds = {
    "COMIC_CRACKLING_FIRE_LOOP",
    "COMIC_DOOR_CREEK",
    "COMIC_GASP",
    "COMIC_LIGHTNING_STRIKE",
    "COMIC_PANEL_PAN_LONG",
    "COMIC_PANEL_PAN_SHORT",
    "COMIC_SHARK_BITE1",
    "COMIC_SHARK_BITE2",
    "COMIC_TAMSI_ZRRKK",
    "COMIC_THUNDER",
    "COMIC_UNDERWATER_LOOP",
    "COMIC_VARROW_HORN",
    "COMIC_YAY",
    "GAME_BONUS_SCORE",
    "GAME_BOSS_APPEAR",
    "GAME_BOSS_DAMAGE",
    "GAME_BOSS_DEFEAT",
    "GAME_BUBBLEPOP",
    "GAME_CHAOS_BUBBLE_POP",
    "GAME_CHAOS_BUBBLE_SPAWN",
    "GAME_CHAOS_CAST_BASE",
    "GAME_CHAOS_CLOUDS_CLIENT",
    "GAME_CHAOS_CLOUDS_HOST",
    "GAME_CHAOS_FREEZE",
    "GAME_CHAOS_FREEZE_BREAK",
    "GAME_CHAOS_FREEZE_CRACK",
    "GAME_CHAOS_LIGHTNING_CLIENT",
    "GAME_CHAOS_LIGHTNING_HOST",
    "GAME_CHAOS_WHIRLPOOL_CLIENT",
    "GAME_CHAOS_WHIRLPOOL_HOST",
    "GAME_CHAOS_WIND_CLIENT",
    "GAME_CHAOS_WIND_HOST",
    "GAME_CLICK_SYMBOL",
    "GAME_CLOCK_BONUS_END",
    "GAME_CLOCK_BONUS_MOVE",
    "GAME_CLOCK_BONUS_TICK",
    "GAME_COUNTDOWN_321",
    "GAME_COUNTDOWN_GO",
    "GAME_DAILYSPIN_FANFARE",
    "GAME_DAILYSPIN_LOSE",
    "GAME_DAILYSPIN_STOP",
    "GAME_DAILYSPIN_TICK",
    "GAME_DEAL_CARD",
    "GAME_MATCH_SYMBOL",
    "GAME_POWERUP_FREEZE",
    "GAME_POWERUP_HAMMER",
    "GAME_POWERUP_WAND",
    "GAME_PROJECTILE_HIT",
    "GAME_PROJECTILE_LAUNCH",
    "GAME_RESULTS_LOSE",
    "GAME_RESULTS_WIN",
    "GAME_STARFIRED",
    "GAME_STARFIRED_TAIL",
    "GAME_STARHIT",
    "GAME_STARPOP_1",
    "GAME_STARPOP_2",
    "GAME_STARPOP_3",
    "GAME_SYMBOL_PULSE",
    "GAME_TAMSIS_GOLDCARD_APPEAR",
    "GAME_TAMSIS_GOLDCARD_COLLECT",
    "GAME_UNDO",
    "GAME_WIN_FANFARE",
    "GAME_WRONG_MATCH",
    "GUI_APPLAUSE",
    "GUI_BACK",
    "GUI_BUTTON_ACCEPT",
    "GUI_BUTTON_DECLINE",
    "GUI_BUTTON_SLIDE_IN",
    "GUI_BUTTON_SLIDE_OUT",
    "GUI_CANCEL",
    "GUI_CHAT_CLOSE",
    "GUI_CHAT_EMOJI",
    "GUI_CHAT_OPEN",
    "GUI_CHAT_PHRASE",
    "GUI_CHEST_FALL",
    "GUI_CHEST_LAND",
    "GUI_CHEST_OPEN",
    "GUI_CLAIM",
    "GUI_CLICK",
    "GUI_COIN_CLINK",
    "GUI_COIN_EXPLOSION",
    "GUI_COIN_EXPLOSION_2",
    "GUI_EGG_TRAIL",
    "GUI_EQUIP",
    "GUI_FTUE_CHARACTER_APPEAR",
    "GUI_FTUE_CHARACTER_LAND",
    "GUI_FTUE_SPEECH_BUBBLE",
    "GUI_FULLSCREEN_POPUP_APPEAR",
    "GUI_INCORRECT",
    "GUI_MAIL_INVITE_LOBBY",
    "GUI_MAIL_OTHER",
    "GUI_MAP_QUIBBY_JUMP",
    "GUI_MAP_QUIBBY_JUMP_TO_FLOATING",
    "GUI_MAP_QUIBBY_LAND",
    "GUI_MATCH_START_CAMPAIGN",
    "GUI_MATCH_START_CAMPAIGN_BOSS",
    "GUI_MATCH_START_MP",
    "GUI_MP_LOBBY_JOIN",
    "GUI_MP_LOBBY_LEAVE",
    "GUI_NEW_SYMBOL_APPEAR",
    "GUI_NEW_SYMBOL_BUTTON_PULSE",
    "GUI_NEW_SYMBOL_MOVE",
    "GUI_PLAYER_SETUP_AVATAR",
    "GUI_POPUP_IN",
    "GUI_POPUP_OUT",
    "GUI_REWARD",
    "GUI_REWARD_EPIC",
    "GUI_REWARD_LEGENDARY",
    "GUI_REWARD_RARE",
    "GUI_REWARD_TITLE_APPEAR",
    "GUI_REWARD_TITLE_MOVE",
    "GUI_SELECT",
    "GUI_SLIDER_RELEASE",
    "GUI_SPEND_COINS",
    "GUI_SWITCH",
    "GUI_TRANSITION",
    "GUI_UNEQUIP",
    "GUI_UNLOCK_FEATURE",
    "GUI_UNLOCK_PORTAL",
    "MUSIC_BOSS_FRENETIC",
    "MUSIC_COMIC",
    "MUSIC_CREDITS",
    "MUSIC_DAILYSPIN",
    "MUSIC_GAME_DARKCLOUDFIEND",
    "MUSIC_GAME_KELPMAW",
    "MUSIC_GAME_REGULAR",
    "MUSIC_GAME_SINGLE",
    "MUSIC_GAME_SNOWMONSTERS",
    "MUSIC_GAME_VARROW",
    "MUSIC_MAIN",
    "MUSIC_MAIN_MENUS",
};

// Tunes that the game cross-fades in step, keeping the play position: each group shares its tempo and length.
const std::vector<std::vector<std::string>> kInStep = {
    {"MUSIC_MAIN", "MUSIC_MAIN_MENUS"},
    {"MUSIC_GAME_REGULAR", "MUSIC_GAME_VARROW", "MUSIC_GAME_DARKCLOUDFIEND", "MUSIC_GAME_KELPMAW",
     "MUSIC_GAME_SNOWMONSTERS", "MUSIC_GAME_SINGLE", "MUSIC_BOSS_FRENETIC"},
};

// The tests accept "music", "loop" and "cue" as kinds, and "music", "gui" and "game" as buses.
struct Entry {
    std::string id, kind, bus;
};

// Gives an empty list when the manifest does not parse or has no "sounds" member. A loop over that
// list checks nothing, so the tests that compare ids first assert that it is not empty.
std::vector<Entry> Manifest() {
    std::ifstream in(kAudio / "manifest.json");
    std::stringstream text;
    text << in.rdbuf();
    const JsonPtr root = Json::Parse(text.str());
    std::vector<Entry> entries;
    if (!root || !root->Get("sounds")) return entries;
    for (const auto& [id, sound] : root->Get("sounds")->Members())
        entries.push_back({id, sound->Get("kind")->String(), sound->Get("bus")->String()});
    return entries;
}

// The baker's own measures, taken of the decoded file as the game will play it.
Levels Measure(const AudioClip& clip) {
    // The signal has a left and a right side whatever the clip has, and one value per frame on
    // each.
    Signal signal(std::size_t(clip.Frames()));
    const int channels = clip.Channels();
    for (std::size_t i = 0; i < signal.Frames(); ++i) {
        signal.left[i] = clip.Sample(i * std::size_t(channels));
        // Samples are interleaved, and this picks the last channel of the frame. Frame 5 of a
        // stereo clip is samples 10 and 11; in a mono clip both sides read sample 5.
        signal.right[i] = clip.Sample(i * std::size_t(channels) + std::size_t(channels - 1));
    }
    return bake::Measure(signal, clip.SampleRate());
}

// How rough the join from the last frame to the first is, beside the roughest of the file's own frames: the first and
// second differences at the seam, over the 99.9th percentile of those within the file.
double SeamRoughness(const AudioClip& clip) {
    const int channels = clip.Channels();
    const std::int64_t frames = clip.Frames();
    auto at = [&](std::int64_t frame, int c) {
        // Wraps the frame number so that the clip reads as an endless loop. With 100 frames, 100
        // becomes 0 and -1 becomes 99; the added frames are needed because % keeps the sign of a
        // negative number.
        return double(clip.Sample(std::size_t(((frame % frames) + frames) % frames * channels + c)));
    };
    double worst = 0;
    for (int c = 0; c < channels; ++c) {
        std::vector<double> steps, bends;
        // Stops short of both ends so that each difference stays inside the file and the seam does
        // not raise the limit it is judged by.
        for (std::int64_t i = 1; i + 1 < frames; ++i) {
            steps.push_back(std::abs(at(i, c) - at(i - 1, c)));
            // The second difference shows a sudden change of direction, which can be heard even
            // where the values themselves meet.
            bends.push_back(std::abs(at(i + 1, c) - 2 * at(i, c) + at(i - 1, c)));
        }
        auto high = [](std::vector<double>& values) {
            // Partly sorts the list so that the wanted value lands at its place. Of 44098 values
            // it is number 44053 counting from 0, so the 44 largest are passed over and a few
            // sharp transients do not loosen the limit.
            std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() * 999 / 1000), values.end());
            // The floor keeps the divisions below from dividing by zero when the clip is silent.
            return std::max(values[values.size() * 999 / 1000], 1e-6);
        };
        // The limits are taken per channel, so a quiet channel is not excused by a loud one.
        const double stepLimit = high(steps), bendLimit = high(bends);
        for (std::int64_t i : {frames - 1, frames}) {  // the two frames whose neighbours lie across the seam
            // For i equal to frames, at() wraps to the first frame, so this is the step from the
            // last frame to the first.
            worst = std::max(worst, std::abs(at(i, c) - at(i - 1, c)) / stepLimit);
            worst = std::max(worst, std::abs(at(i + 1, c) - 2 * at(i, c) + at(i - 1, c)) / bendLimit);
        }
    }
    // At 1.0 or below, the join is no rougher than the file's own rough spots.
    return worst;
}

TEST(BakedSounds, TheSeamCheckTellsAJoinFromAJump) {
    // Makes one second of a mono sine with the given number of cycles, so a whole number ends
    // exactly where it began.
    auto sine = [](double cycles) {
        std::vector<float> samples(44100);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(0.5 * std::sin(2 * 3.14159265358979 * cycles * double(i) / double(samples.size())));
        return AudioClip::FromSamples("sine", 44100, 1, std::move(samples));
    };
    EXPECT_LE(SeamRoughness(*sine(440)), 1.0);
    // Half a cycle over, the wave comes back to zero at the seam but turns round there. The step
    // is ordinary, about 0.031, while the bend is about 0.063 where the rest of the wave stays
    // near 0.002, so it is the second difference that catches it.
    EXPECT_GT(SeamRoughness(*sine(440.5)), 1.0);
}

TEST(BakedSounds, EveryIdTheGameNamesHasItsSound) {
    const std::vector<Entry> entries = Manifest();
    ASSERT_FALSE(entries.empty()) << "the manifest is missing from " << kAudio;
    std::set<std::string> listed;
    for (const Entry& entry : entries) {
        listed.insert(entry.id);
        // The file name is the id itself with .ogg added, and the other tests rely on that when
        // they load clips.
        EXPECT_TRUE(std::filesystem::exists(kAudio / (entry.id + ".ogg"))) << entry.id;
        const bool music = entry.kind == "music";
        EXPECT_TRUE(music || entry.kind == "loop" || entry.kind == "cue") << entry.id << ": " << entry.kind;
        // The kind decides first and then the prefix, so ids that start with COMIC_ belong on the
        // game bus.
        EXPECT_EQ(entry.bus, music ? "music" : entry.id.starts_with("GUI_") ? "gui" : "game") << entry.id;
        EXPECT_EQ(music, entry.id.starts_with("MUSIC_")) << entry.id;
    }
    // The check runs one way: the manifest may list sounds that are not among the named ids.
    for (const std::string& id : kNamedIds) EXPECT_TRUE(listed.contains(id)) << id << " has no sound";
}

// Every sound id written in the game's code, as a quoted name of one of the four kinds: each has its sound, and a
// name that ends in an underscore (a numbered family, such as the star pops) has at least one.
TEST(BakedSounds, EverySoundIdWrittenInTheCodeHasItsSound) {
    std::set<std::string> listed;
    for (const Entry& entry : Manifest()) listed.insert(entry.id);
    ASSERT_FALSE(listed.empty());
    // The quotes are part of the match, so only a literal that consists entirely of an id counts.
    // The first group is the id without its quotes.
    const std::regex quoted(R"re("((GAME|GUI|COMIC|MUSIC)_[A-Z0-9_]+)")re");
    // Button ids share the look of sound ids; these are the comic screen's buttons, never played.
    const std::set<std::string> buttons = {"COMIC_SKIP", "COMIC_TAP"};
    int named = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(QUIBBO_SOURCE_DIR) / "src")) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // The iterator below keeps pointing into this string, so it has to be a named variable
        // that outlives the loop; a temporary would be gone after the first step.
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), quoted), end; it != end; ++it) {
            const std::string id = (*it)[1];
            if (buttons.contains(id)) continue;
            // Counts mentions, so an id written in three places adds three.
            ++named;
            // In sorted order, the first id not below the prefix starts with it if any does.
            // "GAME_STARPOP_" thus lands on GAME_STARPOP_1.
            const bool found = id.ends_with('_')
                                   ? listed.lower_bound(id) != listed.end() && listed.lower_bound(id)->starts_with(id)
                                   : listed.contains(id);
            EXPECT_TRUE(found) << file.path().filename() << " names " << id << ", which has no sound";
        }
    }
    // Without this the test would pass when the scan finds no ids at all, for instance after a
    // change to how they are written.
    EXPECT_GT(named, 100);
}

TEST(BakedSounds, EachIsAtItsLevelAndNoneClips) {
    for (const Entry& entry : Manifest()) {
        const auto clip = AudioClip::Load(kAudio / (entry.id + ".ogg"));
        ASSERT_TRUE(clip) << entry.id;
        const Levels level = Measure(*clip);
        // The peak limit holds for every kind, whatever its loudness target is.
        EXPECT_LE(level.peakDb, -0.5) << entry.id << " comes too close to clipping";
        if (entry.kind == "music") {
            EXPECT_GE(clip->Seconds(), 30) << entry.id;
            // The third argument is the tolerance, so music may lie between -19 and -17.
            EXPECT_NEAR(level.integratedDb, -18, 1) << entry.id;
        } else if (entry.kind == "loop") {
            EXPECT_GE(clip->Seconds(), 1) << entry.id;
            // Loops sit about 7 dB below the music, between -26.5 and -23.5.
            EXPECT_NEAR(level.integratedDb, -25, 1.5) << entry.id;
        } else {
            EXPECT_LE(clip->Seconds(), 3.5) << entry.id << " is no short cue";
            // Cues are judged by the momentary level, between -21.5 and -18.5, and not by the
            // integrated one used for the two longer kinds.
            EXPECT_NEAR(level.momentaryDb, -20, 1.5) << entry.id;
        }
    }
}

TEST(BakedSounds, LoopsJoinWithoutAStep) {
    for (const Entry& entry : Manifest()) {
        // Cues play once and never run into their own start, so their seam does not matter.
        if (entry.kind == "cue") continue;
        const auto clip = AudioClip::Load(kAudio / (entry.id + ".ogg"));
        ASSERT_TRUE(clip) << entry.id;
        EXPECT_LE(SeamRoughness(*clip), 1.0) << entry.id << " jumps where it loops";
    }
}

TEST(BakedSounds, TunesThatCrossFadeInStepShareTheirLength) {
    for (const auto& group : kInStep) {
        // Only the frame count is needed here, so the clips are opened as streams and no sample is
        // read.
        const auto first = AudioClip::Stream(kAudio / (group[0] + ".ogg"));
        ASSERT_TRUE(first) << group[0];
        for (const std::string& id : group) {
            const auto clip = AudioClip::Stream(kAudio / (id + ".ogg"));
            ASSERT_TRUE(clip) << id;
            // The lengths must agree to the frame. The play position carries over from one tune to
            // the other, and even a small difference would add up with each pass of the loop.
            EXPECT_EQ(clip->Frames(), first->Frames()) << id << " and " << group[0];
        }
    }
}

}  // namespace
