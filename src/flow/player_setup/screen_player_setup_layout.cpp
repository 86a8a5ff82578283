// The player setup's look: the title at the top, then three cream panels — the name, the avatar with arrows either
// side, and play.
#include "flow/player_setup/screen_player_setup.h"
#include "flow/player_setup/setup_parts.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"
#include "ui/widgets/name_entry_validator.h"

// Builds the setup screen's widgets and stores the pointers that Entry, ShowAvatar and AnimateOut
// move or change. Each sliding panel is kept as its RectTransform, and the places given here are
// the ones the slides have to return to. The name field brings its own validator, which later
// decides when the avatar and play panels come in. Buttons are wired as they are made, and the
// play button gets a looping pulse clip that is added here but not started.
void ScreenPlayerSetup::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // Where the loading screen's logo flies to.
    auto logo = root.Child("Logo").At(0, 1080).Size(1240, 430);
    logo.Object().AddComponent<Picture>("art/logo").SetPreserveAspect(true);
    // Draws the 1240 by 430 logo at 992 by 344. _pLogoRest counts on half of that height, 172, so
    // a new size or scale has to be matched there.
    logo.Object().SetLocalScale(0.8f);
    _transLogo = &logo.Rect();

    auto name = SetupParts::Panel(root, "Name", 520, 420, Text("PlayerSetup.NameHeading"));
    _transName = &name.Rect();
    SetupParts::NameField field =
        SetupParts::BuildNameField(name, Text("PlayerSetup.NamePlaceholder"), SetupParts::kNameCharacterLimit);
    _txtName = field.field;
    _txtName->_OnValueChanged.Subscribe(*this, [this](const std::string&) { OnNameChanged(); });
    _nameValidator = field.validator;
    _nameValidator->_animRoot = Ref<SceneObject>(&name.Object());

    auto avatar = SetupParts::Panel(root, "Avatar", -260, 700, Text("PlayerSetup.AvatarHeading"));
    _transAvatar = &avatar.Rect();
    // ShowAvatar looks under this object for a child named "Avatar" and swaps its picture, so the
    // fox is only a starting picture.
    _avatarPortrait = &theme::Portrait(avatar, "Portrait", "noto/fox", 400, true).At(0, -60).Object();
    _btnAvatarPrevious = &theme::RoundButton(avatar, "Previous", theme::kSky, "mingcute/left-fill", 170);
    theme::Node(_btnAvatarPrevious->Object()).At(-420, -60);
    _btnAvatarPrevious->_id = "SETUP_AVATAR_PREVIOUS";
    _btnAvatarNext = &theme::RoundButton(avatar, "Next", theme::kSky, "mingcute/right-fill", 170);
    theme::Node(_btnAvatarNext->Object()).At(420, -60);
    _btnAvatarNext->_id = "SETUP_AVATAR_NEXT";
    // The arrows may ask for -1 or for one past the last avatar; ShowAvatar wraps both, so no
    // check is needed here.
    _btnAvatarPrevious->_OnClick.Subscribe(*this, [this] { ShowAvatar(_avatarIndex - 1, true); });
    _btnAvatarNext->_OnClick.Subscribe(*this, [this] { ShowAvatar(_avatarIndex + 1, true); });

    // The age panel exists, hidden, while the age step is skipped.
    auto age = SetupParts::Panel(root, "Age", -260, 700, "");
    _transAge = &age.Rect();
    age.Object().SetActive(false);

    auto play = root.Child("PlayPlace").At(0, -960).Size(900, 260).Child("Play").Size(900, 260);
    // The outer PlayPlace stays at -960 and only the inner node slides. That is why Entry can
    // bring it to y 0 and have it land in the right place.
    _transPlay = &play.Rect();
    _btnPlay = &theme::Button(
        play, "PlayButton", theme::kLeaf,
        {.text = Text("PlayerSetup.Play"), .id = "SETUP_PLAY", .width = 760, .height = 240, .textSize = 110});
    _btnPlay->_OnClick.Subscribe(this, &ScreenPlayerSetup::OnBtnPlay);
    Clip pulse{.name = "Pulse", .length = 1.2f, .loop = true};
    // Grows to 1.08 at 0.3 seconds, is back at 1 by 0.6 and rests until 1.2. Ending at the
    // starting value keeps the loop free of a jump.
    pulse.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.3f, 1.08f}, {0.6f, 1}, {1.2f, 1}})});
    // The player sits on the button, not on the sliding node, so the pulse's scale and the panel's
    // movement never touch the same transform.
    _animPlayButton = &_btnPlay->Object().AddComponent<ClipPlayer>();
    _animPlayButton->AddClip(pulse);
}
