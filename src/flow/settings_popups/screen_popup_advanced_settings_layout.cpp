// The advanced and kids settings' looks: a column of wide sky buttons, and a tick-box row with a leaf confirm.
#include "flow/settings_popups/screen_popup_advanced_settings.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

::ProjectButton& Wide(const theme::Node& parent, std::string_view name, std::string_view icon, const std::string& text,
                      std::string id) {
    // Gives the five buttons one look. The height is the constant that SizeToButtons multiplies
    // by, so changing it there keeps the buttons and the panel in step.
    return theme::Button(parent, name, theme::kSky,
                         {.text = text,
                          .id = std::move(id),
                          .icon = std::string(icon),
                          .width = 860,
                          .height = ScreenPopupAdvancedSettings::kButtonHeight,
                          .textSize = 66,
                          .iconSize = 100});
}

// A template because the close button is bound to &Popup::OnBtnClose, so each popup that uses it
// must have a public OnBtnClose of its own type.
template <typename Popup>
theme::PopupParts Frame(Popup& screen, const std::string& title, const std::string& idPrefix, float height) {
    theme::Node root(screen.Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = title, .width = 1160, .height = height});
    // The prefix keeps the two close buttons' ids apart: "ADVANCED" gives "ADVANCED_CLOSE" and
    // "KIDS" gives "KIDS_CLOSE".
    popup.close->_id = idPrefix + "_CLOSE";
    popup.close->_isDeviceBackButtonHandler = true;
    popup.close->_sound = ProjectButton::eSound::BACK;
    popup.close->_OnClick.Subscribe(&screen, &Popup::OnBtnClose);
    return popup;
}

}  // namespace

void ScreenPopupAdvancedSettings::BuildLayout() {
    _isPopup = true;
    // The kids popup, which is opened from this one, takes the larger offset of 140, so the two do
    // not share a depth.
    _canvasUiScreenDepth = ScreenDepth::kLayer + 120;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    // As tall as the buttons that show, once it shows; the popup's body starts 150 below the panel's top and ends
    // 70 above its foot.
    auto popup = Frame(*this, Text("AdvancedSettings.Title"), "ADVANCED", 980);
    // SizeToButtons resizes the panel through this rect and does nothing without it. The 980 given
    // above is only a starting height, replaced on each show: 740 when just the parental and
    // redeem buttons are on.
    _rectPopup = &popup.panel.Rect();
    auto column = popup.body.Column("Buttons", {.spacing = kSpacing, .align = Alignment::UpperCenter});
    // The insets take off what the body already leaves free: 110 - 70 = 40 below and 210 - 150 =
    // 60 above. The column's edges then match the room that SizeToButtons reckons with; changing
    // the theme's body margins would mean changing the 70 and 150 here.
    column.Fill(0, kBelowButtons - 70, 0, kAboveButtons - 150);
    // All five buttons are built whether or not they will show; OnShowScreen switches them on and
    // off, so a player's changed status needs no new layout. The order of these calls is the order
    // down the column.
    _btnLanguage =
        &Wide(column, "Language", "noto/globe-with-meridians", Text("AdvancedSettings.Language"), "ADVANCED_LANGUAGE");
    _btnControls = &Wide(column, "Controls", "noto/video-game", Text("AdvancedSettings.Controls"), "ADVANCED_CONTROLS");
    _btnConnect = &Wide(column, "Connect", "noto/link", Text("AdvancedSettings.Connect"), "ADVANCED_CONNECT");
    _btnParentControl = &Wide(column, "ParentControl", "noto/family-man-woman-girl-boy",
                              Text("AdvancedSettings.ParentControl"), "ADVANCED_PARENT_CONTROL");
    _btnRedeemCode =
        &Wide(column, "RedeemCode", "noto/wrapped-gift", Text("AdvancedSettings.RedeemCode"), "ADVANCED_REDEEM_CODE");
    _btnLanguage->_OnClick.Subscribe(this, &ScreenPopupAdvancedSettings::OnBtnLanguage);
    _btnControls->_OnClick.Subscribe(this, &ScreenPopupAdvancedSettings::OnBtnControls);
    _btnConnect->_OnClick.Subscribe(this, &ScreenPopupAdvancedSettings::OnBtnConnect);
    _btnParentControl->_OnClick.Subscribe(this, &ScreenPopupAdvancedSettings::OnBtnParentControl);
    _btnRedeemCode->_OnClick.Subscribe(this, &ScreenPopupAdvancedSettings::OnBtnRedeemCode);
}

void ScreenPopupKidsSettings::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 140;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    // Confirm stands a little below the row, and the panel ends a little below Confirm.
    auto popup = Frame(*this, Text("KidsSettings.Title"), "KIDS", 1110);
    _rectPopup = &popup.panel.Rect();
    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    // The 260 left free at the foot makes room for Confirm, which is pinned to the panel itself
    // and so takes no part in the column's flow.
    column.Fill(0, 260, 0, 40);
    column.Picture("Family", "noto/family-man-woman-girl-boy", 300).SetRaycastTarget(false);
    theme::RowParts row =
        theme::InfoRow(column, "SocialMedia", "noto/link", Text("KidsSettings.AllowSocialMedia"), "", 1040);
    row.node.Size(1040, 170);
    // The box hangs from the middle of the row's right edge, moved 90 inwards. At 120 high it fits
    // the row's 170 with 50 to spare.
    auto box = row.node.Child("TickBox").Pin({1, 0.5f}, {-90, 0}).Size(120, 120);
    theme::Slab(box, {theme::kWhite, theme::kSand}, {.radius = 26, .lip = 6, .gloss = false});
    // A fully clear picture that serves as the button's target graphic, so the whole box answers a
    // tap whether or not the tick is showing.
    auto& hit = box.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& boxButton = box.Object().AddComponent<ProjectButton>();
    boxButton.SetTargetGraphic(&hit);
    boxButton._id = "KIDS_ALLOW_SOCIAL_MEDIA";
    boxButton._OnClick.Subscribe(this, &ScreenPopupKidsSettings::OnBtnAllowSocialMedia);
    auto& tick = box.Picture("Tick", "noto/check-mark-button", 96);
    // The tick lies over the clear picture, so it lets taps through to it.
    tick.SetRaycastTarget(false);
    // Despite the field's name this is the tick alone, not the box: ShowTick hides it and leaves
    // the empty box standing, ready to be tapped again.
    _tickBoxAllowSocialMedia = &tick.Object();
    auto& confirm = theme::Button(popup.panel, "Confirm", theme::kLeaf,
                                  {.text = Text("KidsSettings.Confirm"), .id = "KIDS_CONFIRM", .width = 620});
    // Measured from the middle of the panel's foot, so Confirm keeps its distance from the foot if
    // the panel's height is changed.
    theme::Node(confirm.Object()).Pin({0.5f, 0}, {0, 150});
    confirm._OnClick.Subscribe(this, &ScreenPopupKidsSettings::OnBtnConfirmChanges);
}
