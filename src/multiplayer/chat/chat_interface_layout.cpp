/*
 * Builds the chat's open button, its dock and panel, and the two tab pages, and wires their
 * presses to the interface. The item buttons are registered as templates first, because each page
 * makes one as the model for its tab's pool. The sizes given here also feed the running panel: the
 * frame height stored on the interface is added to the height of the rows whenever the panel is
 * fitted to a tab. Placement rests on pivots at the foot of the dock and the panel, which let both
 * be moved and resized from their lower edge.
 */
#include "multiplayer/chat/chat_interface.h"
#include "multiplayer/chat/chat_interface_tabs.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/theme/node.h"
#include "ui/theme/parts.h"

namespace {

// The height is only the panel's first one; fitting it to the selected tab replaces it, while the
// width stays.
constexpr float kPanelWidth = 1340, kPanelHeight = 780, kTabHeight = 150;
// Around a page's grid: the tabs above its sheet, the sheet's foot, and the grid's own margin.
constexpr float kSheetTop = kTabHeight + 50, kSheetFoot = 24, kGridMargin = 40;

// A sand tile that presses like every game button.
template <typename T>
T& Tile(SceneObject& root, Vector2 size) {
    theme::Node node(root);
    node.Size(size.x, size.y);
    theme::Slab(node, theme::kCream, {.radius = 40, .lip = 12, .shadow = false});
    // A clear picture on the root serves as the button's target graphic, so the pictures and words
    // added on top can leave presses alone.
    auto& hit = root.AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& button = root.AddComponent<T>();
    button.SetTargetGraphic(&hit);
    button._sound = ProjectButton::eSound::CLICK;
    return button;
}

// Each Build calls this, and the checks keep a template from being registered a second time.
void RegisterTemplates() {
    if (!Templates::Exists(ChatInterfaceEmojiButton::kTemplate))
        Templates::Register(ChatInterfaceEmojiButton::kTemplate, [](SceneObject& root) {
            root.AddComponent<RectTransform>();
            auto& button = Tile<ChatInterfaceEmojiButton>(root, {220, 220});
            theme::Node face = theme::Node(root).Child("Emoji");
            // Raised by 6, half of the tile's lip of 12.
            face.Size(160, 160).At(0, 6);
            auto& picture = face.Object().AddComponent<Picture>();
            picture.SetPreserveAspect(true);
            picture.SetRaycastTarget(false);
            button._imgEmoji = &picture;
        });
    if (!Templates::Exists(ChatInterfacePhraseButton::kTemplate))
        Templates::Register(ChatInterfacePhraseButton::kTemplate, [](SceneObject& root) {
            root.AddComponent<RectTransform>();
            auto& button = Tile<ChatInterfacePhraseButton>(root, {600, 150});
            TextStyle style = theme::Body(54, TextAlign::Center);
            style.verticalAlign = TextVerticalAlign::Middle;
            // A long phrase shrinks from size 54 down to 34 at the least to fit the 560 by 120
            // box.
            style.autoSize = true;
            style.minSize = 34;
            // Phrases are shown as plain text, with no markup read from them.
            style.rich = false;
            auto& text = theme::Node(root).Label("Text", "", style, {560, 120});
            text.GetComponent<RectTransform>()->SetAnchoredPosition({0, 6});
            text.SetRaycastTarget(false);
            button._txtPhrase = &text;
        });
}

// One page of the panel: its tab sticking out above at `tabX`, then the grid of item buttons, then the words for
// an empty list. The page drawn last covers the other.
template <typename TTab, typename TButton>
TTab& Page(const theme::Node& panel, const char* name, float tabX, const char* caption, const char* none, Vector2 cell,
           int columns) {
    theme::Node page = panel.Child(name);
    // Both pages fill the same body and lie on top of each other, so their order among its
    // children decides which one is seen.
    page.Fill();
    auto& tab = page.Object().AddComponent<TTab>();
    theme::Node tabNode = page.Child("Tab");
    tabNode.Pin({0.5f, 1}, {tabX, -30}).Size(420, kTabHeight);
    auto& tabButton = theme::Button(tabNode, "Button", theme::kSky,
                                    {.text = Text(caption), .width = 420, .height = kTabHeight, .textSize = 62});
    // SetTab dims the unselected tab's button through this group; without it the button would keep
    // full strength.
    tabButton.Object().AddComponent<CanvasGroup>();
    tab._btnTab = &tabButton;
    theme::Node sheet = page.Child("Sheet");
    // Inset by 24 at three edges and by 200 at the top, where the tab buttons stand.
    sheet.Fill(kSheetFoot, kSheetFoot, kSheetFoot, kSheetTop);
    theme::Slab(sheet, theme::kCream, {.radius = 64, .lip = 0});
    // The panel fits the selected page: the other page's rows stay within its own sheet, beneath this one.
    sheet.Object().AddComponent<RectClip>();
    theme::Node grid = sheet.Child("Grid");
    grid.Fill(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    auto& layout = grid.Object().AddComponent<GridLayoutGroup>();
    layout.SetCellSize(cell);
    layout.SetSpacing({30, 30});
    // SetTab's fitting reads this column count, the cell size and the spacing back from the grid
    // to work out the panel's height.
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
    layout.SetChildAlignment(Alignment::UpperCenter);
    // This one button is the model from which the tab creates its pool when the screen registers;
    // with no model the tab gets no pool and stays empty.
    if (SceneObject* model = Templates::Instantiate(TButton::kTemplate, &grid.Object()))
        tab._buttonTemplate = model->GetComponent<TButton>();
    TextStyle style = theme::Body(58, TextAlign::Center);
    style.verticalAlign = TextVerticalAlign::Middle;
    auto& empty = sheet.Label("NoneEquipped", Text(none), style, {1100, 300});
    // Hidden until the tab is filled and finds nothing put on.
    empty.Object().SetActive(false);
    tab._txtNoneEquipped = &empty;
    return tab;
}

}  // namespace

ChatInterface& ChatInterface::Build(const theme::Node& root, Vector2 buttonAt, const std::string& ids,
                                    float uprightLift) {
    RegisterTemplates();
    theme::Node node = root.Child("ChatInterface");
    node.Fill();
    auto& chat = node.Object().AddComponent<ChatInterface>();
    Canvas& canvas = node.Object().AddComponent<Canvas>();
    // Gives the chat a sorting order of its own, so it does not depend on where `root` stands in
    // its parent.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(48);

    theme::Node corner = node.Child("ChatCorner");
    corner.Pin({1, 0}, buttonAt).Size(190, 190);
    ProjectButton& show = theme::RoundButton(corner, "ChatShow", theme::kSun, "noto/speech-balloon", 180);
    show._id = ids + "_SHOW";
    show._OnClick.Subscribe(chat, [&chat] { chat.OnBtnShow(); });
    chat._btnShow = &show;

    // The panel rests below the dock's foot until it slides up; the dock reaches from there to past the window's
    // top and shows nothing below its foot.
    theme::Node dock = node.Child("Dock");
    dock.Pin({0.5f, 0}, {0, 0}).Size(0, 0);
    // Anchored to both lower corners with no extra width, the dock is as wide as the window node;
    // with its pivot at the foot, its 6000 of height reach upward only.
    dock.Rect().SetAnchors({0, 0}, {1, 0});
    dock.Rect().SetPivot({0.5f, 0});
    dock.Rect().SetSizeDelta({0, 6000});
    // A first position: ArrangeForWindow sets it to 0 or to the lift each time the screen shows
    // online.
    dock.Rect().SetAnchoredPosition({0, uprightLift});
    dock.Object().AddComponent<RectClip>();
    chat._transDock = &dock.Rect();
    chat._uprightLift = uprightLift;
    theme::Node panel = dock.Child("Panel");
    panel.Size(kPanelWidth, kPanelHeight);
    panel.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot at the foot, a change of height moves only the top edge, and y = 0 sets the
    // panel's foot exactly on the dock's.
    panel.Rect().SetPivot({0.5f, 0});
    panel.Rect().SetAnchoredPosition({0, PANEL_Y_HIDDEN});
    chat._transPanel = &panel.Rect();
    // 200 above the sheet, 24 below it and 40 of grid margin twice make 304. It must count
    // everything that Page puts above and below the grid, or the rows would not fit the sheet.
    chat._panelFrame = kSheetTop + kSheetFoot + 2 * kGridMargin;
    theme::Slab(panel, theme::kInkTone, {.radius = 72, .lip = 0, .gloss = false});
    theme::Node body = panel.Child("Body");
    body.Fill();
    // Made before the phrases, so the phrases page, which OnShowScreen selects, lies over this one
    // from the start.
    chat._tabEmojis = &Page<ChatInterfaceEmojisTab, ChatInterfaceEmojiButton>(body, "Emojis", 230, "ChatPanel.Emojis",
                                                                              "ChatPanel.NoEmojis", {220, 220}, 5);
    chat._tabPhrases = &Page<ChatInterfacePhrasesTab, ChatInterfacePhraseButton>(
        body, "Phrases", -230, "ChatPanel.Phrases", "ChatPanel.NoPhrases", {600, 150}, 2);
    // Subscribed only now, since Page creates the tab buttons.
    chat._tabEmojis->_btnTab->_OnClick.Subscribe(chat, [&chat] { chat.OnBtnEmojisTab(); });
    chat._tabPhrases->_btnTab->_OnClick.Subscribe(chat, [&chat] { chat.OnBtnPhrasesTab(); });
    chat._tabEmojis->_btnTab->_id = ids + "_TAB_EMOJIS";
    chat._tabPhrases->_btnTab->_id = ids + "_TAB_PHRASES";

    ProjectButton& hide = theme::RoundButton(body, "ChatHide", theme::kCoral, "mingcute/close-fill", 130);
    // Stays within the 200 units above the sheets, so a page that SetTab moves to the end of the
    // body's children does not cover it.
    theme::Node(hide.Object()).Pin({1, 1}, {-40, -40});
    hide._id = ids + "_HIDE";
    hide._sound = ProjectButton::eSound::BACK;
    hide._OnClick.Subscribe(chat, [&chat] { chat.OnBtnHide(); });
    return chat;
}
