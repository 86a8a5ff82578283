// The redeem popup's look: a gift over a white field for the code, a leaf redeem button that fades while the field
// is empty.
#include "flow/parental/screen_popup_redeem_code.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

// Builds the redeem popup and fills the three members its behaviour works through: the code field,
// the redeem button and the button's canvas group. The gift, the message and the field stack in a
// column in the popup's body, while the button is pinned to the panel itself, outside that column.
// The field's text, placeholder and caret are made first, because the TextField is constructed
// from pointers to them.
void ScreenPopupRedeemCode::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("RedemptionCode.Title"), .width = 1160, .height = 1400});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "REDEEM_CLOSE";
    // The device's back button counts as a press on this cross, so both ways out go through
    // OnBtnClose and its check that the popup is interactable.
    popup.close->_isDeviceBackButtonHandler = true;
    popup.close->_sound = ProjectButton::eSound::BACK;
    popup.close->_OnClick.Subscribe(this, &ScreenPopupRedeemCode::OnBtnClose);

    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 260, 0, 30);
    // The gift is only decoration, so it is taken out of raycasts and catches no presses.
    column.Picture("Gift", "noto/wrapped-gift", 340).SetRaycastTarget(false);
    column.Label("Message", Text("RedemptionCode.Message"), theme::Body(60, TextAlign::Center), {1000, 160});
    auto field = column.Child("Field").Size(980, 170);
    theme::Slab(field, {theme::kWhite, theme::kSand}, {.radius = 40, .lip = 8, .gloss = false, .shadow = false});
    auto& typed = field.Label("Text", "", theme::Strong(76, TextAlign::Center), {920, 140});
    typed.SetPlain(true);
    auto& placeholder =
        field.Label("Placeholder", Text("RedemptionCode.Placeholder"), theme::Body(60, TextAlign::Center), {920, 140});
    placeholder.SetColor(theme::kInk.WithAlpha(0.45f));
    auto caret = field.Child("Caret").Size(8, 100);
    auto& caretPicture = caret.Object().AddComponent<Picture>();
    caretPicture.SetColor(theme::kInk);
    // This picture is fully transparent: it gives the field's object a Picture without changing
    // the white slab's look.
    field.Object().AddComponent<Picture>().SetColor(Color::Clear());
    _txtCode = &field.Object().AddComponent<TextField>(&typed, &placeholder, &caretPicture);
    // A configured code longer than 24 characters, or one with signs other than letters and
    // digits, could not be typed here.
    _txtCode->SetCharacterLimit(24);
    _txtCode->SetContentType(TextField::Content::Alphanumeric);

    auto& redeem = theme::Button(popup.panel, "Redeem", theme::kLeaf,
                                 {.text = Text("RedemptionCode.Redeem"), .id = "REDEEM_REDEEM", .width = 620});
    theme::Node(redeem.Object()).Pin({0.5f, 0}, {0, 150});
    redeem._OnClick.Subscribe(this, &ScreenPopupRedeemCode::OnBtnRedeem);
    _btnRedeem = &redeem;
    // OnTxtCodeTextChanged sets this group's alpha to 0.5 for an empty field and 1 otherwise,
    // which fades the button with everything on it.
    _btnRedeemCanvasGroup = &redeem.Object().AddComponent<CanvasGroup>();
}
