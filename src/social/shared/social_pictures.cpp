/*
 * Resolves an avatar id to a sprite path, trying the item, then the collection's default, then a
 * fixed picture, so the caller gets a usable path even before the collections exist.
 */
#include "social/shared/social_pictures.h"

#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"

std::string SocialPictures::Avatar(const std::string& avatarId) {
    const CollectionDatas* collections = GameData::_pCollections();
    const AvatarData* avatars = collections ? collections->_pAvatars() : nullptr;
    if (!avatars) return "art/quibby/idle";
    const CollectionItem* item = avatarId.empty() ? nullptr : avatars->GetItem(avatarId, false);
    if (!item) item = avatars->_pDefaultItem();
    return item && !item->_pSpriteAssetRef().empty() ? item->_pSpriteAssetRef() : "art/quibby/idle";
}
