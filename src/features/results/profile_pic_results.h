#pragma once
// A player's portrait on a results popup: the avatar in its frame, the name, the matches line, the stars and the
// finishing position. The popups fill it from a results line:
//
//     portrait->_pAvatarID(line._avatarID);
//     portrait->SetName(line._name);
//     portrait->SetMatchesAndWins(true, 5, false, false, 0);
//     portrait->SetStars(true, 2, true);     // three stars, the third dark
#include "platform/scene/component.h"

#include <string>
#include <vector>

class Label;
class Picture;
class SceneObject;

class ProfilePicResults : public Component {
public:
    // An id the collections lack shows the collection's default item.
    void _pAvatarID(const std::string& id);
    void _pFrameID(const std::string& id);
    const std::string& _pAvatarID() const { return _avatarID; }
    int _pPlayerNumber() const { return _playerNumber; }
    void _pPlayerNumber(int seat) { _playerNumber = seat; }

    void SetName(const std::string& name);
    void SetMatchesAndWins(bool showMatches, int matches, bool fullMatchString, bool showWins, int wins);
    void SetTotalWins(int wins);
    void ShowPosition(bool show);
    void SetStars(bool showStars, int numStars, bool isLevelStars);
    // While in use a portrait answers its player's chat; a local round's portrait has no bubbles, so nothing to do.
    virtual void StartUse() {}
    virtual void StopUse() {}

    // Set by the layout.
    Picture* _imgAvatar = nullptr;
    Picture* _imgAvatarBg = nullptr;
    Picture* _imgFrame = nullptr;
    Label* _txtName = nullptr;
    Label* _txtMatches = nullptr;
    SceneObject* _sceneObjectPosition = nullptr;
    SceneObject* _sceneObjectStars = nullptr;
    std::vector<Picture*> _imgStars;

private:
    std::string _avatarID, _frameID;
    int _playerNumber = 0;
};
