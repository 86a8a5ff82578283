#pragma once
// The second local player's name and face. The local game set-up opens it from its player 2 row; the name field
// and the carousel start from what was chosen last, and Done (or back) keeps a valid name with the centred avatar
// and returns to the set-up. An invalid name only shakes the field and stays.
//
//     ScreenFacade::Instance()->ShowScreen(ScreenPlayer2Setup::_pInstance(), false, true);
#include "platform/base/ref.h"
#include "platform/scene/routine.h"
#include "ui/screens/screen_base_project.h"

#include <string>

class AvatarCarousel;
class ClipPlayer;
class NameEntryValidator;
class ProjectButton;
class TextField;

class ScreenPlayer2Setup : public ScreenBaseProject<ScreenPlayer2Setup> {
public:
    void OnBtnConfirm();
    void OnNameSelect();
    void OnNameChanged();
    void OnAvatarIndexChanged();

    TextField* _pTxtName() const { return _txtName.Get(); }
    AvatarCarousel* _pAvatars() const { return _avatars.Get(); }

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    // Centres the neighbouring avatar, one step either way.
    void StepAvatar(int step);
    Routine ScrollToLook();

    // --- Set by the layout ---
    Ref<TextField> _txtName;
    Ref<NameEntryValidator> _nameValidator;
    Ref<AvatarCarousel> _avatars;
    Ref<ClipPlayer> _animation;
    Ref<ProjectButton> _btnConfirm, _btnAvatarPrevious, _btnAvatarNext;

    bool _nameWasFocused = false;
    RoutineHandle _scrollToLook;
};
