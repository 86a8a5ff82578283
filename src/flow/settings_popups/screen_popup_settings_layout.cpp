// The settings popup's look: sand rows on a cream panel, sky sliders for the two volumes, a switch for vibration,
// a switch for reminders, the name in a white field, a coral leave button, three small sky buttons and the
// version at the foot.
#include "flow/settings_popups/screen_popup_settings.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"
#include "ui/widgets/name_entry_validator.h"

#include <functional>

namespace {

// Tells when the finger leaves a slider.
struct SliderRelease : Component, IPointerUpHandler {
    // May stay empty, in which case a release does nothing. BuildLayout sets it on both sliders,
    // so that a drag, which can report many values through _OnValueChanged, also has one clear
    // end.
    std::function<void()> released;
    void OnPointerUp(PointerEvent&) override {
        if (released) released();
    }
};

// The small buttons are cut from this width: (1040 - 2 * 40) / 3 = 320 each, and three of 320 with
// two gaps of 40 fill the 1040 again.
constexpr float kRowWidth = 1040;
// The small buttons at the foot of the rows, three abreast across a row's width with the gap that button rows keep.
constexpr float kSmallGap = 40, kSmallWidth = (kRowWidth - 2 * kSmallGap) / 3;

// Draws the icon and caption and returns the row's node, so that the caller can pin its own
// control to the right edge. The rows built below all keep the default height.
theme::Node Row(const theme::Node& parent, std::string_view name, std::string_view icon, const std::string& caption,
                float height = 150) {
    theme::RowParts row = theme::InfoRow(parent, name, icon, caption, "", kRowWidth);
    row.node.Size(kRowWidth, height);
    return row.node;
}

// A volume's track, far enough from the row's right edge that its knob, at full volume half beyond the track's
// end, ends where the switches below end.
Slider& VolumeSlider(const theme::Node& row, std::string_view name) {
    // At full volume the knob's centre is on the track's end, 95 from the row's edge, and half its
    // width of 110 goes beyond: 95 - 55 = 40, the inset at which the switches are pinned. A knob
    // of another width needs another offset here.
    auto track = row.Child(name).Pin({1, 0.5f}, {-95, 0}).Size(440, 56);
    theme::Slab(track, theme::kInkTone, {.radius = 28, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    // The clear picture is on the same object as the slider and the release component added later,
    // so a press on the track, and not just on the knob, can reach them.
    auto& hit = track.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto fill = track.Child("Fill");
    // Six off each side of 440 by 56 leaves 428 by 44. The fill's radius of 22 is half that
    // height, so its ends stay round, as the track's do with 28 for a height of 56.
    fill.Fill(6, 6, 6, 6);
    theme::Slab(fill, theme::kSky, {.radius = 22, .lip = 0, .outline = false, .gloss = true, .shadow = false});
    auto handle = track.Child("Handle").Size(110, 110);
    theme::Slab(handle, {theme::kWhite, theme::kSand}, {.radius = 55, .lip = 8});
    auto& slider = track.Object().AddComponent<Slider>();
    slider.SetFill(&fill.Rect());
    slider.SetHandle(&handle.Rect());
    return slider;
}

// A button over a node drawn by other parts: a clear picture takes the press.
::ProjectButton& PressArea(const theme::Node& node) {
    // Picture and button share the node's object, and the picture becomes the button's target
    // graphic. The caller still has to set the id and subscribe to the click.
    auto& hit = node.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& button = node.Object().AddComponent<::ProjectButton>();
    button.SetTargetGraphic(&hit);
    return button;
}

::ProjectButton& SmallButton(const theme::Node& parent, std::string_view name, std::string_view icon,
                             const std::string& text, std::string id) {
    // The width is that of the cell the caller makes for the button, and the height of 170 fits
    // inside the cell's 180.
    return theme::Button(parent, name, theme::kSky,
                         {.text = text,
                          .id = std::move(id),
                          .icon = std::string(icon),
                          .width = kSmallWidth,
                          .height = 170,
                          .textSize = 52,
                          .iconSize = 70});
}

}  // namespace

void ScreenPopupSettings::BuildLayout() {
    _isPopup = true;
    // Set before AddCanvas, which is passed this value.
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("Settings.Title"), .width = 1200, .height = 1740});
    // The height given above is only where the panel starts: this rect and _rectRows are kept so
    // that the panel can be fitted to the rows that show.
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "SETTINGS_CLOSE";
    // The device's back button goes to the close button, so both ways out run OnBtnClose.
    popup.close->_isDeviceBackButtonHandler = true;
    popup.close->_sound = ProjectButton::eSound::BACK;
    popup.close->_OnClick.Subscribe(this, &ScreenPopupSettings::OnBtnClose);

    auto column = popup.body.Column("Rows", {.spacing = 26, .align = Alignment::UpperCenter});
    column.Fill(0, 60, 0, 10);
    _rectRows = &column.Rect();

    auto music = Row(column, "Music", "noto/musical-note", Text("Settings.Music"));
    _sliderMusicVolume = &VolumeSlider(music, "Slider");
    _sliderMusicVolume->_OnValueChanged.Subscribe(this, &ScreenPopupSettings::OnSliderMusicChanged);
    _sliderMusicVolume->Object().AddComponent<SliderRelease>().released = [this] { OnSliderRelease(); };
    auto sfx = Row(column, "Sfx", "noto/speaker-high-volume", Text("Settings.Sfx"));
    _sliderSfxVolume = &VolumeSlider(sfx, "Slider");
    _sliderSfxVolume->_OnValueChanged.Subscribe(this, &ScreenPopupSettings::OnSliderSfxChanged);
    _sliderSfxVolume->Object().AddComponent<SliderRelease>().released = [this] { OnSliderRelease(); };

    auto vibration = Row(column, "Vibration", "noto/mobile-phone-with-arrow", Text("Settings.Vibration"));
    _rowVibration = &vibration.Object();
    // Positions inside the switch count from its centre, with its edges at -135 and 135. At
    // SWITCH_ON_X the knob, 120 wide, spans 5 to 125 and covers the Off label's box, 2 to 122,
    // leaving On to be read. At SWITCH_OFF_X it spans -130 to -10 and covers most of the On
    // label's box, -122 to -2. A change to the knob's width or a label's place has to hold at both
    // ends.
    auto toggle = vibration.Child("Switch").Pin({1, 0.5f}, {-40, 0}).Size(270, 110);
    theme::Slab(toggle, theme::kTeal, {.radius = 55, .lip = 6, .gloss = false, .shadow = false});
    auto& toggleButton = PressArea(toggle);
    toggleButton._id = "SETTINGS_VIBRATE";
    toggleButton._OnClick.Subscribe(this, &ScreenPopupSettings::OnBtnVibrate);
    // Off, an ink track over the teal one, as the reminders' switch below it has: a teal track said on whichever
    // label the knob left showing.
    auto offTrack = toggle.Child("OffTrack");
    // Made after the teal slab and before the labels and knob, because later children are drawn
    // over earlier ones. Made last, it would cover the words and the knob whenever it showed.
    offTrack.Fill();
    theme::Slab(offTrack, theme::kInkTone, {.radius = 55, .lip = 6, .gloss = false, .shadow = false});
    _goVibrationOffTrack = &offTrack.Object();
    _txtVibrateOn = &toggle.Label("On", Text("Settings.On"), theme::Title(48), {120, 80});
    theme::Node(_txtVibrateOn->Object()).At(-62, 4);
    _txtVibrateOff = &toggle.Label("Off", Text("Settings.Off"), theme::Title(48), {120, 80});
    theme::Node(_txtVibrateOff->Object()).At(62, 4);
    auto knob = toggle.Child("Knob").Size(120, 96);
    theme::Slab(knob, {theme::kWhite, theme::kSand}, {.radius = 48, .lip = 6});
    // This switch has a single knob for both states, so its rect is kept to be moved. The
    // reminders' switch has a fixed knob on each face instead.
    _rectTransVibration = &knob.Rect();

    auto notifications = Row(column, "Notifications", "noto/bell", Text("Settings.Notifications"));
    _rowNotifications = &notifications.Object();
    // A switch like vibration's: off, an ink track with the knob at the left; on, the teal face with the knob at
    // the right shows over it.
    auto box = notifications.Child("Switch").Pin({1, 0.5f}, {-40, 0}).Size(270, 110);
    theme::Slab(box, theme::kInkTone, {.radius = 55, .lip = 6, .gloss = false, .shadow = false});
    auto& boxButton = PressArea(box);
    boxButton._id = "SETTINGS_NOTIFICATIONS";
    boxButton._OnClick.Subscribe(this, &ScreenPopupSettings::OnBtnNotifications);
    // The off face's label and knob are children of the switch itself and stay in place in both
    // states; the on face is simply laid over them.
    theme::Node(box.Label("Off", Text("Settings.Off"), theme::Title(48), {120, 80}).Object()).At(62, 4);
    theme::Slab(box.Child("Knob").Size(120, 96).At(SWITCH_OFF_X, 0), {theme::kWhite, theme::kSand},
                {.radius = 48, .lip = 6});
    // Fills the switch and is made after the off label and knob, so it covers both while it is
    // active. Track, label and knob all hang from this one object, and showing or hiding it
    // changes the whole switch at once, with no slide.
    auto on = box.Child("On");
    on.Fill();
    theme::Slab(on, theme::kTeal, {.radius = 55, .lip = 6, .gloss = false, .shadow = false});
    theme::Node(on.Label("On", Text("Settings.On"), theme::Title(48), {120, 80}).Object()).At(-62, 4);
    theme::Slab(on.Child("Knob").Size(120, 96).At(SWITCH_ON_X, 0), {theme::kWhite, theme::kSand},
                {.radius = 48, .lip = 6});
    _tickBoxNotifications = &on.Object();

    auto name = Row(column, "Name", "noto/bust-in-silhouette", Text("Settings.Name"));
    _goPlayerName = &name.Object();
    auto field = name.Child("Field").Pin({1, 0.5f}, {-30, 0}).Size(560, 110);
    theme::Slab(field, {theme::kWhite, theme::kSand}, {.radius = 30, .lip = 6, .gloss = false, .shadow = false});
    auto& typed = field.Label("Text", "", theme::Strong(56, TextAlign::Center), {520, 90});
    typed.SetPlain(true);
    _txtPlayerNameText = &typed;
    auto& placeholder = field.Label("Placeholder", "", theme::Body(52, TextAlign::Center), {520, 90});
    auto caret = field.Child("Caret").Size(6, 70);
    auto& caretPicture = caret.Object().AddComponent<Picture>();
    caretPicture.SetColor(theme::kInk);
    // The field's object gets a clear picture to take the press. The text, placeholder and caret
    // are made before the TextField because its constructor is handed all three.
    field.Object().AddComponent<Picture>().SetColor(Color::Clear());
    _txtPlayerName = &field.Object().AddComponent<TextField>(&typed, &placeholder, &caretPicture);
    // A name has at most 12 characters, letters and digits only, which also bounds what the 520
    // wide text has to hold.
    _txtPlayerName->SetCharacterLimit(12);
    _txtPlayerName->SetContentType(TextField::Content::Alphanumeric);
    _playerNameValidator = &field.Object().AddComponent<NameEntryValidator>();
    // The root is the whole row, so what the validator animates takes in the icon and caption as
    // well as the field.
    _playerNameValidator->_animRoot = Ref<SceneObject>(&name.Object());

    auto leave = column.Child("LeaveGame").Size(kRowWidth, 190);
    // The reference is to the row around the button, so hiding it takes the button along and
    // leaves no empty row object showing.
    _rowLeaveGame = &leave.Object();
    auto& leaveButton = theme::Button(leave, "Button", theme::kCoral,
                                      {.text = Text("Settings.LeaveGame"),
                                       .id = "SETTINGS_LEAVE_GAME",
                                       .icon = "noto/door",
                                       .width = 760,
                                       .height = 180,
                                       .iconSize = 100});
    leaveButton._OnClick.Subscribe(this, &ScreenPopupSettings::OnBtnLeaveGame);
    auto leaveStory = column.Child("LeaveStory").Size(kRowWidth, 10);
    _rowLeaveStory = &leaveStory.Object();
    leaveStory.Object().SetActive(false);

    auto buttons = column.Row("Buttons", {.spacing = kSmallGap});
    // Each button below stands in a cell of its own, and the references point at the cells.
    // Credits, privacy and advanced settings can therefore be shown or hidden one by one.
    buttons.Size(kRowWidth, 190);
    auto credits = buttons.Child("Credits").Size(kSmallWidth, 180);
    _rowCredits = &credits.Object();
    SmallButton(credits, "Button", "noto/clapper-board", Text("Settings.Credits"), "SETTINGS_CREDITS")
        ._OnClick.Subscribe(this, &ScreenPopupSettings::OnBtnCredits);
    auto privacy = buttons.Child("Privacy").Size(kSmallWidth, 180);
    _rowPrivacy = &privacy.Object();
    SmallButton(privacy, "Button", "noto/shield", Text("Settings.Privacy"), "SETTINGS_PRIVACY")
        ._OnClick.Subscribe(this, &ScreenPopupSettings::OnBtnPrivacyPolicy);
    auto advanced = buttons.Child("Advanced").Size(kSmallWidth, 180);
    _rowAdvancedSettings = &advanced.Object();
    SmallButton(advanced, "Button", "noto/gear", Text("Settings.More"), "SETTINGS_ADVANCED")
        ._OnClick.Subscribe(this, &ScreenPopupSettings::OnBtnAdvancedSettings);

    // Hangs from the panel and not from the column of rows, so it is not one of the rows the panel
    // is measured by. Pinned to the bottom edge, it stays 50 above it at any panel height. Its two
    // labels of 70 fill the 140.
    auto foot = popup.panel.Column("Foot", {.spacing = 0});
    foot.Pin({0.5f, 0}, {0, 50}).Size(kRowWidth, 140);
    _txtVersion = &foot.Label("Version", "", theme::Body(48, TextAlign::Center), {kRowWidth, 70});
    _txtPlayerID = &foot.Label("PlayerID", "", theme::Body(48, TextAlign::Center), {kRowWidth, 70});
    _txtPlayerID->SetPlain(true);
    // The label's own object, so the ID can be hidden while the version above it stays.
    _goPlayerID = &_txtPlayerID->Object();
    _hideButton = &popup.panel.Child("Hide").Object();
    _hideButton->SetActive(false);
}
