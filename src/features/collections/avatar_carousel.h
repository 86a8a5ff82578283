#pragma once
// A snapping carousel of avatars, read and set by avatar id: player set-up screens let the player choose a face
// with it. Each item shows its avatar on the avatar's background and comes into focus at the centre.
//
//     _carousel->SetAvatars(defaultAvatars);
//     _carousel->_pAvatarID("AV_FOX");
#include "ui/carousels/snappable_scroll_rect.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <string>
#include <vector>

class Picture;
struct Avatar;

class AvatarCarouselItem : public Focusable {
public:
    Picture* _imgAvatar = nullptr;
    Picture* _imgAvatarBg = nullptr;

    const std::string& _pAvatarID() const { return _avatarId; }
    void _pAvatarID(const std::string& id);
    void LoadAvatar();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _avatarId;
};

class AvatarCarousel : public SnappableScrollRect, public IOnRegisterScreen {
public:
    // Makes one item under the content; set by the layout.
    std::function<AvatarCarouselItem&()> _makeItem;

    void OnRegisterScreen() override {}
    void SetAvatars(const std::vector<const Avatar*>& avatars);
    // The centred avatar's id; empty without items.
    std::string _pAvatarID() const;
    // Centres the first avatar with the id, at once; an unknown id is logged and changes nothing.
    void _pAvatarID(const std::string& id);
    const std::vector<AvatarCarouselItem*>& _pAvatars() const { return _avatars; }

private:
    std::vector<AvatarCarouselItem*> _avatars;
};
