#pragma once
// The game's colours and text styles. Every screen takes its look from here; a layout names a tone or a style and
// never a colour of its own.
#include "platform/base/math.h"
#include "platform/graphics/text_layout.h"

namespace theme {

// A slab's two colours: its face, and the darker lip beneath it.
struct Tone {
    Color face;
    Color lip;
};

inline constexpr Color kInk = Color::Bytes(0x1B, 0x2A, 0x49);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kSand = Color::Bytes(0xF3, 0xE3, 0xBF);
// Soft shadows beneath pictures, always at a low alpha.
inline constexpr Color kShadow = Color::Bytes(0, 0, 0);
// The pale gold glow round a chosen or charged control.
inline constexpr Color kGlow = Color(1, 0.9f, 0.3f);
// The veil behind a popup.
inline constexpr Color kVeil = Color::Bytes(0x1B, 0x2A, 0x49, 184);

inline constexpr Tone kCream{Color::Bytes(0xFF, 0xF8, 0xE7), Color::Bytes(0xE2, 0xCF, 0xA3)};
// The one action that moves the player on.
inline constexpr Tone kLeaf{Color::Bytes(0x58, 0xC9, 0x4B), Color::Bytes(0x37, 0x96, 0x2E)};
// Other actions.
inline constexpr Tone kSky{Color::Bytes(0x4D, 0xB8, 0xF5), Color::Bytes(0x2B, 0x88, 0xC4)};
// Close, pips, the current level.
inline constexpr Tone kCoral{Color::Bytes(0xFF, 0x6B, 0x5E), Color::Bytes(0xC9, 0x46, 0x3C)};
// Story, coins, stars.
inline constexpr Tone kSun{Color::Bytes(0xFF, 0xC6, 0x3A), Color::Bytes(0xD6, 0x95, 0x0F)};
// Titles, selection, Quibby.
inline constexpr Tone kTeal{Color::Bytes(0x17, 0xB5, 0xA8), Color::Bytes(0x0E, 0x84, 0x7B)};
inline constexpr Tone kInkTone{Color::Bytes(0x1B, 0x2A, 0x49), Color::Bytes(0x10, 0x1A, 0x2E)};

// No text is smaller than this.
inline constexpr float kSmallestText = 48;
// No touch target is smaller than this across.
inline constexpr float kSmallestTarget = 140;
// The width of every ink outline.
inline constexpr float kOutline = 10;

// ExtraBold, white with an ink outline: titles, numbers and buttons on colour.
TextStyle Title(float size = 110, TextAlign align = TextAlign::Center);
// ExtraBold in ink: numbers and headings on cream.
TextStyle Strong(float size = 64, TextAlign align = TextAlign::Left);
// SemiBold in ink: body text on cream.
TextStyle Body(float size = 56, TextAlign align = TextAlign::Left);

}  // namespace theme
