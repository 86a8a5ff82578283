#pragma once
// The bubble over a player's picture that shows an emoji they sent.
#include "features/collections/chat_bubble_base.h"
#include "ui/loading/addressed_assets.h"

class Picture;
struct SocialEmoji;

class EmojiBubble : public ChatBubbleBase {
public:
    // Loads the emoji's picture; an emoji whose picture is not named keeps the picture shown before.
    void SetEmoji(const SocialEmoji* emoji);
    // The emoji's picture as a reference that lasts for the run, as the picture loader keeps track of them.
    static const AssetReference& PictureOf(const SocialEmoji& emoji);

    // --- Set by the layout ---
    Ref<Picture> _imgEmoji;

protected:
    const char* ShowSound() const override { return "GUI_CHAT_EMOJI"; }
    void OnDisable() override;
};
