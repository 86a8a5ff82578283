// The medal popup's look: the medal at its tier on a cream panel under its name, what it still asks for on a sand
// card with the progress and the way there, and the button that shows it off on the profile.
#include "features/progress/medal_ui.h"
#include "features/progress/screen_popup_medal_info.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenPopupMedalInfo::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 20;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = " ", .width = 1200, .height = kHeight});
    _rectPopup = &popup.panel.Rect();
    _txtName = popup.title;
    popup.close->_id = "MEDALINFO_CLOSE";
    popup.close->_OnClick.Subscribe(*this, [this] { OnBtnClose(); });

    auto column = popup.body.Column("Lines", {.spacing = 36, .align = Alignment::UpperCenter});
    column.Fill(0, 240, 0, 30);
    auto medal = column.Child("Medal").Size(440, 440);
    _medalUI = &medal.Object().AddComponent<MedalUI>();
    _medalUI->_imgBackground = &medal.Picture("Background", "art/medals/tiers/bronze", 440);
    _medalUI->_imgIcon = &medal.Picture("Icon", "art/medals/matches", 200);
    auto padlock = medal.Child("Padlock").Pin({1, 0}, {-40, 40}).Size(130, 130);
    padlock.Picture("Picture", "noto/locked", 120);
    _medalUI->_padlock = &padlock.Object();

    // On ink, so that the deed's light cyan and pink numbers and names read as well as the rest.
    auto card = column.Child("ToUnlockOrUpgrade").Size(1040, 520);
    theme::Slab(card, theme::kInkTone, {.radius = 44, .lip = 8, .gloss = false, .shadow = false});
    _toUnlockOrUpgrade = &card.Object();
    auto lines = card.Column("Lines", {.spacing = 16});
    lines.Fill(30, 30, 30, 30);
    _txtHeading = &lines.Label("Heading", "", theme::Title(64), {960, 80});
    // A long deed takes a second line, clear of the card's sides, rather than shrinking to one.
    TextStyle requirementStyle = theme::Title(56);
    requirementStyle.wrap = true;
    _txtRequirement = &lines.Label("Requirement", "", requirementStyle, {720, 150});
    _txtProgress = &lines.Label("Progress", "", theme::Title(72), {400, 90});
    auto& cta = theme::Button(lines, "CallToAction", theme::kSky,
                              {.text = " ", .id = "MEDALINFO_GO", .width = 600, .height = 160, .textSize = 68});
    _txtCta = cta.Object().GetComponentInChildren<Label>(true);
    cta._OnClick.Subscribe(*this, [this] { OnBtnCallToAction(); });
    _btnCta = &cta;

    auto& equip = theme::Button(popup.body, "Equip", theme::kLeaf,
                                {.text = " ", .id = "MEDALINFO_EQUIP", .width = 620, .height = 200});
    theme::Node(equip.Object()).Pin({0.5f, 0}, {0, 10});
    _cgEquip = &equip.Object().AddComponent<CanvasGroup>();
    _txtEquip = equip.Object().GetComponentInChildren<Label>(true);
    equip._sound = ProjectButton::eSound::NONE;
    equip._OnClick.Subscribe(*this, [this] { OnBtnEquip(); });
    _btnEquip = &equip;
}
