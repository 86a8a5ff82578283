/*
 * Builds a carousel's items from a list of avatars and translates between the centred index and an
 * avatar's id. Each item keeps only the id and looks the avatar up again whenever it needs a
 * picture, so it can drop the face while hidden and restore it on enabling.
 */
#include "features/collections/avatar_carousel.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"

namespace {

// Gives null when the collections aren't there, so callers check the result.
const Avatar* FindAvatar(const std::string& id) {
    const CollectionDatas* collections = GameData::_pCollections();
    return collections ? collections->GetAvatar(id, false) : nullptr;
}

}  // namespace

// The id is stored before any early return, so LoadAvatar can use it later. A hidden item gets
// just its background here; its face waits for OnEnable.
void AvatarCarouselItem::_pAvatarID(const std::string& id) {
    _avatarId = id;
    if (!_imgAvatar) return;
    const Avatar* avatar = FindAvatar(id);
    if (!avatar) return;
    if (_imgAvatarBg && !avatar->_pBackground().empty()) _imgAvatarBg->SetPicture(avatar->_pBackground());
    if (Object().IsActiveInHierarchy()) LoadAvatar();
}

void AvatarCarouselItem::LoadAvatar() {
    if (!_imgAvatar) return;
    if (const Avatar* avatar = FindAvatar(_avatarId)) _imgAvatar->SetPicture(avatar->_pSpriteAssetRef());
}

void AvatarCarouselItem::OnEnable() {
    Focusable::OnEnable();
    LoadAvatar();
}

void AvatarCarouselItem::OnDisable() {
    // The picture goes while the item is hidden, and comes back when it shows.
    if (_imgAvatar) _imgAvatar->SetPicture("");
    Focusable::OnDisable();
}

void AvatarCarousel::SetAvatars(const std::vector<const Avatar*>& avatars) {
    for (AvatarCarouselItem* item : _avatars) {
        // Out of the count at once; gone at the frame's end.
        item->Object().SetActive(false);
        item->Object().Destroy();
    }
    _avatars.clear();
    if (!_makeItem) return;
    for (const Avatar* avatar : avatars) {
        // Null entries are skipped, so positions can differ from the input: in {A, null, B}, B
        // becomes item 1.
        if (!avatar) continue;
        AvatarCarouselItem& item = _makeItem();
        item._pAvatarID(avatar->_pId());
        // Switched on after the id is set, so that enabling the item finds an avatar to load.
        item.Object().SetActive(true);
        _avatars.push_back(&item);
    }
}

std::string AvatarCarousel::_pAvatarID() const {
    if (_avatars.empty()) return {};
    const int index = _pIndex();
    // The index comes from the scrolling base, so it is checked against the items before use.
    return index >= 0 && index < static_cast<int>(_avatars.size()) ? _avatars[static_cast<size_t>(index)]->_pAvatarID()
                                                                   : std::string();
}

void AvatarCarousel::_pAvatarID(const std::string& id) {
    for (size_t i = 0; i < _avatars.size(); ++i)
        if (_avatars[i]->_pAvatarID() == id) {
            _pIndex(static_cast<int>(i));
            return;
        }
    Log::Error("No avatar with ID {} found in this AvatarCarousel", id);
}
