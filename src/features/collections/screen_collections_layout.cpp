// The collections' look: a title ribbon under the info strip, the main page's big buttons with their counts, and
// each kind's page: a header with the way back, the grid of item cards, and for emojis and phrases the row of
// equipped slots along the bottom.
#include "content/collections/collection_item.h"
#include "features/collections/collection_button.h"
#include "features/collections/collection_item_button.h"
#include "features/collections/collection_panel_category.h"
#include "features/collections/collection_panels.h"
#include "features/collections/deck_symbols_panel.h"
#include "features/collections/equip_panel.h"
#include "features/collections/screen_collections.h"
#include "features/shop/shop_layout_parts.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/background_props.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/project_layout_groups.h"
#include "ui/panels/panel_header.h"
#include "ui/panels/panel_manager.h"
#include "ui/theme/parts.h"

namespace {

using ePanelId = ScreenCollections::ePanelId;

// The page buttons' handlers, by the page they open.
void Press(CollectionPanel_Main& panel, ePanelId id) {
    // A page with no button on this panel falls to the default and does nothing.
    switch (id) {
        case ePanelId::AVATARS: panel.OnBtnAvatars(); break;
        case ePanelId::FRAMES: panel.OnBtnFrames(); break;
        case ePanelId::BANNERS: panel.OnBtnBanners(); break;
        case ePanelId::SOCIAL: panel.OnBtnSocial(); break;
        case ePanelId::DECKS: panel.OnBtnDecks(); break;
        case ePanelId::MEDALS: panel.OnBtnMedals(); break;
        default: break;
    }
}

void Press(CollectionPanel_Social& panel, ePanelId id) {
    switch (id) {
        case ePanelId::EMOJIS: panel.OnBtnEmojis(); break;
        case ePanelId::PHRASES: panel.OnBtnPhrases(); break;
        case ePanelId::CHAT_STYLE: panel.OnBtnChatStyle(); break;
        case ePanelId::FX: panel.OnBtnFX(); break;
        default: break;
    }
}

theme::Node PageArea(const theme::Node& parent, std::string_view name) {
    auto page = parent.Child(name);
    // Leaves 60 at the sides, 330 at the bottom and 520 at the top, the same for each page, so
    // that pages change in one place under the title.
    page.Fill(60, 330, 60, 520);
    return page;
}

void Header(Panel& panel, const theme::Node& page, const std::string& title, float height = 160) {
    // The id of the way back is made from the panel's own id, so the panel component must be on
    // the page before its header is built.
    ShopLayout::PageHeader(page, title, "COLLECTIONS_BACK_" + panel._pId(), 20, height);
}

// A big button of the main and social pages: an icon, the caption and, for kinds, the count owned.
ProjectButton& BigButton(const theme::Node& parent, std::string_view name, theme::Tone tone, std::string_view icon,
                         const std::string& caption, std::string id, std::vector<eCollectionType> types) {
    auto node = parent.Child(name);
    node.Size(560, 420);
    theme::Slab(node, tone, {.radius = 52, .lip = 20});
    // Draws nothing, but covers the whole node. The icon and the caption are taken out of ray
    // tests below, so a press on them goes to the button behind.
    node.Object().AddComponent<Picture>().SetColor(Color::Clear());
    ProjectButton* button = nullptr;
    // Without types there is nothing to count, and a plain button is made. With them it is a
    // `CollectionButton`, which the cast further down recognises to add the count and the pip.
    if (types.empty()) {
        button = &node.Object().AddComponent<ProjectButton>();
    } else {
        auto& collection = node.Object().AddComponent<CollectionButton>();
        collection._collectionTypes = std::move(types);
        button = &collection;
    }
    button->_id = std::move(id);
    node.Child("Icon")
        .Pin({0.5f, 1}, {0, -40})
        .Size(220, 220)
        .Object()
        .AddComponent<Picture>(std::string(icon))
        .SetRaycastTarget(false);
    auto& label = node.Label("Caption", caption, theme::Title(76), {520, 100});
    theme::Node(label.Object()).Pin({0.5f, 0}, {0, 90});
    label.SetRaycastTarget(false);
    if (auto* collection = dynamic_cast<CollectionButton*>(button)) {
        auto count = node.Child("Count").Pin({0.5f, 0}, {0, 24}).Size(220, 70);
        theme::Slab(count, theme::kInkTone, {.radius = 34, .lip = 0, .gloss = false, .shadow = false});
        collection->_txtNumOwned = &count.Label("Text", "0/0", theme::Title(52), {200, 64});
        AddPip(*collection, {1, 1}, {-30, -30});
    }
    return *button;
}

theme::Node Grid(const theme::Node& page, float top) {
    // The cell is the same 560 by 420 that `BigButton` gives its node; change both together.
    return ShopLayout::ButtonGrid(page, top, {560, 420});
}

// A scroll view whose content stacks its categories one under another.
theme::Node ScrollColumn(const theme::Node& parent, std::string_view name) {
    theme::Node content = ShopLayout::ScrollContent(parent, name);
    auto& column = content.Object().AddComponent<VerticalLayoutGroup>();
    // The column sets its children's width and height. It stretches them across but not down, so
    // each category keeps the height it needs and the next one starts right under it.
    column.SetControlChildSize(true, true);
    column.SetChildForceExpand(true, false);
    column.SetPadding({.top = 10, .bottom = 130});
    return content;
}

// An item page: its header, and its one category inside a scroll view.
template <typename T>
T& ItemPage(const theme::Node& pages, std::string_view name, const std::string& title, float bottom,
            eCollectionType type) {
    // `bottom` is the room kept free under the items for a tray of equipped slots, 0 on pages that
    // have none. The top inset of 200 keeps the items below the page's header.
    auto page = PageArea(pages, name);
    auto& panel = page.Object().AddComponent<T>();
    Header(panel, page, title);
    auto area = page.Child("Items");
    area.Fill(0, bottom, 0, 200);
    theme::Node content = ScrollColumn(area, "Scroll");
    auto& category = CollectionPanelCategory::Build(content, *content.Object().Parent()->GetComponent<RectTransform>(),
                                                    {400, 520}, 3, "COLLECTIONS_" + panel._pId());
    theme::Node grid(category._buttonsLayoutGroup->Object());
    grid.Object().AddComponent<BackgroundClearArea>();
    const std::string prefix = "COLLECTION_ITEM_";
    // The function is kept and called after this one has returned, so it holds its own copies of
    // the grid node, the prefix and the type. A reference to any of them would dangle.
    category._makeButton = [grid, prefix, type](const CollectionItem& item) -> CollectionItemButton& {
        return MakeCollectionItemButton(grid, prefix + item._pId(), false, type);
    };
    panel._categoryTemplate = &category;
    return panel;
}

// The slots of the equipped emojis or phrases, along the bottom of their page: each holds its item with the button
// that takes it off clear of it. Emojis stand in one row, each over its button. A phrase's bubble needs room for its
// words at a size that reads, and its style's icon stands out over its corner: three of them with their buttons beside
// them would touch in a row as wide as the narrowest phone's, so the phrases stand in three rows of two.
constexpr float kEquipEmojisHeight = 460;
// Less than the 300 square given to the phrase's picture: the square may stand out of the slot
// above and below, as the bubble drawn in it does not fill its height.
constexpr float kPhraseSlotHeight = 244;
// The title's band above the slots, and a margin below them.
constexpr float kEquipTitleRoom = 95, kEquipFootRoom = 20;
constexpr float kEquipSpacing = 14;
// Comes to 732 for the slots, 28 between them, 95 for the title and 20 below, 875 in all. The
// three rows are fixed here, while `EquipRow` works its rows out from the number of slots, so more
// than six phrase slots need a change here too.
constexpr float kEquipPhrasesHeight = 3 * kPhraseSlotHeight + 2 * kEquipSpacing + kEquipTitleRoom + kEquipFootRoom;

// Builds a tray as nested nodes: a holder with a fixed place, a sliding body inside it, and the
// slots in the body. The slots are laid out by hand around the middle of their area, without a
// layout group.
EquipPanel& EquipRow(const theme::Node& page, EquipPanel::eCollection collection, int slots) {
    const bool phrases = collection == EquipPanel::eCollection::PHRASES;
    const float trayWidth = phrases ? 1400 : 1320;
    const float height = phrases ? kEquipPhrasesHeight : kEquipEmojisHeight;
    // `BuildLayout` looks this node up by its name to pair it with the page's items, so the name
    // must stay the same in both places.
    auto holder = page.Child("Equipped").Pin({0.5f, 0}, {0, 0}).Size(trayWidth, height);
    holder.Object().AddComponent<BackgroundClearArea>();
    // The body is a node of its own because two things move the tray: `PlaceEquipTrays` pins the
    // holder, and the panel's animation gets this child as its root. On one node they would
    // overwrite each other's position.
    auto slide = holder.Child("Slide").Fill();
    theme::Slab(slide, theme::kCream, {.radius = 56, .lip = 18});
    auto& panel = holder.Object().AddComponent<EquipPanel>();
    panel._collection = collection;
    panel._animRoot = &slide.Rect();
    // Measured from the tray's middle, so the title stays 52 below the top edge at either height:
    // 385.5 up for phrases, 178 for emojis.
    slide.Label("Title", Text("Collections.Equipped"), theme::Strong(56, TextAlign::Center), {1200, 70})
        .Rect()
        .SetAnchoredPosition({0, height / 2 - 52});
    const int columns = phrases ? 2 : slots;
    // Rounds up, so a last row that is only partly filled still counts: six slots in two columns
    // give (6 + 1) / 2 = 3 rows, five in five columns give 9 / 5 = 1.
    const int rows = (slots + columns - 1) / columns;
    const float margin = phrases ? 20 : 40;
    // Phrase slots come out (1400 - 40 - 14) / 2 = 673 wide, emoji slots (1320 - 80 - 56) / 5 =
    // 236.8.
    const Vector2 slot{
        (trayWidth - margin * 2 - kEquipSpacing * static_cast<float>(columns - 1)) / static_cast<float>(columns),
        phrases ? kPhraseSlotHeight : 320.0f};
    auto area = slide.Child("Slots").Size(trayWidth - margin * 2, slot.y * rows + kEquipSpacing * (rows - 1));
    // For phrases the shift of -37.5 centres the slots between the title's band and the foot: 875
    // - 95 - 20 leaves 760, just the height of three rows with their gaps. For emojis, 320 tall in
    // a tray of 460, -45 leaves 115 above and 25 below.
    area.Rect().SetAnchoredPosition({0, phrases ? (kEquipFootRoom - kEquipTitleRoom) / 2 : -45});
    // The picture's place: a square, as the item's visual is drawn in one.
    constexpr float kEmoji = 140, kPhrase = 300, kRemove = 140;
    // A phrase's bubble with its icon, which stands out over its left corner by less than a seventh of its width, and
    // the button beside it stand together in the middle of the slot, a little apart; its top and its tail's tip stand
    // about as far above and below the slot's middle, both inside the slot.
    constexpr float kPhraseIcon = kPhrase * 0.14f, kPhraseGap = 40;
    // What is left of the slot's width, shared between its two sides: (673 - 42 - 300 - 40 - 140)
    // / 2 = 75.5. A wider bubble or button eats into this first, and a negative value would push
    // them over the slot's edges.
    const float phraseMargin = (slot.x - kPhraseIcon - kPhrase - kPhraseGap - kRemove) / 2;
    for (int i = 0; i < slots; ++i) {
        // Slots fill row by row from the top left, so in two columns slot 3 stands second in the
        // second row.
        const int column = i % columns, row = i / columns;
        auto slotNode = area.Child("Slot" + std::to_string(i));
        slotNode.Size(slot.x, slot.y);
        // Offsets count from the middle of the area, with y upwards. The phrase columns stand at
        // -343.5 and 343.5, and their rows at 258, 0 and -258. Dividing by a float keeps the half
        // step that an even number of columns needs.
        slotNode.Rect().SetAnchoredPosition(
            {(static_cast<float>(column) - (columns - 1) / 2.0f) * (slot.x + kEquipSpacing),
             ((rows - 1) / 2.0f - static_cast<float>(row)) * (slot.y + kEquipSpacing)});
        auto& equipSlot = slotNode.Object().AddComponent<EquipSlot>();
        auto offset = slotNode.Child("Curve").Fill();
        // All that the slot draws hangs under this node, so an offset given to it moves the look
        // and the button together, while the slot keeps its place in the area.
        equipSlot._curveOffsetter = &offset.Object();
        auto equipped = offset.Child("Equipped").Fill();
        theme::Slab(equipped, {theme::kSand, theme::kSand},
                    {.radius = 36, .lip = 0, .outline = false, .gloss = false, .shadow = false});
        auto picture = equipped.Child("Picture");
        auto& remove = theme::RoundButton(equipped, "Remove", theme::kCoral, "mingcute/close-fill", kRemove);
        if (phrases) {
            // The picture runs from 117.5 to 417.5, with 42 free on its left for the icon. The
            // button runs from 457.5 to 597.5, which leaves the gap of 40 between them and 75.5 at
            // the right edge.
            picture.Pin({0, 0.5f}, {phraseMargin + kPhraseIcon, 0}).Size(kPhrase, kPhrase);
            theme::Node(remove.Object()).Pin({1, 0.5f}, {-phraseMargin, 0});
        } else {
            // In a slot 320 tall the picture ends 150 below the top and the button begins at 176,
            // so 26 stay between them and a press meant for the button does not land on the emoji.
            picture.Pin({0.5f, 1}, {0, -10}).Size(kEmoji, kEmoji);
            theme::Node(remove.Object()).Pin({0.5f, 0}, {0, 4});
        }
        equipSlot._imgSprite = &picture.Object();
        // The collection's name is part of the id because both trays number their slots from 0.
        remove._id = "COLLECTIONS_UNEQUIP_" + EnumName(collection) + "_" + std::to_string(i);
        // Capturing `equipSlot`, itself a reference, binds the handler to the component and not to
        // this turn's local name, so it still finds its slot after the loop has ended.
        remove._OnClick.Subscribe(equipSlot, [&equipSlot] { equipSlot.OnRemoveClicked(); });
        equipSlot._btnRemove = &remove;
        equipSlot._content_Equipped = &equipped.Object();
        // Fills the same rectangle as the equipped look. Each has a node of its own, so the slot
        // can switch between them as a whole.
        auto empty = offset.Child("Empty").Fill();
        theme::Slab(empty, {theme::kSand.WithAlpha(0.5f), theme::kSand},
                    {.radius = 36, .lip = 0, .outline = false, .gloss = false, .shadow = false});
        empty.Picture("Plus", "mingcute/add-fill", 80).SetColor(theme::kCream.lip);
        equipSlot._content_Unequipped = &empty.Object();
    }
    return panel;
}

}  // namespace

// Builds the screen's nodes and fills the pointers and lists that the showing code works with. It
// is meant to run once: a second run would add another set of pages and append to
// `_goSpacersForLandscape` and `_equipTrays` again.
void ScreenCollections::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    auto header = ShopLayout::TitleRibbon(root, Text("Collections.Title"));
    _header = &header.Object();
    // Taken while the header still stands where the layout put it. `OnShowScreen` moves the header
    // from then on and slides it back to this point.
    _headerRest = header.Rect().AnchoredPosition();
    // A wide window shows the header's title alone, at the same place.
    auto landscapeTitle = ShopLayout::TitleRibbon(root, Text("Collections.Title"));
    landscapeTitle.Object().SetName("LandscapeTitle");
    _goSpacersForLandscape.push_back(&landscapeTitle.Object());

    auto pages = root.Child("Pages");
    pages.Fill();
    // Each page below is a child of this node, the one that carries the panel manager.
    _panelManager = &pages.Object().AddComponent<PanelManager>();

    {
        auto page = PageArea(pages, "Main");
        auto& panel = page.Object().AddComponent<CollectionPanel_Main>();
        _mainPanel = &panel;
        auto grid = Grid(page, 20);
        struct Entry {
            const char* name;
            theme::Tone tone;
            const char* icon;
            const char* caption;
            ePanelId panel;
            std::vector<eCollectionType> types;
        };
        // The order here is the order of the buttons in the grid. The Social button stands for
        // four collection types at once, so its count covers them all, while their own buttons are
        // on the Social page.
        const std::vector<Entry> entries = {
            {"Avatars",
             theme::kSky,
             "noto/bust-in-silhouette",
             "Collections.Avatars.Plural",
             ePanelId::AVATARS,
             {eCollectionType::AVATAR}},
            {"Frames",
             theme::kCoral,
             "noto/framed-picture",
             "Collections.Frames.Plural",
             ePanelId::FRAMES,
             {eCollectionType::FRAME}},
            {"Banners",
             theme::kTeal,
             "noto/triangular-flag",
             "Collections.Banners.Plural",
             ePanelId::BANNERS,
             {eCollectionType::BANNER}},
            {"Social",
             theme::kSun,
             "noto/speech-balloon",
             "Shop.Social",
             ePanelId::SOCIAL,
             {eCollectionType::SOCIAL_EMOJI, eCollectionType::SOCIAL_PHRASE, eCollectionType::SOCIAL_CHAT_STYLE,
              eCollectionType::SOCIAL_FX}},
            {"Decks",
             theme::kLeaf,
             "noto/package",
             "Collections.Decks.Plural",
             ePanelId::DECKS,
             {eCollectionType::DECK}},
            {"Medals",
             theme::kSun,
             "noto/sports-medal",
             "Collections.Medals.Plural",
             ePanelId::MEDALS,
             {eCollectionType::MEDAL}},
        };
        for (const Entry& entry : entries) {
            auto& button = BigButton(grid, entry.name, entry.tone, entry.icon, Text(entry.caption),
                                     "COLLECTIONS_" + EnumName(entry.panel), entry.types);
            const int id = EnumInt(entry.panel);
            // The entries are gone once this block ends, so the handler takes the page's number by
            // value. The panel is a component on the page and is held by reference.
            button._OnClick.Subscribe(panel, [&panel, id] { Press(panel, static_cast<ePanelId>(id)); });
            // `GetNotifyingCollectionButtons` goes through this list, so a button left out of it
            // is never reported as having new items.
            if (auto* collection = dynamic_cast<CollectionButton*>(&button))
                panel._collectionButtons.push_back(collection);
        }
        // Made with no collection types, so it has neither count nor pip and stays out of the list
        // above. It is not one of the `ePanelId` pages either, which is why its handler is called
        // directly.
        auto& powerUps = BigButton(grid, "PowerUps", theme::kSky, "noto/magic-wand", Text("Shop.PowerUps"),
                                   "COLLECTIONS_POWERUPS", {});
        powerUps._OnClick.Subscribe(panel, [&panel] { panel.OnBtnPowerups(); });
    }

    {
        auto page = PageArea(pages, "Social");
        auto& panel = page.Object().AddComponent<CollectionPanel_Social>();
        Header(panel, page, Text("Shop.Social"));
        // Starts 200 lower than on the main page, which has no header of its own to keep clear of.
        auto grid = Grid(page, 220);
        struct Entry {
            const char* name;
            theme::Tone tone;
            const char* icon;
            const char* caption;
            ePanelId panel;
            eCollectionType type;
        };
        const Entry entries[] = {
            {"Emojis", theme::kSun, "noto/grinning-face", "Collections.Emojis.Plural", ePanelId::EMOJIS,
             eCollectionType::SOCIAL_EMOJI},
            {"Phrases", theme::kSky, "noto/speech-balloon", "Collections.Phrases.Plural", ePanelId::PHRASES,
             eCollectionType::SOCIAL_PHRASE},
            {"ChatStyles", theme::kCoral, "noto/artist-palette", "Collections.ChatStyles.Plural", ePanelId::CHAT_STYLE,
             eCollectionType::SOCIAL_CHAT_STYLE},
            {"Effects", theme::kTeal, "noto/sparkles", "Collections.FX.Plural", ePanelId::FX,
             eCollectionType::SOCIAL_FX},
        };
        for (const Entry& entry : entries) {
            auto& button = BigButton(grid, entry.name, entry.tone, entry.icon, Text(entry.caption),
                                     "COLLECTIONS_" + EnumName(entry.panel), {entry.type});
            const int id = EnumInt(entry.panel);
            // These buttons are not added to the main panel's list; new items of these kinds are
            // reported there through the Social button.
            button._OnClick.Subscribe(panel, [&panel, id] { Press(panel, static_cast<ePanelId>(id)); });
        }
    }

    ItemPage<CollectionPanel_Avatars>(pages, "Avatars", Text("Collections.Avatars.Plural"), 0, eCollectionType::AVATAR);
    ItemPage<CollectionPanel_Frames>(pages, "Frames", Text("Collections.Frames.Plural"), 0, eCollectionType::FRAME);
    ItemPage<CollectionPanel_Banners>(pages, "Banners", Text("Collections.Banners.Plural"), 0, eCollectionType::BANNER);
    ItemPage<CollectionPanel_ChatStyles>(pages, "ChatStyles", Text("Collections.ChatStyles.Plural"), 0,
                                         eCollectionType::SOCIAL_CHAT_STYLE);
    ItemPage<CollectionPanel_FX>(pages, "Effects", Text("Collections.FX.Plural"), 0, eCollectionType::SOCIAL_FX);
    ItemPage<CollectionPanel_Decks>(pages, "Decks", Text("Collections.Decks.Plural"), 0, eCollectionType::DECK);
    ItemPage<CollectionPanel_Medals>(pages, "Medals", Text("Collections.Medals.Plural"), 0, eCollectionType::MEDAL);
    {
        // The items end 20 above the tray: 480 from the bottom of the page here, and 895 for
        // phrases.
        auto& emojis = ItemPage<CollectionPanel_Emojis>(pages, "Emojis", Text("Collections.Emojis.Plural"),
                                                        kEquipEmojisHeight + 20, eCollectionType::SOCIAL_EMOJI);
        emojis._equipPanel = &EquipRow(theme::Node(emojis.Object()), EquipPanel::eCollection::EMOJIS, 5);
        auto& phrases = ItemPage<CollectionPanel_Phrases>(pages, "Phrases", Text("Collections.Phrases.Plural"),
                                                          kEquipPhrasesHeight + 20, eCollectionType::SOCIAL_PHRASE);
        phrases._equipPanel = &EquipRow(theme::Node(phrases.Object()), EquipPanel::eCollection::PHRASES, 6);
        // The room given here must equal the one passed to `ItemPage`, because `PlaceEquipTrays`
        // applies it again whenever the tray goes back below the items. The nodes are found by
        // name and used without a check, so this has to come after `EquipRow` has made the trays.
        for (auto [page, below] : {std::pair<Panel*, float>{&emojis, kEquipEmojisHeight + 20},
                                   std::pair<Panel*, float>{&phrases, kEquipPhrasesHeight + 20}})
            _equipTrays.push_back({page->Object().FindChild("Items")->GetComponent<RectTransform>(),
                                   page->Object().FindChild("Equipped")->GetComponent<RectTransform>(), below});
    }

    {
        auto page = PageArea(pages, "DeckSymbols");
        auto& panel = page.Object().AddComponent<DeckSymbolsPanel>();
        // The title starts empty, and the label is handed to the panel on the next line, since it
        // depends on the deck being shown. The header is taller than on the item pages, so the
        // symbols start at 270 instead of 200.
        Header(panel, page, "", 220);
        // Found by its path under the page, so the header must be built first and keep these node
        // names.
        panel._txtTitle = page.Object().Find("Header/Title")->GetComponent<Label>();
        auto area = page.Child("Symbols");
        area.Fill(0, 0, 0, 270);
        theme::Node content = ShopLayout::ScrollGrid(area, "Scroll", {240, 240}, 5, 18, true);
        // A deck's symbols keep their five columns in any upright window, and fill a landscape one.
        content.Object().GetComponent<WideningGridLayoutGroup>()->_onlyWhenWide = true;
        // One model symbol, which the page's pool copies for each symbol of a deck.
        Templates::Register("CollectableDeckSymbol", [](SceneObject& root) {
            theme::Node node(root);
            node.Size(240, 240);
            theme::Slab(node, theme::kCream, {.radius = 60, .lip = 10});
            auto& symbol = root.AddComponent<CollectableDeckSymbol>();
            // The pictures are added from back to front: the shadow, then the ink outline, then
            // the symbol itself. The shadow is a little larger and 8 lower, so its edge shows
            // under the symbol.
            symbol._imgShadow = &node.Picture("Shadow", "", 196);
            symbol._imgShadow->SetColor(theme::kShadow.WithAlpha(0.18f));
            symbol._imgShadow->Rect().SetAnchoredPosition({0, -8});
            // The symbol's own shape in ink, a little wider than the symbol: its outline.
            symbol._imgOutline = &node.Picture("Outline", "", 190);
            symbol._imgOutline->SetColor(theme::kInk);
            symbol._imgOutline->SetOutline(6, theme::kInk);
            symbol._imgUnlocked = &node.Picture("Unlocked", "", 190);
            // Has the size and place of the unlocked picture, so a symbol does not shift when it
            // changes from one to the other; grey and a low alpha set it apart.
            symbol._imgLocked = &node.Picture("Locked", "", 190);
            symbol._imgLocked->SetGrey(1);
            symbol._imgLocked->SetAlpha(0.35f);
        });
        // The recipe has to be registered under this same name before a copy can be made from it.
        SceneObject* model = Templates::Instantiate("CollectableDeckSymbol", &content.Object());
        // If no model could be made, the panel is left with a null template instead of reading
        // through a null object.
        panel._symbolTemplate = model ? model->GetComponent<CollectableDeckSymbol>() : nullptr;
        _deckSymbolsPanel = &panel;
    }
}
