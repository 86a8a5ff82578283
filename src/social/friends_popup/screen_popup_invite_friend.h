#pragma once
// The add-friend popup: the player types a friend's player id (the name players exchange, "NAME#1234") and sends
// a friend request. What is typed shows upper-cased at once; a request that fails for any reason says so once and
// keeps the text for another try. An answer that comes after the popup closed is ignored.
#include "ui/screens/screen_base_project.h"

class Label;
class ProjectButton;
class TextField;

class ScreenPopupInviteFriend : public ScreenBaseProject<ScreenPopupInviteFriend> {
public:
    void BuildLayout();
    void OnBtnInvite();
    void OnBtnNo();
    void OnFriendIDTextChanged(const std::string& text);

    // The message of the last answer (success or failure).
    const std::string& _pLastMessage() const { return _lastMessage; }

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;

private:
    void Spin(bool on);
    void Answer(const std::string& heading, const std::string& message);

    TextField* _txtFriendID = nullptr;
    ProjectButton* _btnInvite = nullptr;
    SceneObject* _spinner = nullptr;
    Label* _txtInvite = nullptr;
    std::string _lastMessage;
    bool _writingBack = false;
};
