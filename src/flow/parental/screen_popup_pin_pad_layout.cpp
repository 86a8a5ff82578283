// The parental gate's look: a cream panel titled for grown-ups, Quibby beside the sum, the answer in a white well,
// and a pad of sky digits with a coral cross and a leaf tick.
#include "flow/parental/screen_popup_pin_pad.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

// Builds the gate popup's widget tree and keeps pointers to the parts that change later, such as
// the panel, the lines, the question, the answer and the tick. Presses come back through
// subscriptions: the close button, the coral cross and the leaf tick each have a method of their
// own, while the ten digits share OnBtnPinPad. The tree grows from root to popup to column, so a
// parent has to exist before its children are added.
void ScreenPopupPinPad::BuildLayout() {
    _isPopup = true;
    // Above the popups that ask for it (the kids settings) and the dialogues.
    _canvasUiScreenDepth = ScreenDepth::kLayer + 300;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup =
        theme::Popup(root, {.title = Text("PinPad.Title"), .width = 1160, .height = kAboveLines + kBelowLines});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "PINPAD_CLOSE";
    popup.close->_isDeviceBackButtonHandler = true;
    popup.close->_sound = ProjectButton::eSound::BACK;
    popup.close->_OnClick.Subscribe(this, &ScreenPopupPinPad::OnBtnClose);

    auto column = popup.body.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    column.Fill(0, 20, 0, kAboveLines - 150);
    _lines = &column.Object();
    _txtHeading = &column.Label("Heading", "", theme::Strong(60, TextAlign::Center), {1000, 150});
    // The heading starts empty and hidden, and only its pointer is kept, so it shows nothing until
    // it is given text and switched on.
    _txtHeading->Object().SetActive(false);
    auto ask = column.Row("Ask", {.spacing = 30});
    ask.Size(1000, 300);
    _imgQuibby = &ask.Picture("Quibby", _sprQuibbyHappy, 280);
    _imgQuibby->SetRaycastTarget(false);
    _txtQuestion = &ask.Label("Question", "", theme::Body(60, TextAlign::Left), {640, 260});

    auto well = column.Child("Answer").Size(520, 180);
    theme::Slab(well, {theme::kWhite, theme::kSand}, {.radius = 40, .lip = 8, .gloss = false, .shadow = false});
    _txtAnswer = &well.Label("Text", _dashes, theme::Strong(110, TextAlign::Center), {480, 160});
    _txtAnswer->SetColor(theme::kInk);

    auto pad = column.Column("Pad", {.spacing = 24});
    // Four rows of 200 and the three gaps of 24 between them make 872. Across, three keys of 220
    // and two gaps of 30 take 720 of the 760.
    pad.Size(760, 4 * 200 + 3 * 24);
    for (int row = 0; row < 4; ++row) {
        auto keys = pad.Row("Row" + std::to_string(row), {.spacing = 30});
        keys.Size(760, 200);
        // Inside this loop the name column means the key's number across, not the layout column
        // above, so new keys must hang on keys.
        for (int column = 0; column < 3; ++column) {
            // Keys count across and then down: row 0 holds 0 to 2 and row 3 holds 9 to 11, which
            // puts the cross, the zero and the tick on the bottom row.
            const int index = row * 3 + column;
            if (index == 9) {
                auto& cross = theme::Button(
                    keys, "Cross", theme::kCoral,
                    {.id = "PINPAD_CROSS", .icon = "mingcute/close-fill", .width = 220, .height = 190, .iconSize = 90});
                cross._OnClick.Subscribe(this, &ScreenPopupPinPad::OnBtnCross);
            } else if (index == 11) {
                auto& tick = theme::Button(
                    keys, "Tick", theme::kLeaf,
                    {.id = "PINPAD_TICK", .icon = "mingcute/check-fill", .width = 220, .height = 190, .iconSize = 90});
                tick._OnClick.Subscribe(this, &ScreenPopupPinPad::OnBtnTick);
                _btnTick = &tick;
            } else {
                // Index 0 gives digit 1 and index 8 gives digit 9; index 10, between cross and
                // tick, gives 0.
                const int digit = index == 10 ? 0 : index + 1;
                auto& key = theme::Button(keys, "Digit" + std::to_string(digit), theme::kSky,
                                          {.text = std::to_string(digit),
                                           .id = "PINPAD_" + std::to_string(digit),
                                           .width = 220,
                                           .height = 190,
                                           .textSize = 100});
                // The digit is captured by value, because the local is gone by the time the key is
                // pressed.
                key._OnClick.Subscribe(*this, [this, digit] { OnBtnPinPad(digit); });
            }
        }
    }
    FitPanel();
}
