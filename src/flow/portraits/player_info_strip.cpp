/*
 * Passes a player's name, portrait and banner to the widgets that show them. The name, avatar and
 * frame are kept in those widgets, while the banner id is kept here so that its picture can be
 * dropped on disable and loaded again on enable. The widgets are optional for the setters and
 * getters.
 */
#include "flow/portraits/player_info_strip.h"

#include "content/profile/controller_player_profile.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "social/shared/profile_pic.h"

// The label is the only store of the name, so without one the name reads as empty and setting it
// has no effect. The avatar and frame ids depend on the portrait in the same way.
std::string PlayerInfoStrip::_pName() const {
    return _txtName ? _txtName->Text() : std::string();
}

void PlayerInfoStrip::_pName(const std::string& name) {
    if (_txtName) _txtName->SetText(name);
}

std::string PlayerInfoStrip::_pAvatarID() const {
    return _profilePic ? _profilePic->_pAvatarID() : std::string();
}

void PlayerInfoStrip::_pAvatarID(const std::string& id) {
    if (_profilePic) _profilePic->_pAvatarID(id);
}

std::string PlayerInfoStrip::_pFrameID() const {
    return _profilePic ? _profilePic->_pFrameID() : std::string();
}

void PlayerInfoStrip::_pFrameID(const std::string& id) {
    if (_profilePic) _profilePic->_pFrameID(id);
}

void PlayerInfoStrip::_pBannerID(const std::string& id) {
    _bannerId = id;
    // An inactive strip only remembers the id; OnEnable loads the picture later.
    if (Object().IsActiveInHierarchy()) LoadBanner();
}

void PlayerInfoStrip::Configure(const std::string& avatarId, const std::string& frameId, const std::string& name,
                                const std::string& bannerId) {
    if (_profilePic) _profilePic->Configure(avatarId, frameId, "");
    _pName(name);
    _pBannerID(bannerId);
}

void PlayerInfoStrip::ConfigureFromPlayer() {
    Configure(ControllerPlayerProfile::_pPlayerAvatarID(), ControllerPlayerProfile::_pPlayerFrameID(),
              ControllerPlayerProfile::_pPlayerName(), ControllerPlayerProfile::_pPlayerBannerID());
}

void PlayerInfoStrip::UpdateProfilePicFromPlayer(bool doAnimate) {
    if (!_profilePic) return;
    _profilePic->ConfigureFromPlayer();
    if (doAnimate) _profilePic->DoUpdatedAnim();
}

void PlayerInfoStrip::UpdateBannerFromPlayer(bool doAnimate) {
    _pBannerID(ControllerPlayerProfile::_pPlayerBannerID());
    // The new banner is set either way; only the punch is skipped when no animation is wanted or
    // there is no picture.
    if (!doAnimate || !_imgBanner) return;
    SceneObject& banner = _imgBanner->Object();
    // Back to full size with older tweens stopped, so that quick repeated updates do not start
    // from a half-finished punch.
    banner.SetLocalScale(1);
    Tweens::Kill(banner);
    Tweens::PunchScale(banner, Vector3(0.15f), 0.5, 7, 1);
}

void PlayerInfoStrip::OnEnable() {
    if (_configureFromPlayerWhenEnabled) ConfigureFromPlayer();
    // Needed even when the strip is not configured from the player, since the id may have been set
    // while it was inactive and OnDisable has cleared the picture.
    LoadBanner();
}

void PlayerInfoStrip::OnDisable() {
    ClearCollectablePicture(_imgBanner);
}

void PlayerInfoStrip::LoadBanner() {
    LoadBannerPicture(_imgBanner, _bannerRef, _bannerId);
}
