#pragma once
// A player's strip: the name on the banner, with the portrait beside it. Friend lists, lobbies and the front end
// show one for each player; the banner is the strip's own, never the portrait's.
//
//     strip->Configure(friendAvatar, friendFrame, friendName, friendBanner);   // the name stays plain text
//     strip->UpdateProfilePicFromPlayer(true);                                 // after the player equips
#include "platform/scene/component.h"
#include "ui/loading/addressed_assets.h"

#include <string>

class Label;
class Picture;
class ProfilePic;

class PlayerInfoStrip : public Component {
public:
    ProfilePic* _profilePic = nullptr;
    Label* _txtName = nullptr;
    Picture* _imgBanner = nullptr;
    bool _configureFromPlayerWhenEnabled = false;

    std::string _pName() const;
    void _pName(const std::string& name);
    std::string _pAvatarID() const;
    void _pAvatarID(const std::string& id);
    std::string _pFrameID() const;
    void _pFrameID(const std::string& id);
    const std::string& _pBannerID() const { return _bannerId; }
    void _pBannerID(const std::string& id);

    void Configure(const std::string& avatarId, const std::string& frameId, const std::string& name,
                   const std::string& bannerId);
    void ConfigureFromPlayer();
    void UpdateProfilePicFromPlayer(bool doAnimate);
    void UpdateBannerFromPlayer(bool doAnimate);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadBanner();

    std::string _bannerId;
    AssetReference _bannerRef;
};
