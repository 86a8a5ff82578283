// The shop's look: a title ribbon and two tabs under the info strip, and below them the pages: the featured
// page's three deal cards and the mystery box, the star shop's big buttons, and the catalogue grids.
#include "content/collections/collection_item.h"
#include "features/collections/collection_item_button.h"
#include "features/collections/collection_item_visual.h"
#include "features/collections/phrase_bubble.h"
#include "features/deals/daily_deal_button.h"
#include "features/shop/screen_shop.h"
#include "features/shop/shop_layout_parts.h"
#include "features/shop/shop_panels.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/cost/coin_cost.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/project_layout_groups.h"
#include "ui/panels/panel_header.h"
#include "ui/panels/panel_manager.h"
#include "ui/theme/parts.h"

#include <span>

namespace {

using ePanelId = ScreenShop::ePanelId;

// The area the pages fill: below the strip, the ribbon and the tabs, above the navigation bar.
theme::Node PageArea(const theme::Node& parent, std::string_view name) {
    auto page = parent.Child(name);
    page.Fill(60, 330, 60, 720);
    return page;
}

// A page's header: its title, with a back button to the page before it.
void Header(Panel& panel, const theme::Node& page, const std::string& title) {
    ShopLayout::PageHeader(page, title, "SHOP_BACK_" + panel._pId(), 70, 160);
}

// A big square button of the star shop: an icon over its caption.
ProjectButton& BigButton(const theme::Node& parent, std::string_view name, theme::Tone tone, std::string_view icon,
                         const std::string& caption, std::string id) {
    auto& button = theme::Button(parent, name, tone, {.id = std::move(id), .width = 560, .height = 480});
    theme::Node face(button.Object());
    face.Child("Icon")
        .Pin({0.5f, 1}, {0, -50})
        .Size(260, 260)
        .Object()
        .AddComponent<Picture>(std::string(icon))
        .SetRaycastTarget(false);
    auto& label = face.Label("Caption", caption, theme::Title(80), {520, 110});
    theme::Node(label.Object()).Pin({0.5f, 0}, {0, 60});
    label.SetRaycastTarget(false);
    return button;
}

// A deal's card, and the width of the row of three and of the mystery box: as wide as the pages' area on the
// narrowest phones.
constexpr float kDealWidth = 420;
constexpr float kDealHeight = 840;
constexpr float kDealSpacing = 30;
constexpr float kOffersWidth = 3 * kDealWidth + 2 * kDealSpacing;

// A card of the featured page: a deal, with its discount badge, picture, name, price and countdown.
DailyDealButton& DealCard(const theme::Node& parent, int index) {
    auto node = parent.Child("Deal" + std::to_string(index));
    node.Size(kDealWidth, kDealHeight);
    theme::Slab(node, theme::kCream, {.radius = 52, .lip = 18});
    auto& hit = node.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& button = node.Object().AddComponent<DailyDealButton>();
    button._dailyDealIdx = index;
    button._id = "SHOP_DEAL_" + std::to_string(index);
    // The badge stands across the card's top edge; the picture stands clear below it, as a reward's does below its
    // rarity, and ends above the name.
    constexpr float kBadgeOver = 10, kBadgeHeight = 110, kBelowBadge = 60;
    constexpr float kPictureTop = kBadgeHeight - kBadgeOver + kBelowBadge;
    constexpr float kPicture = 270;
    constexpr float kPictureBottom = kDealHeight - kPictureTop - kPicture, kNameBottom = 326;
    auto badge = node.Child("Discount").Pin({0.5f, 1}, {0, kBadgeOver}).Size(300, kBadgeHeight);
    theme::Slab(badge, theme::kCoral, {.radius = 40, .lip = 10});
    button._txtDiscount = &badge.Label("Text", "", theme::Title(62), {280, 100});
    auto item = node.Child("Item").Pin({0.5f, 1}, {0, -kPictureTop}).Size(kPicture, kPicture);
    button._goCollectionItem = &item.Object();
    using CollectionItemVisual::Layer;
    auto group = [&item](std::string_view name) {
        auto child = item.Child(name).Fill();
        child.Object().SetActive(false);
        return child;
    };
    auto avatar = group("Avatar");
    button._imgAvatarBG = &Layer(avatar, "Background", "", kPicture);
    button._imgAvatar = &Layer(avatar, "Picture", "", kPicture * 0.86f);
    button._goAvatar = &avatar.Object();
    auto frame = group("Frame");
    button._imgFrameAvatarBG = &Layer(frame, "AvatarBackground", "", kPicture * 0.8f);
    button._imgFrameAvatar = &Layer(frame, "Avatar", "", kPicture * 0.7f);
    button._imgFrame = &Layer(frame, "Picture", "", kPicture);
    button._goFrame = &frame.Object();
    auto banner = group("Banner");
    button._imgBanner = &Layer(banner, "Picture", "", kPicture);
    button._goBanner = &banner.Object();
    auto emoji = group("Emoji");
    button._imgEmoji = &Layer(emoji, "Picture", "", kPicture);
    button._goEmoji = &emoji.Object();
    // A bubble's words need its full size; it fills its box less than a picture does, its tail below it.
    constexpr float kBubble = 300;
    auto phrase = group("Phrase");
    button._phraseBubble = &CollectionItemVisual::Bubble(phrase, kBubble, "", false);
    button._txtPhrase = button._phraseBubble->_txtTitle.Get();
    button._goPhrase = &phrase.Object();
    auto chatStyle = group("ChatStyle");
    button._chatStyleBubble = &CollectionItemVisual::Bubble(chatStyle, kBubble, "Aa", true);
    button._goChatStyle = &chatStyle.Object();

    auto powerUp = node.Child("PowerUp").Pin({0.5f, 1}, {0, -kPictureTop}).Size(kPicture, kPicture);
    theme::Slab(powerUp, theme::kSky, {.radius = 70, .lip = 18});
    // The power-up's own picture, faint behind its icon.
    button._imgPowerUpBackground = &Layer(powerUp, "Background", "", kPicture * 0.86f);
    button._imgPowerUpBackground->SetColor(theme::kWhite.WithAlpha(0.4f));
    button._imgPowerUpIcon = &powerUp.Picture("Icon", "noto/hammer", kPicture * 0.7f);
    // The power-up's name stands where an item's does.
    button._txtPowerUpName = &powerUp.Label("Name", "", theme::Strong(52, TextAlign::Center), {370, 80});
    theme::Node(button._txtPowerUpName->Object()).Pin({0.5f, 0}, {0, kNameBottom - kPictureBottom});
    button._goPowerUp = &powerUp.Object();
    powerUp.Object().SetActive(false);
    button._txtName = &node.Label("Name", "", theme::Strong(52, TextAlign::Center), {370, 80});
    theme::Node(button._txtName->Object()).Pin({0.5f, 0}, {0, kNameBottom});
    auto costSlot = node.Child("Price").Pin({0.5f, 0}, {0, 206}).Size(340, 110);
    theme::Slab(costSlot, theme::kLeaf, {.radius = 40, .lip = 10});
    button._goCost = &costSlot.Object();
    button._txtCost = &ShopLayout::Price(costSlot, "Cost", 60, {300, 90});
    auto rv = node.Child("Video").Pin({0.5f, 0}, {0, 206}).Size(340, 110);
    theme::Slab(rv, theme::kSky, {.radius = 40, .lip = 10});
    rv.Picture("Icon", "noto/clapper-board", 80);
    button._goRV = &rv.Object();
    rv.Object().SetActive(false);
    // The countdown, the card's longest words, stands clear of its outline and above its lip: its time on a line of
    // its own under "Ends in".
    TextStyle countdown = theme::Body(48, TextAlign::Center);
    countdown.lineSpacing = 0.85f;
    button._txtEndsIn = &node.Label("EndsIn", "", countdown, {kDealWidth - 120, 130});
    theme::Node(button._txtEndsIn->Object()).Pin({0.5f, 0}, {0, 64});
    button._txtEndsIn->SetColor(theme::kInk);
    auto taken = node.Child("Purchased").Fill();
    theme::Slab(taken, {theme::kVeil, theme::kVeil},
                {.radius = 52, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    taken.Picture("Tick", "noto/check-mark-button", 200);
    button._goPurchased = &taken.Object();
    taken.Object().SetActive(false);
    return button;
}

// A tab under the ribbon: yellow while shut, teal while its page is open.
ShopTabButton& Tab(const theme::Node& tabs, std::string_view name, const std::string& caption, std::string id) {
    auto& button = theme::Button(tabs, name, theme::kSun, {.id = std::move(id), .width = 560, .height = 160});
    theme::Node face(button.Object());
    auto selected = face.Child("Selected").Fill();
    theme::Slab(selected, theme::kTeal, {.radius = 50, .lip = 14});
    auto& label = face.Label("Caption", caption, theme::Title(72), {520, 120});
    label.SetRaycastTarget(false);
    auto& tab = button.Object().AddComponent<ShopTabButton>();
    tab._button = &button;
    tab._bgSelected = &selected.Object();
    tab._txtLabel = &label;
    // Cream words on the yellow tabs, white on the teal one that is open.
    tab._labelColorUnselected = theme::kCream.face;
    tab._labelColorSelected = theme::kWhite;
    tab._pIsSelected(false);
    return tab;
}

// Featured: the three deals in a row, the mystery box beneath them, or beside them in a wide window.
void FeaturedPage(const theme::Node& pages) {
    auto page = PageArea(pages, "Featured");
    auto& panel = page.Object().AddComponent<ShopPanel_Featured>();
    auto column = page.Column("Column", {.spacing = 30, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 40);
    column.Label("Heading", Text("Shop.DailyDeal.Title"), theme::Title(84), {1200, 110});
    auto offers = column.Child("Offers").Size(2 * kOffersWidth + 50, 0);
    auto& turning = offers.Object().AddComponent<ProjectHorizontalOrVerticalLayoutGroup>();
    turning._isVertical = true;
    turning._flipOrientationIfLandscape = true;
    turning.SetSpacing(30);
    turning.SetChildAlignment(Alignment::MiddleCenter);
    auto deals = offers.Row("Deals", {.spacing = kDealSpacing});
    deals.Size(kOffersWidth, kDealHeight + 40);
    for (int i = 0; i < 3; ++i) {
        DailyDealButton& deal = DealCard(deals, i);
        deal._OnClick.Subscribe(panel, [&panel, d = &deal] { panel.OnBtnDailyDeal(d); });
        panel._dailyDeals.push_back(&deal);
    }
    auto box = offers.Child("MysteryBox").Size(kOffersWidth, 480);
    theme::Slab(box, theme::kSun, {.radius = 60, .lip = 20});
    box.Object().AddComponent<Picture>().SetColor(Color::Clear());
    auto& boxButton = box.Object().AddComponent<MysteryBoxButton>();
    boxButton._id = "SHOP_MYSTERYBOX";
    box.Picture("Sparkles", "noto/sparkles", 360).Rect().SetAnchoredPosition({-380, 20});
    box.Picture("Package", "noto/package", 330).Rect().SetAnchoredPosition({-380, 0});
    auto& title = box.Label("Title", Text("Shop.MysteryBox.Title"), theme::Title(96), {700, 130});
    title.Rect().SetAnchoredPosition({210, 120});
    auto price = box.Child("Price").Size(420, 130);
    price.Rect().SetAnchoredPosition({210, -90});
    theme::Slab(price, theme::kLeaf, {.radius = 46, .lip = 12});
    boxButton._txtCost = &ShopLayout::Price(price, "Cost", 70, {380, 100});
    boxButton._OnClick.Subscribe(panel, [&panel] { panel.OnBtnMysteryBox(); });
    panel._btnMysteryBox = &boxButton;
}

// A big button of a page of big buttons, and the page it opens.
struct PageEntry {
    const char* name;
    theme::Tone tone;
    const char* icon;
    const char* caption;
    ePanelId panel;
};

// The page's big buttons, each opening its page through the panel; their ids are the prefix and the page's name.
template <typename PanelType>
void BigButtons(PanelType& panel, const theme::Node& grid, std::span<const PageEntry> entries,
                const std::string& idPrefix, ProjectButton** powerUps = nullptr) {
    for (const PageEntry& entry : entries) {
        auto& button =
            BigButton(grid, entry.name, entry.tone, entry.icon, Text(entry.caption), idPrefix + EnumName(entry.panel));
        const int id = EnumInt(entry.panel);
        button._OnClick.Subscribe(panel, [&panel, id] { panel.OnBtn(id); });
        if (powerUps && entry.panel == ePanelId::POWERUPS) *powerUps = &button;
    }
}

// Star shop: a big button for each part of the catalogue.
void StarShopPage(const theme::Node& pages) {
    auto page = PageArea(pages, "StarShop");
    auto& panel = page.Object().AddComponent<ShopPanel_StarShop>();
    auto grid = ShopLayout::ButtonGrid(page, 40, {560, 480});
    const PageEntry entries[] = {
        {"Avatars", theme::kSky, "noto/bust-in-silhouette", "Collections.Avatars.Plural", ePanelId::AVATARS},
        {"Frames", theme::kCoral, "noto/framed-picture", "Collections.Frames.Plural", ePanelId::FRAMES},
        {"Banners", theme::kTeal, "noto/triangular-flag", "Collections.Banners.Plural", ePanelId::BANNERS},
        {"Social", theme::kSun, "noto/speech-balloon", "Shop.Social", ePanelId::SOCIAL},
        {"PowerUps", theme::kLeaf, "noto/magic-wand", "Shop.PowerUps", ePanelId::POWERUPS},
    };
    BigButtons(panel, grid, entries, "SHOP_STAR_", &panel._btnPowerups);
}

// Social: emojis, phrases, chat styles and effects.
void SocialPage(const theme::Node& pages) {
    auto page = PageArea(pages, "Social");
    auto& panel = page.Object().AddComponent<ShopPanel_Social>();
    Header(panel, page, Text("Shop.Social"));
    auto grid = ShopLayout::ButtonGrid(page, 300, {560, 480});
    const PageEntry entries[] = {
        {"Emojis", theme::kSun, "noto/grinning-face", "Collections.Emojis.Plural", ePanelId::EMOJIS},
        {"Phrases", theme::kSky, "noto/speech-balloon", "Collections.Phrases.Plural", ePanelId::PHRASES},
        {"ChatStyles", theme::kCoral, "noto/artist-palette", "Collections.ChatStyles.Plural", ePanelId::CHAT_STYLE},
        {"Effects", theme::kTeal, "noto/sparkles", "Collections.FX.Plural", ePanelId::FX},
    };
    BigButtons(panel, grid, entries, "SHOP_SOCIAL_");
}

// The catalogue: one grid of items for each kind.
void CataloguePages(const theme::Node& pages) {
    struct Catalogue {
        const char* name;
        ePanelId panel;
        ePanelId previous;
        eCollectionType type;
        const char* caption;
    };
    const Catalogue catalogues[] = {
        {"Avatars", ePanelId::AVATARS, ePanelId::STAR_SHOP, eCollectionType::AVATAR, "Collections.Avatars.Plural"},
        {"Frames", ePanelId::FRAMES, ePanelId::STAR_SHOP, eCollectionType::FRAME, "Collections.Frames.Plural"},
        {"Banners", ePanelId::BANNERS, ePanelId::STAR_SHOP, eCollectionType::BANNER, "Collections.Banners.Plural"},
        {"Emojis", ePanelId::EMOJIS, ePanelId::SOCIAL, eCollectionType::SOCIAL_EMOJI, "Collections.Emojis.Plural"},
        {"Phrases", ePanelId::PHRASES, ePanelId::SOCIAL, eCollectionType::SOCIAL_PHRASE, "Collections.Phrases.Plural"},
        {"ChatStyles", ePanelId::CHAT_STYLE, ePanelId::SOCIAL, eCollectionType::SOCIAL_CHAT_STYLE,
         "Collections.ChatStyles.Plural"},
        {"Effects", ePanelId::FX, ePanelId::SOCIAL, eCollectionType::SOCIAL_FX, "Collections.FX.Plural"},
    };
    for (const Catalogue& catalogue : catalogues) {
        auto page = PageArea(pages, catalogue.name);
        auto& panel = page.Object().AddComponent<ShopPanel_Collection>();
        panel._panelId = EnumName(catalogue.panel);
        panel._prevPanelId = EnumName(catalogue.previous);
        panel._collectionType = catalogue.type;
        Header(panel, page, Text(catalogue.caption));
        auto area = page.Child("Items");
        area.Fill(0, 0, 0, 280);
        theme::Node content = ShopLayout::ScrollGrid(area, "Scroll", {400, 520}, 3, 30, true);
        const std::string prefix = "SHOP_ITEM_";
        panel._makeButton = [content, prefix,
                             type = catalogue.type](const CollectionItem& item) -> CollectionItemButton& {
            return MakeCollectionItemButton(content, prefix + item._pId(), true, type);
        };
    }
}

// Power-ups: one button each, and the starter bundle that the tutorial points at.
void PowerUpsPage(const theme::Node& pages) {
    auto page = PageArea(pages, "PowerUps");
    auto& panel = page.Object().AddComponent<ShopPanel_PowerUps>();
    Header(panel, page, Text("Shop.PowerUps"));
    auto column = page.Column("Column", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 300);
    auto& bundle = theme::Button(column, "FtueBundle", theme::kLeaf,
                                 {.text = Text("Shop.FreePowerUps"),
                                  .id = "SHOP_FTUE_BUNDLE",
                                  .icon = "noto/wrapped-gift",
                                  .width = 900,
                                  .height = 200});
    bundle._OnClick.Subscribe(panel, [&panel] { panel.OnFtueFreeBundleClicked(); });
    panel._btnFtueBundle = &bundle;
    panel._makeButton = [column](const PowerUp&) -> ShopPowerUpButton& {
        auto node = column.Child("PowerUp");
        node.Size(1100, 300);
        theme::Slab(node, theme::kSky, {.radius = 60, .lip = 20});
        node.Object().AddComponent<Picture>().SetColor(Color::Clear());
        auto& button = node.Object().AddComponent<ShopPowerUpButton>();
        auto icon = node.Child("Icon").Pin({0, 0.5f}, {170, 10}).Size(220, 220);
        icon.Object().AddComponent<Picture>("noto/hammer").SetRaycastTarget(false);
        button._imgIcon = &icon.Object();
        // The name beside the picture, inside the button however long it is.
        button._txtName = &node.Label("Name", "", theme::Title(84, TextAlign::Left), {620, 130});
        theme::Node(button._txtName->Object()).Pin({0, 0.5f}, {440, 10});
        return button;
    };
}

}  // namespace

void ScreenShop::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    _header = &ShopLayout::TitleRibbon(root, Text("Shop.Title")).Object();
    // A wide window shows the header's title alone, at the same place.
    auto landscapeTitle = ShopLayout::TitleRibbon(root, Text("Shop.Title"));
    landscapeTitle.Object().SetName("LandscapeTitle");
    _goSpacersForLandscape.push_back(&landscapeTitle.Object());

    auto tabs = root.Row("Tabs", {.spacing = 30});
    tabs.Pin({0.5f, 1}, {0, -540}).Size(1200, 170);
    _tabButtonFeatured = &Tab(tabs, "Featured", Text("Shop.Tabs.Featured"), "SHOP_TAB_FEATURED");
    _tabButtonFeatured->_button->_OnClick.Subscribe(this, &ScreenShop::OnBtnFeatured);
    _tabButtonStarShop = &Tab(tabs, "StarShop", Text("Shop.Tabs.StarShop"), "SHOP_TAB_STARSHOP");
    _tabButtonStarShop->_button->_OnClick.Subscribe(this, &ScreenShop::OnBtnStarShop);

    auto pages = root.Child("Pages");
    pages.Fill();
    _panelManager = &pages.Object().AddComponent<PanelManager>();
    FeaturedPage(pages);
    StarShopPage(pages);
    SocialPage(pages);
    CataloguePages(pages);
    PowerUpsPage(pages);
}
