#pragma once
// A player's portrait: the avatar on its background, in its frame (with an optional shadow), and the banner, each
// picture loaded by the collectable's id. An id the collections lack shows that collection's default item. A
// portrait loads only while it is active: ids set while it is hidden load when it is next enabled, and its
// pictures are let go when it is disabled.
//
//     portrait->ConfigureFromPlayer();          // the local player's avatar, frame and banner
//     portrait->_pAvatarID("avatar_owl");       // at once when showing
//     portrait->DoUpdatedAnim();                // the little pop of a changed portrait
#include "platform/scene/component.h"
#include "ui/loading/addressed_assets.h"

#include <string>

class ClipPlayer;
class Picture;

class ProfilePic : public Component {
public:
    static constexpr const char* kUpdatedClip = "Updated";

    Picture* _imgAvatar = nullptr;
    Picture* _imgAvatarBg = nullptr;
    Picture* _imgFrame = nullptr;
    Picture* _imgFrameShadow = nullptr;
    Picture* _imgBanner = nullptr;
    ClipPlayer* _animation = nullptr;
    std::string _animClip_Updated = kUpdatedClip;
    bool _configureFromPlayerWhenEnabled = false;
    bool _configureFromPlayer2WhenEnabled = false;

    const std::string& _pAvatarID() const { return _avatarId; }
    void _pAvatarID(const std::string& id);
    const std::string& _pFrameID() const { return _frameId; }
    void _pFrameID(const std::string& id);
    const std::string& _pBannerID() const { return _bannerId; }
    void _pBannerID(const std::string& id);
    bool _pShowFrameShadow() const { return _showFrameShadow; }
    void _pShowFrameShadow(bool show);

    void Configure(const std::string& avatarId, const std::string& frameId, const std::string& bannerId);
    void ConfigureFromPlayer();
    void ConfigureFromPlayer2();
    void DoUpdatedAnim();
    // Gives the portrait a player with the standard pop on its own object.
    void AddUpdatedClip();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadAvatar();
    void LoadFrame();
    void LoadBanner();
    void UpdateFrameShadow();

    std::string _avatarId, _frameId, _bannerId;
    bool _showFrameShadow = false;
    AssetReference _avatarRef, _frameRef, _bannerRef;
};

namespace theme {
class Node;
}
// Puts a portrait widget on a theme portrait: its avatar, the avatar's background and, with `framed`, a frame
// around it that shows the player's equipped frame.
ProfilePic& AddProfilePic(const theme::Node& portrait, bool framed);

// Loads a collectable's picture into an image through the asset loader: it hides while loading and fades in, and
// the picture is let go when the image is cleared. The reference is the caller's, kept while the image shows it.
void LoadCollectablePicture(Picture* image, AssetReference& reference, const std::string& picture);
void ClearCollectablePicture(Picture* image);
// Loads the banner of this id into an image as above, or the collections' default banner where the id names none;
// an empty id loads nothing.
void LoadBannerPicture(Picture* image, AssetReference& reference, const std::string& bannerID);
