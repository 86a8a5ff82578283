/*
 * Points the bubble's image at an emoji's sprite through a cached address reference, and lets go
 * of that sprite when the bubble is disabled.
 */
#include "multiplayer/chat/emoji_bubble.h"

#include "content/collections/collection_item.h"
#include "platform/widgets/picture.h"
#include "ui/loading/asset_address_loader.h"

#include <map>
#include <memory>
#include <string>

const AssetReference& EmojiBubble::PictureOf(const SocialEmoji& emoji) {
    static std::map<std::string, std::unique_ptr<AssetReference>> references;
    // The map holds each reference through a pointer, so an address handed out earlier stays good
    // as more emojis are added.
    std::unique_ptr<AssetReference>& reference = references[emoji._pSpriteAssetRef()];
    if (!reference) reference = std::make_unique<AssetReference>(EAssetReferenceKind::SPRITE, emoji._pSpriteAssetRef());
    return *reference;
}

void EmojiBubble::SetEmoji(const SocialEmoji* emoji) {
    if (!emoji) return;
    const AssetReference& reference = PictureOf(*emoji);
    if (!reference.RuntimeKeyIsValid()) return;
    AssetAddressLoader::SetAddressedSprite(_imgEmoji.Get(), &reference);
}

void EmojiBubble::OnDisable() {
    if (Picture* image = _imgEmoji.Get()) AssetAddressLoader::UnsetAddressedSprite(image);
}
