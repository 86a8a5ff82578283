#pragma once
// The bubble over a player's picture that shows a phrase they sent, drawn in their chat style. The collection
// screens and the daily deals show it too, as a preview of a phrase or a style.
#include "features/collections/chat_bubble_base.h"
#include "platform/base/math.h"

#include <optional>
#include <string_view>

class Label;
class Picture;
struct SocialChatStyle;
struct SocialPhrase;
class TextAnimator_Animation;

// The words never stand under the style's icon: where the icon shows over the room the layout gave them, they take
// the whole room when they pass the icon by there, or else its part beside, above or below the icon where they read
// largest. They are placed again whenever the words or the style change.
class PhraseBubble : public ChatBubbleBase {
public:
    const SocialPhrase* _pPhrase() const { return _phrase; }
    // Also writes the phrase's words into the bubble.
    void _pPhrase(const SocialPhrase* phrase);
    void _pTextPhrase(std::string_view text);
    void SetStyle(const SocialChatStyle* style);
    // The room the words take in the bubble, its rectangle's lower left corner at 0, 0, for a bubble laid out again at
    // another size; the words are placed again in it. Up to `tallest` units tall (0: as tall as it is), the bubble and
    // the room grow upwards for words that would not read whole at a size that can be read, whenever they change.
    void SetWordsRoom(const Rect& room, float tallest = 0);

    // --- Set by the layout ---
    Ref<Picture> _imgBubbleFill, _imgBubbleStroke, _imgIcon, _imgIconStroke;
    Ref<Label> _txtTitle;
    // The title's letters pop one after another whenever the bubble shows or hides with its animation.
    Ref<TextAnimator_Animation> _titleTextAnimator;

protected:
    const char* ShowSound() const override { return "GUI_CHAT_PHRASE"; }
    void OnAnimatedShowing(bool showing) override;

private:
    void KeepWordsClearOfIcon();
    // The bubble back at the height it was laid out at, and as much taller as its words need, up to `_tallest`.
    void GrowForWords();

    const SocialPhrase* _phrase = nullptr;
    // The room the layout gave the words, in the bubble's own rectangle, taken when they are first placed.
    std::optional<Rect> _wordsRoom;
    // Where the layout gave the words their room and the bubble's height at the time, and how tall it may grow.
    std::optional<Rect> _baseRoom;
    float _baseHeight = 0, _tallest = 0;
};
