/*
 * Edits the second player's name and avatar in the field and the carousel, and writes them to the
 * profile on confirmation. The carousel is filled once, when the screens are registered; each
 * showing then loads the stored name and starts a routine that centres the stored avatar a frame
 * later. The back button is wired to the same confirm method, so leaving by either way passes the
 * name check first. Focus on the name field is polled in OnUpdate, and the remaining handlers play
 * sounds or step the carousel.
 */
#include "gameplay/local_setup/screen_player2_setup.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/avatar_carousel.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "platform/animation/clip.h"
#include "platform/base/random.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/ui_system.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/widgets/name_entry_validator.h"

#include <algorithm>

namespace {

// The carousel holds just the avatars owned by default, so a stored ID may be missing from it;
// ScrollToLook asks here before it tries to centre one.
bool Holds(const AvatarCarousel& carousel, const std::string& id) {
    for (const AvatarCarouselItem* item : carousel._pAvatars())
        if (item->_pAvatarID() == id) return true;
    return false;
}

}  // namespace

void ScreenPlayer2Setup::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenPlayer2Setup>::OnNewScreensRegistered();
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
    // The avatars every player owns from the start, in an order shuffled once a run.
    std::vector<const Avatar*> owned;
    if (const CollectionDatas* collections = GameData::_pCollections())
        owned = collections->_pAvatars()->_pItemsOwnedByDefault();
    // Each pass swaps the last unplaced slot with a random one among the first i, itself included,
    // which gives every order the same chance if Range is even. With 5 avatars the first pass
    // swaps slot 4 with one of 0 to 4, and the last swaps slot 1 with 0 or 1. Lists of none or one
    // skip the loop.
    for (size_t i = owned.size(); i > 1; --i)
        std::swap(owned[i - 1], owned[static_cast<size_t>(Random::Range(0, static_cast<int>(i)))]);
    if (AvatarCarousel* carousel = _avatars.Get()) carousel->SetAvatars(owned);
}

void ScreenPlayer2Setup::OnShowScreen() {
    ScreenBaseProject<ScreenPlayer2Setup>::OnShowScreen();
    Ref<ScreenPlayer2Setup> self(this);
    // The callback stays with the back button layer and may run later, so it holds a Ref and tests
    // it before use.
    if (auto* back = ScreenLayerBackButton::_pInstance())
        back->Configure([self] {
            if (self) self->OnBtnConfirm();
        });
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::YELLOW);
    if (TextField* field = _txtName.Get()) field->SetText(ControllerPlayerProfile::_pPlayer2Name());
    if (AvatarCarousel* carousel = _avatars.Get()) {
        carousel->UpdateItemSizeAndPadding();
        // A routine from an earlier showing may still be waiting for its frame; stopping it first
        // leaves one scroll per showing.
        StopRoutine(_scrollToLook);
        _scrollToLook = StartRoutine(ScrollToLook());
        // Arrows only where there is another face to go to.
        for (ProjectButton* arrow : {_btnAvatarPrevious.Get(), _btnAvatarNext.Get()})
            if (arrow) arrow->Object().SetActive(carousel->_pItemCount() > 1);
    }
    if (ClipPlayer* animation = _animation.Get()) {
        animation->Stop(true);
        animation->Play("Show");
    }
}

Routine ScreenPlayer2Setup::ScrollToLook() {
    // A second player who never chose keeps the carousel where it is.
    const std::string id = ControllerPlayerProfile::_pPlayer2AvatarID();
    if (id.empty()) co_return;
    // The carousel's content takes its size from the layout of the screen standing in the window, a frame on:
    // centred before that, the look would be pulled back to the first one.
    co_await NextFrame();
    // The carousel is fetched after the wait, not before it, so the pointer is current when used.
    // The ID is a local of the coroutine and survives the wait.
    AvatarCarousel* carousel = _avatars.Get();
    if (!carousel || !Holds(*carousel, id)) co_return;
    // Forces a layout pass now, so that the centring below works with final sizes.
    if (UiSystem::Exists()) UiSystem::Current().Layout();
    carousel->_pAvatarID(id);
}

void ScreenPlayer2Setup::OnUpdate() {
    ScreenBaseProject<ScreenPlayer2Setup>::OnUpdate();
    const bool focused = _txtName && _txtName->IsFocused();
    // Compares this frame's focus with the last one's, so the sound plays once when the field
    // gains focus: false, true, true calls OnNameSelect on the second frame alone.
    if (focused && !_nameWasFocused) OnNameSelect();
    _nameWasFocused = focused;
}

void ScreenPlayer2Setup::OnBtnConfirm() {
    // Presses during the screen's tween are ignored, so a second press while it is leaving does
    // not save and navigate back again.
    if (!_pIsShowing() || _pIsTweening()) return;
    NameEntryValidator* validator = _nameValidator.Get();
    TextField* field = _txtName.Get();
    // A missing validator or field counts as an invalid name: nothing is stored and the screen
    // stays open.
    if (!validator || !field || !validator->_pIsNameValid()) {
        if (validator) validator->DoInvalidAnim();
        return;
    }
    // Both values are stored before navigating back, because the set-up screen reads the name when
    // it shows and draws a random look if no avatar is stored. An empty avatar ID leaves the
    // earlier choice in place.
    ControllerPlayerProfile::_pPlayer2Name(field->Text());
    if (AvatarCarousel* carousel = _avatars.Get())
        if (const std::string id = carousel->_pAvatarID(); !id.empty()) ControllerPlayerProfile::_pPlayer2AvatarID(id);
    NavigateBack();
}

void ScreenPlayer2Setup::OnNameSelect() {
    SoundFacade::PlayOneShot("GUI_SWITCH");
}

void ScreenPlayer2Setup::OnNameChanged() {
    SoundFacade::PlayOneShot("GUI_CLICK");
}

void ScreenPlayer2Setup::OnAvatarIndexChanged() {
    SoundFacade::PlayOneShot("GUI_PLAYER_SETUP_AVATAR");
}

void ScreenPlayer2Setup::StepAvatar(int step) {
    AvatarCarousel* carousel = _avatars.Get();
    // An empty carousel must return here, as std::clamp below would otherwise get an upper bound
    // of -1 under a lower bound of 0, which is undefined.
    if (!carousel || carousel->_pItemCount() == 0) return;
    // The ends do not wrap: with 6 avatars, a step of 1 from index 5 gives 6, which is clamped
    // back to 5.
    const int target = std::clamp(carousel->_pIndex() + step, 0, carousel->_pItemCount() - 1);
    carousel->ScrollToIndex(target, Easing::EaseType::EaseOut);
}
