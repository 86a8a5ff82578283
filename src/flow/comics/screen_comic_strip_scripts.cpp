// The four comics' scripts. Each step runs its actions, then waits for a time or for the player's tap at a line of
// dialogue. Every pan eases in and out and starts at once; the first step of each sets the page at four times its
// size while the screen is still black.
#include "flow/comics/screen_comic_strip.h"

namespace {

// Shared by the pans of all four scripts, so a change here alters the feel of every comic.
constexpr Ease kPan = Ease::InOutCubic;

}  // namespace

routine_detail::ConditionWait ScreenComicStrip::TapWait() {
    return Until([this] { return TappedOrExpiredTimer(SPEECH_WAIT_TIME); });
}

void ScreenComicStrip::Pop(int line) {
    ShowFadeIn(line, 0.5f, 0, 1, BUBBLE_POP_SFX_STRING);
}

// The pan itself only changes the scale, since both moves use the same offset. Colour comes after
// it, so with a time of 2 panel 0 is coloured 2.1 seconds in.
Routine ScreenComicStrip::Opening(Vector2 offset, float time, float scale) {
    MoveToPanel(0, offset, 0, 4, kPan, 0);
    // Gives the instant move time to take hold before the black starts to lift; without it the
    // jump to four times the size could show.
    co_await Seconds(0.1);
    _fadeAlphaDest = 0;
    MoveToPanel(0, offset, time, scale, kPan, 0);
    co_await Seconds(time);
    ColourPanel(0);
}

// The wait starts at once, while the bubble is still in its half-second fade.
Routine ScreenComicStrip::Say(int line) {
    Pop(line);
    co_await TapWait();
}

Routine ScreenComicStrip::PanAndSay(int panel, Vector2 offset, float scale, int line) {
    MoveToPanel(panel, offset, 1, scale, kPan, 0);
    // MoveToPanel only starts the pan, so this wait must match the pan's time or the line pops in
    // mid-move.
    co_await Seconds(1);
    co_await Say(line);
}

// Holds the left edge for half a second (a 1 second pan inside a 1.5 second wait), then crosses to
// toX in 2 seconds; the line appears 3.5 seconds after the start.
Routine ScreenComicStrip::Sweep(int panel, float toX, int line) {
    ColourPanel(panel);
    MoveToPanel(panel, {-1200, 0}, 1, 1, kPan, 0);
    co_await Seconds(1.5);
    MoveToPanel(panel, {toX, 0}, 2, 0.75f, kPan, 0);
    co_await Seconds(2);
    co_await Say(line);
}

Routine ScreenComicStrip::Closing(int panel, Vector2 offset) {
    // A closed comic has already been left, so going on would send the player to the map a second
    // time.
    if (_closed) co_return;
    // A comic that plays no loop changes nothing with this fade.
    TweenLoopVolume(0, 1);
    FadeMusicOut(1);
    MoveToPanel(panel, offset, 3, 3, kPan, 0);
    // Long enough for both one-second fades, but not for the pan: the page is still pulling away
    // for 2 more seconds when the map is called.
    co_await Seconds(1);
    GoToMapScreen();
}

Routine ScreenComicStrip::ComicStripIntro() {
    co_await Opening({0, 0}, 2, 1);
    co_await Seconds(0.5);
    SetCloseActive(true);
    co_await Say(0);
    ColourPanel(1);
    MoveToPanel(1, {0, 0}, 1, 2, kPan, 0);
    co_await Seconds(1);
    MoveToPanel(1, {0, 0}, 3, 0.5f, kPan, 0);
    co_await Seconds(3.5);
    ColourPanel(2);
    MoveToPanel(2, {-1480, 1000}, 1, 1.6f, kPan, 0);
    co_await Seconds(1);
    ShowSound(0, 1, "COMIC_DOOR_CREEK");
    co_await Seconds(1.3);
    MoveToPanel(2, {1450, -50}, 4, 1.2f, kPan, 0);
    co_await Seconds(4);
    Pop(1);
    co_await Seconds(1);
    ShowSound(1, 1, "COMIC_YAY");
    co_await TapWait();
    MoveToPanel(2, {-1200, -1500}, 1, 0.8f, kPan, 0);
    co_await Seconds(1);
    Pop(2);
    co_await Seconds(1.5);
    ColourPanel(3);
    Pop(3);
    co_await Seconds(1.5);
    co_await Say(4);
    MoveToPanel(3, {-200, 0}, 1, 1.8f, kPan, 0);
    co_await Seconds(1);
    OneShot("COMIC_GASP");
    co_await Seconds(1);
    co_await PanAndSay(3, {1200, 0}, 1, 5);
    ColourPanel(4);
    co_await PanAndSay(4, {-620, 0}, 1.1f, 6);
    ColourPanel(5);
    MoveToPanel(5, {0, 0}, 2, 1.2f, kPan, 0);
    OneShot("COMIC_THUNDER");
    co_await Seconds(2);
    OneShot("COMIC_LIGHTNING_STRIKE");
    // The shake outlasts this panel: the steps below take 3.2 seconds, so its last 0.8 seconds add
    // to the pan onto panel 6.
    ShakePanel(4, 20);
    co_await Seconds(1);
    // A flicker: up, down, then up to stay. Each wait equals the fade before it, so no two fades
    // drive the element at once.
    ShowFadeIn(7, 0.1f, 0, 1, NULL_STRING);
    co_await Seconds(0.1);
    ShowFadeIn(7, 0.1f, 1, 0, NULL_STRING);
    co_await Seconds(0.1);
    ShowFadeIn(7, 0.3f, 0, 1, NULL_STRING);
    ShowSound(2, 1, NULL_STRING);
    co_await Seconds(2);
    ColourPanel(6);
    MoveToPanel(6, {-1480, 0}, 1, 1.1f, kPan, 0);
    co_await Seconds(1);
    MoveToPanel(6, {150, 0}, 3, 0.8f, kPan, 0);
    co_await Seconds(3);
    co_await Say(8);
    ColourPanel(7);
    co_await PanAndSay(7, {0, 0}, 0.95f, 9);
    ColourPanel(8);
    MoveToPanel(8, {0, 0}, 1, 0.8f, kPan, 0);
    co_await Seconds(1);
    // Pop and TapWait are called apart, not through Say, so that closing is switched off before
    // the last wait.
    Pop(10);
    SetCloseActive(false);
    co_await TapWait();
    co_await Closing(8, {0, 0});
}

Routine ScreenComicStrip::ComicStripPostVarrow() {
    // The loop must be started before its volume is tweened; from here the volume follows the
    // panels, 0.2 up to 1 and back to 0.5.
    StartLoop("COMIC_CRACKLING_FIRE_LOOP");
    TweenLoopVolume(0.2f, 2);
    co_await Opening({0, 0}, 2, 0.9f);
    co_await Seconds(0.5);
    SetCloseActive(true);
    Pop(0);
    co_await Seconds(2);
    co_await Say(1);
    ColourPanel(1);
    TweenLoopVolume(0.4f, 1);
    // One panel read in three stops, x from -700 to 700, so it is coloured only once.
    co_await PanAndSay(1, {-700, 0}, 1, 2);
    co_await PanAndSay(1, {0, 0}, 1, 3);
    co_await PanAndSay(1, {700, 0}, 1, 4);
    ColourPanel(2);
    TweenLoopVolume(1, 1);
    co_await PanAndSay(2, {0, 0}, 0.9f, 5);
    ColourPanel(3);
    TweenLoopVolume(0.5f, 1);
    co_await PanAndSay(3, {0, 0}, 0.7f, 6);
    co_await Sweep(4, -400, 7);
    co_await PanAndSay(4, {900, 0}, 0.9f, 8);
    co_await Sweep(5, 900, 9);
    co_await Sweep(6, 800, 10);
    ColourPanel(7);
    co_await PanAndSay(7, {-1200, 0}, 1, 11);
    MoveToPanel(7, {600, 0}, 2, 1, kPan, 0);
    co_await Seconds(2);
    Pop(12);
    SetCloseActive(false);
    co_await TapWait();
    co_await Closing(7, {1200, 0});
}

Routine ScreenComicStrip::ComicStripKelpmawPre() {
    StartLoop("COMIC_UNDERWATER_LOOP");
    TweenLoopVolume(0.3f, 2);
    co_await Opening({-1000, 0}, 2, 1.2f);
    co_await Seconds(0.5);
    SetCloseActive(true);
    MoveToPanel(0, {0, 0}, 4, 1, kPan, 0);
    co_await Seconds(4);
    co_await Say(0);
    co_await PanAndSay(0, {1350, 0}, 1.5f, 1);
    TweenLoopVolume(0.6f, 1);
    ColourPanel(1);
    co_await PanAndSay(1, {0, 0}, 1, 2);
    ColourPanel(2);
    MoveToPanel(2, {0, 0}, 1, 1, kPan, 0);
    co_await Seconds(1);
    OneShot("COMIC_SHARK_BITE1");
    // The shake and the wait both last half a second, so this shake ends as the stronger one
    // begins.
    ShakePanel(0.5f, 10);
    co_await Seconds(0.5);
    OneShot("COMIC_SHARK_BITE2");
    ShakePanel(1, 20);
    co_await Seconds(2.5);
    ColourPanel(3);
    MoveToPanel(3, {0, 0}, 1, 1, kPan, 0);
    co_await Seconds(1);
    OneShot("COMIC_TAMSI_ZRRKK");
    ShakePanel(2, 30);
    co_await Seconds(3);
    ColourPanel(4);
    MoveToPanel(4, {0, 0}, 1, 0.5f, kPan, 0);
    OneShot("GAME_BOSS_APPEAR");
    co_await Seconds(1);
    Pop(3);
    SetCloseActive(false);
    co_await TapWait();
    co_await Closing(4, {0, 0});
}

// No line waits for a tap, so time alone drives it: 3.1 + 0.5 + 4 + 1 = 8.6 seconds to the map.
Routine ScreenComicStrip::ComicStripKelpmawPost() {
    co_await Opening({0, 0}, 3, 0.4f);
    OneShot("COMIC_VARROW_HORN");
    co_await Seconds(0.5);
    ShakePanel(3, 20);
    co_await Seconds(4);
    co_await Closing(4, {0, 0});
}
