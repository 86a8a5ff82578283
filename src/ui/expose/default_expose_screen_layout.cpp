// The exposed-field screen's look: a tall cream panel titled with the screen's name, the rows in a scrolling list,
// each the member's path above a text box or a tick box.
#include "core/expose/expose_screen_entry_ui.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/toggle.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/expose/default_expose_screen.h"
#include "ui/lists/scrolling_pooled_list_base.h"
#include "ui/theme/palette.h"
#include "ui/theme/parts.h"

namespace {

constexpr const char* kRowTemplate = "ExposeScreenEntry";
constexpr float kRowWidth = 1120;
// Room for a member's path on two lines above its box, set close (the typeface's line is 1.6 of its size): a
// deep or long path wraps rather than shrinks.
constexpr float kNameLineSpacing = 0.85f;
constexpr float kNameHeight = 2 * 1.61f * kNameLineSpacing * theme::kSmallestText;
constexpr float kBoxHeight = 110;
constexpr float kRowHeight = 10 + kNameHeight + 4 + kBoxHeight + 16;
// Above the game's screens and popups: a developer's view.
constexpr int kSortingOrder = 900;

void RegisterRow() {
    if (Templates::Exists(kRowTemplate)) return;
    Templates::Register(kRowTemplate, [](SceneObject& root) {
        root.AddComponent<RectTransform>().Centre({kRowWidth, kRowHeight});
        auto& entry = root.AddComponent<ExposeScreenEntryUI>();
        theme::Node row(root);
        theme::Slab(row, {theme::kSand, theme::kSand},
                    {.radius = 36, .lip = 0, .outline = false, .gloss = false, .shadow = false});
        // The path stands just above its box, a long one on two lines.
        TextStyle nameStyle = theme::Strong(theme::kSmallestText, TextAlign::Left);
        nameStyle.verticalAlign = TextVerticalAlign::Bottom;
        nameStyle.lineSpacing = kNameLineSpacing;
        nameStyle.wrap = true;
        auto& name = row.Label("Name", "", nameStyle, {kRowWidth - 60, kNameHeight});
        // The rows stretch across the list: the name and the box stretch with them.
        theme::Node(name.Object()).Fill(30, kRowHeight - 10 - kNameHeight, 30, 10);
        name.SetPlain(true);
        entry._name = &name;

        // The value: a white box to type into, or a tick box for a yes or no.
        auto box = row.Child("Input").Fill(30, 16, 30, kRowHeight - 16 - kBoxHeight);
        theme::Slab(box, {theme::kWhite, theme::kSand}, {.radius = 28, .lip = 6, .gloss = false, .shadow = false});
        auto& typed = box.Label("Text", "", theme::Body(52, TextAlign::Left), {kRowWidth - 120, 90});
        typed.SetPlain(true);
        theme::Node(typed.Object()).Fill(26, 8, 26, 8);
        auto& placeholder = box.Label("Placeholder", "", theme::Body(52, TextAlign::Left), {kRowWidth - 120, 90});
        theme::Node(placeholder.Object()).Fill(26, 8, 26, 8);
        auto& caret = box.Child("Caret").Size(6, 70).Object().AddComponent<Picture>();
        caret.SetColor(theme::kInk);
        caret.Object().SetActive(false);
        box.Object().AddComponent<Picture>().SetColor(Color::Clear());
        entry._input = &box.Object().AddComponent<TextField>(&typed, &placeholder, &caret);

        auto tick = row.Child("Toggle").Pin({0, 0}, {30, 16}).Size(kBoxHeight, kBoxHeight);
        theme::Slab(tick, {theme::kWhite, theme::kSand}, {.radius = 28, .lip = 6, .gloss = false, .shadow = false});
        auto& hit = tick.Object().AddComponent<Picture>();
        hit.SetColor(Color::Clear());
        auto& check = tick.Picture("Check", "mingcute/check-fill", 80);
        check.SetColor(theme::kLeaf.face);
        check.SetRaycastTarget(false);
        auto& toggle = tick.Object().AddComponent<Toggle>();
        toggle.SetTargetGraphic(&hit);
        toggle.SetCheckGraphic(&check);
        entry._toggle = &toggle;
    });
}

}  // namespace

void DefaultExposeScreen::BuildLayout() {
    RegisterRow();
    Canvas& canvas = Object().AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kSortingOrder);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(
        root,
        {.title = ProjectLocalisationFacade::GetLocalisedText("ExposeScreen.Title"), .width = 1300, .height = 2300});
    popup.close->_id = "EXPOSE_CLOSE";
    popup.close->_isDeviceBackButtonHandler = true;
    popup.close->_OnClick.Subscribe(*this, [this] { OnClosePressed(); });

    auto tray = popup.body.Child("Rows");
    tray.Fill(40, 60, 40, 60);
    auto& list = tray.Object().AddComponent<VerticalScrollingPooledList>();
    list._owner = Ref<Tracked>(this);
    list._listElementUITemplate = kRowTemplate;
    list._listElementUIPoolSize = 10;
    list._listElementSpacing = 16;
    list._maskSoftness = 20;
    _list = &list;
}
