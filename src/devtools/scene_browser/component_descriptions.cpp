/*
 * Tells the component page which members to list for each component class, since C++ cannot
 * enumerate them itself. Each registration pairs a shown name with a pointer to a member: Field is
 * given stored members, Reads mostly getters. When the page opens a component, it asks
 * ComponentFields for the description of that object and makes its buttons from it. The
 * registrations therefore have to be made before a component is viewed; a class without one shows
 * only its general information.
 */
#include "devtools/scene_browser/component_descriptions.h"

#include "core/reflect/component_fields.h"
#include "flow/portraits/player_info_strip.h"
#include "flow/ui_data/player_coin_display.h"
#include "gameplay/panels/player_game_panel.h"
#include "platform/animation/clip.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/toggle.h"
#include "social/shared/profile_pic.h"
#include "ui/animatable/alpha_pulse.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_base.h"
#include "ui/text/text_animators.h"
#include "ui/widgets/horizontal_layout_group_curved.h"
#include "ui/widgets/name_entry_validator.h"
#include "ui/widgets/scale_pulse.h"
#include "ui/widgets/slow_spin.h"

namespace ComponentDescriptions {

namespace {

// Describes the platform's basic interface components. The quoted names are plain text to the
// compiler: renaming a getter breaks the build here, but a name left behind in the quotes does
// not, and the page would go on showing it.
void Widgets() {
    ComponentFields::Register<Picture>([](ComponentDescription<Picture>& type) {
        type.Reads("PictureName", &Picture::PictureName);
        type.Reads("Grey", &Picture::Grey);
        type.Reads("PreserveAspect", &Picture::PreserveAspect);
    });
    // The name becomes both the button's label and the end of the path: a Label on "/Table/Title"
    // opens as "/Table/Title/Label", and pressing "Text" leads to "/Table/Title/Label.Text".
    ComponentFields::Register<Label>([](ComponentDescription<Label>& type) { type.Reads("Text", &Label::Text); });
    ComponentFields::Register<Canvas>(
        [](ComponentDescription<Canvas>& type) { type.Reads("SortingOrder", &Canvas::SortingOrder); });
    ComponentFields::Register<CanvasGroup>([](ComponentDescription<CanvasGroup>& type) {
        type.Reads("Alpha", &CanvasGroup::Alpha);
        type.Reads("Interactable", &CanvasGroup::Interactable);
        type.Reads("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
    });
    ComponentFields::Register<Toggle>([](ComponentDescription<Toggle>& type) { type.Reads("IsOn", &Toggle::IsOn); });
    ComponentFields::Register<TextField>([](ComponentDescription<TextField>& type) {
        type.Reads("Text", &TextField::Text);
        type.Reads("CharacterLimit", &TextField::CharacterLimit);
        type.Reads("IsFocused", &TextField::IsFocused);
    });
    ComponentFields::Register<ClipPlayer>([](ComponentDescription<ClipPlayer>& type) {
        // The cast picks the const overload without arguments; the bare name of an overloaded
        // method would not tell the compiler which one to take.
        type.Reads("IsPlaying", static_cast<bool (ClipPlayer::*)() const>(&ClipPlayer::IsPlaying));
        type.Reads("Time", &ClipPlayer::Time);
    });
}

// Describes the reusable components built on top of the widgets. Taking the address of a stored
// member such as _speed needs access to it, so making one of them private stops this function from
// compiling.
void Kit() {
    // Stored settings and getters can be mixed in one description. The page finds a pressed member
    // again by its name, so a name may stand only once within a type.
    ComponentFields::Register<ProjectButton>([](ComponentDescription<ProjectButton>& type) {
        type.Field("_id", &ProjectButton::_id);
        type.Field("_sound", &ProjectButton::_sound);
        type.Field("_soundOverride", &ProjectButton::_soundOverride);
        type.Field("_doPunchScale", &ProjectButton::_doPunchScale);
        type.Field("_haptic", &ProjectButton::_haptic);
        type.Field("_requiresCoins", &ProjectButton::_requiresCoins);
        type.Field("_coinsPlacement", &ProjectButton::_coinsPlacement);
        type.Field("_coinsItemID", &ProjectButton::_coinsItemID);
        type.Field("_isDeviceBackButtonHandler", &ProjectButton::_isDeviceBackButtonHandler);
        type.Reads("_pInteractable", &ProjectButton::_pInteractable);
        type.Reads("_pNotificationCount", &ProjectButton::_pNotificationCount);
    });
    ComponentFields::Register<SlowSpin>([](ComponentDescription<SlowSpin>& type) {
        type.Reads("_pAngle", &SlowSpin::_pAngle);
        type.Reads("_pIsSlowingDown", &SlowSpin::_pIsSlowingDown);
        type.Reads("_pIsTappable", &SlowSpin::_pIsTappable);
    });
    ComponentFields::Register<AlphaPulse>([](ComponentDescription<AlphaPulse>& type) {
        type.Field("_speed", &AlphaPulse::_speed);
        type.Field("_amount", &AlphaPulse::_amount);
        type.Field("_mid", &AlphaPulse::_mid);
    });
    ComponentFields::Register<ScalePulse>([](ComponentDescription<ScalePulse>& type) {
        type.Field("_frequency", &ScalePulse::_frequency);
        type.Field("_phase", &ScalePulse::_phase);
        type.Reads("_pScaleFactor", &ScalePulse::_pScaleFactor);
    });
    // Only what is listed here can appear on the page, so a member added to the class needs a line
    // of its own to be seen.
    ComponentFields::Register<HorizontalLayoutGroupCurved>([](ComponentDescription<HorizontalLayoutGroupCurved>& type) {
        type.Field("_curveRadius", &HorizontalLayoutGroupCurved::_curveRadius);
    });
    ComponentFields::Register<TextAnimator_Animation>([](ComponentDescription<TextAnimator_Animation>& type) {
        type.Field("_stagger", &TextAnimator_Animation::_stagger);
        type.Field("_delay", &TextAnimator_Animation::_delay);
        type.Field("_staggerDirection", &TextAnimator_Animation::_staggerDirection);
        type.Field("_particleSystem", &TextAnimator_Animation::_particleSystem);
        type.Reads("_pAnimTime", &TextAnimator_Animation::_pAnimTime);
    });
    ComponentFields::Register<NameEntryValidator>([](ComponentDescription<NameEntryValidator>& type) {
        type.Reads("_pIsEditingText", &NameEntryValidator::_pIsEditingText);
        type.Reads("_pIsNameValid", &NameEntryValidator::_pIsNameValid);
    });
    // Every screen, popup and layer, whatever its own class.
    ComponentFields::RegisterBase<ScreenBase<>>([](ComponentDescription<ScreenBase<>>& type) {
        // The empty angle brackets select the template's default arguments, and the pointers have
        // to name that same instantiation as the registration does.
        type.Reads("_pIsShowing", &ScreenBase<>::_pIsShowing);
        type.Reads("_pIsTweening", &ScreenBase<>::_pIsTweening);
        type.Reads("_pIsLayer", &ScreenBase<>::_pIsLayer);
        type.Reads("_pIsLocation", &ScreenBase<>::_pIsLocation);
        type.Reads("_pIsShowPreviousScreenWhileTweeningIn", &ScreenBase<>::_pIsShowPreviousScreenWhileTweeningIn);
        type.Reads("_pIsUseSecondaryRootCanvas", &ScreenBase<>::_pIsUseSecondaryRootCanvas);
    });
}

// Describes the game's own portraits, coin display and player panel. The page skips names that its
// IsHiddenMember matches, for example one ending in "key"; a member added under such a name would
// get no button.
void Game() {
    ComponentFields::Register<ProfilePic>([](ComponentDescription<ProfilePic>& type) {
        type.Reads("_pAvatarID", &ProfilePic::_pAvatarID);
        type.Reads("_pFrameID", &ProfilePic::_pFrameID);
        type.Reads("_pBannerID", &ProfilePic::_pBannerID);
        type.Reads("_pShowFrameShadow", &ProfilePic::_pShowFrameShadow);
        type.Field("_configureFromPlayerWhenEnabled", &ProfilePic::_configureFromPlayerWhenEnabled);
        type.Field("_configureFromPlayer2WhenEnabled", &ProfilePic::_configureFromPlayer2WhenEnabled);
    });
    // Several names here also stand in ProfilePic's description. They do not clash, because a
    // member is looked up on the value of the one component being viewed.
    ComponentFields::Register<PlayerInfoStrip>([](ComponentDescription<PlayerInfoStrip>& type) {
        type.Reads("_pName", &PlayerInfoStrip::_pName);
        type.Reads("_pAvatarID", &PlayerInfoStrip::_pAvatarID);
        type.Reads("_pFrameID", &PlayerInfoStrip::_pFrameID);
        type.Reads("_pBannerID", &PlayerInfoStrip::_pBannerID);
        type.Field("_configureFromPlayerWhenEnabled", &PlayerInfoStrip::_configureFromPlayerWhenEnabled);
    });
    ComponentFields::Register<PlayerCoinDisplay>([](ComponentDescription<PlayerCoinDisplay>& type) {
        type.Reads("_pDisplayValue", &PlayerCoinDisplay::_pDisplayValue);
    });
    ComponentFields::Register<PlayerGamePanel>([](ComponentDescription<PlayerGamePanel>& type) {
        type.Reads("_pName", &PlayerGamePanel::_pName);
        type.Reads("_pScoreText", &PlayerGamePanel::_pScoreText);
        type.Reads("_pHealthShown", &PlayerGamePanel::_pHealthShown);
        type.Reads("_pRemotePlayerNumber", &PlayerGamePanel::_pRemotePlayerNumber);
    });
}

}  // namespace

// The three groups describe different types, so their order does not matter and a new type can go
// into whichever group fits. No record is kept of having run, so calling it once is up to the
// caller.
void Register() {
    Widgets();
    Kit();
    Game();
}

}  // namespace ComponentDescriptions
