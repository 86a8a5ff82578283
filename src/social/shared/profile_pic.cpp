/*
 * Turns collectable ids into pictures on a portrait's images. The setters store an id and load at
 * once only when the object is active, while OnEnable loads whatever is stored and OnDisable
 * releases the pictures but keeps the ids. Each load looks the id up in the game's collections,
 * falls back to the default item, and hands the asset loader a reference owned by the caller. An
 * image therefore has to be released before its reference is reassigned.
 */
#include "social/shared/profile_pic.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "core/extensions/extension_methods_scene.h"
#include "platform/animation/clip.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "ui/loading/asset_address_loader.h"
#include "ui/theme/node.h"

void LoadCollectablePicture(Picture* image, AssetReference& reference, const std::string& picture) {
    if (!image) return;
    // The loader keeps the reference while the image holds it: let the old picture go before it changes.
    AssetAddressLoader::UnsetAddressedSprite(image);
    reference = AssetReference(EAssetReferenceKind::SPRITE, picture);
    // The loader gets the reference's address, so the caller's object must stay in place for as
    // long as the image shows the picture.
    AssetAddressLoader::SetAddressedSprite(image, &reference, true, {}, false);
}

void ClearCollectablePicture(Picture* image) {
    if (image) AssetAddressLoader::UnsetAddressedSprite(image);
}

void LoadBannerPicture(Picture* image, AssetReference& reference, const std::string& bannerID) {
    const CollectionDatas* collections = GameData::_pCollections();
    // An empty id or absent collections return before anything is released, so the image keeps
    // what it already shows.
    if (bannerID.empty() || !collections) return;
    const Banner* banner = collections->GetBanner(bannerID, true);
    if (!banner && collections->_pBanners()) banner = collections->_pBanners()->_pDefaultItem();
    if (banner && !banner->_pSpriteAssetRef().empty())
        LoadCollectablePicture(image, reference, banner->_pSpriteAssetRef());
}

// Finds the pictures by child name, "Avatar" and "Inner". A child that is not there leaves its
// pointer null, and the loads skip it.
ProfilePic& AddProfilePic(const theme::Node& portrait, bool framed) {
    SceneObject& object = portrait.Object();
    auto& pic = object.AddComponent<ProfilePic>();
    if (SceneObject* face = object.FindChild("Avatar")) pic._imgAvatar = face->GetComponent<Picture>();
    if (SceneObject* inner = object.FindChild("Inner")) pic._imgAvatarBg = inner->GetComponent<Picture>();
    if (framed) {
        theme::Node frame = portrait.Child("Frame");
        // Negative insets push the frame 14 units beyond the portrait on each side.
        frame.Fill(-14, -14, -14, -14);
        auto& picture = frame.Object().AddComponent<Picture>();
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        pic._imgFrame = &picture;
    }
    return pic;
}

void ProfilePic::_pAvatarID(const std::string& id) {
    _avatarId = id;
    if (Object().IsActiveInHierarchy()) LoadAvatar();
}

void ProfilePic::_pFrameID(const std::string& id) {
    _frameId = id;
    if (Object().IsActiveInHierarchy()) LoadFrame();
}

void ProfilePic::_pBannerID(const std::string& id) {
    _bannerId = id;
    if (Object().IsActiveInHierarchy()) LoadBanner();
}

void ProfilePic::_pShowFrameShadow(bool show) {
    _showFrameShadow = show;
    UpdateFrameShadow();
}

void ProfilePic::Configure(const std::string& avatarId, const std::string& frameId, const std::string& bannerId) {
    _pAvatarID(avatarId);
    _pFrameID(frameId);
    _pBannerID(bannerId);
}

void ProfilePic::ConfigureFromPlayer() {
    Configure(ControllerPlayerProfile::_pPlayerAvatarID(), ControllerPlayerProfile::_pPlayerFrameID(),
              ControllerPlayerProfile::_pPlayerBannerID());
}

void ProfilePic::ConfigureFromPlayer2() {
    Configure(ControllerPlayerProfile::_pPlayer2AvatarID(), ControllerPlayerProfile::_pPlayer2FrameID(),
              ControllerPlayerProfile::_pPlayer2BannerID());
}

void ProfilePic::DoUpdatedAnim() {
    if (!_animation) {
        Log::Error("_animation is not assigned");
        return;
    }
    // The clip is looked up by name, so _animClip_Updated has to match a clip added to the player;
    // its default matches the one from AddUpdatedClip.
    ExtensionMethods::RewindAndPlay(*_animation, _animation->Find(_animClip_Updated));
}

void ProfilePic::AddUpdatedClip() {
    Clip pop{.name = kUpdatedClip, .length = 0.35f};
    // The scale swells from 1 to 1.18 at 0.12 s, dips to 0.95 at 0.24 s and is back at 1 at 0.35
    // s, the clip's full length, so the portrait ends at its normal size.
    pop.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.12f, 1.18f}, {0.24f, 0.95f}, {0.35f, 1}})});
    _animation = &Object().AddComponent<ClipPlayer>();
    _animation->AddClip(std::move(pop));
}

// Brings the shadow object in line with the flag from the start, whatever active state it was
// built with.
void ProfilePic::OnCreate() {
    UpdateFrameShadow();
}

void ProfilePic::OnEnable() {
    if (_configureFromPlayerWhenEnabled) ConfigureFromPlayer();
    // Runs second, so player 2's ids win when both flags are set.
    if (_configureFromPlayer2WhenEnabled) ConfigureFromPlayer2();
    // Needed even without either flag: ids set while the portrait was inactive were stored but not
    // loaded.
    LoadAvatar();
    LoadFrame();
    LoadBanner();
}

void ProfilePic::OnDisable() {
    // The avatar's background is left out because LoadAvatar sets it directly, not through the
    // asset loader.
    for (Picture* image : {_imgAvatar, _imgFrame, _imgFrameShadow, _imgBanner}) ClearCollectablePicture(image);
}

void ProfilePic::UpdateFrameShadow() {
    if (_imgFrameShadow && _imgFrameShadow->Object().IsActiveSelf() != _showFrameShadow)
        _imgFrameShadow->Object().SetActive(_showFrameShadow);
}

void ProfilePic::LoadAvatar() {
    const CollectionDatas* collections = GameData::_pCollections();
    if (_avatarId.empty() || !collections) return;
    const Avatar* avatar = collections->GetAvatar(_avatarId, true);
    if (!avatar && collections->_pAvatars()) avatar = collections->_pAvatars()->_pDefaultItem();
    if (!avatar) return;
    // An avatar without a sprite leaves the face as it was, yet its background is still applied
    // below.
    if (_imgAvatar && !avatar->_pSpriteAssetRef().empty())
        LoadCollectablePicture(_imgAvatar, _avatarRef, avatar->_pSpriteAssetRef());
    if (_imgAvatarBg) _imgAvatarBg->SetPicture(avatar->_pBackground());
}

void ProfilePic::LoadFrame() {
    const CollectionDatas* collections = GameData::_pCollections();
    if (_frameId.empty() || !collections) return;
    const Frame* frame = collections->GetFrame(_frameId, true);
    if (!frame && collections->_pFrames()) frame = collections->_pFrames()->_pDefaultItem();
    // Returning before the release keeps the present frame on show when there is nothing to
    // replace it.
    if (!frame || frame->_pSpriteAssetRef().empty()) return;
    // The frame and its shadow show one picture through one reference: both let the old one go before it changes.
    ClearCollectablePicture(_imgFrame);
    ClearCollectablePicture(_imgFrameShadow);
    _frameRef = AssetReference(EAssetReferenceKind::SPRITE, frame->_pSpriteAssetRef());
    // Calling LoadCollectablePicture for each image would not do here: the second call would
    // reassign _frameRef while the first image was still using it.
    for (Picture* image : {_imgFrame, _imgFrameShadow})
        if (image) AssetAddressLoader::SetAddressedSprite(image, &_frameRef, true, {}, false);
}

void ProfilePic::LoadBanner() {
    LoadBannerPicture(_imgBanner, _bannerRef, _bannerId);
}
