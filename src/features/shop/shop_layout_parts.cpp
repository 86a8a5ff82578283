#include "features/shop/shop_layout_parts.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "ui/cost/coin_cost.h"
#include "ui/frame/background_props.h"
#include "ui/layout/project_layout_groups.h"
#include "ui/panels/panel_header.h"
#include "ui/text/text_splitter.h"
#include "ui/text/text_transformers.h"
#include "ui/theme/palette.h"
#include "ui/theme/parts.h"

#include <algorithm>

namespace ShopLayout {

theme::Node TitleRibbon(const theme::Node& root, const std::string& title) {
    auto header = root.Child("Header").Pin({0.5f, 1}, {0, -300}).Size(900, 170);
    theme::Slab(header, theme::kTeal, {.radius = 46, .lip = 16});
    header.Label("Title", title, theme::Title(100), {820, 150});
    return header;
}

void PageHeader(const theme::Node& page, const std::string& title, std::string backId, float top, float height) {
    auto header = page.Child("Header").Pin({0.5f, 1}, {0, -top}).Size(1200, height);
    theme::Slab(header, theme::kTeal, {.radius = 46, .lip = 14});
    auto& text = header.Label("Title", title, theme::Title(84), {900, height - 20});
    auto& back = theme::RoundButton(header, "Back", theme::kSky, "mingcute/left-fill", 150);
    back._id = std::move(backId);
    theme::Node(back.Object()).Pin({0, 0.5f}, {-10, 0});
    auto& component = header.Object().AddComponent<PanelHeader>();
    component._animRoot = &header.Rect();
    component._txtTitle = &text;
    component._btnBack = &back;
    // The title bends along the ribbon, letter by letter.
    text.Object().AddComponent<TextSplitter>();
    component._textTransformer = &text.Object().AddComponent<TextTransformer_Arc>();
}

theme::Node ButtonGrid(const theme::Node& page, float top, Vector2 cell) {
    auto grid = page.Child("Grid");
    grid.Fill(0, 0, 0, top);
    auto& layout = grid.Object().AddComponent<ProjectGridLayoutGroup>();
    layout.SetCellSize(cell);
    layout.SetSpacing({40, 40});
    // As many columns as the page is wide enough for, two upright and a row across a wide window; buttons that
    // wrap share the rows out evenly, each row centred. Upright the rows stand at the page's top; a landscape
    // game's fill less of its height, and stand in its middle.
    layout.SetConstraint(GridLayoutGroup::Constraint::Flexible);
    layout.SetChildAlignment(Alignment::UpperCenter);
    layout._middleWhenWide = true;
    layout._evenRows = true;
    grid.Object().AddComponent<BackgroundClearArea>();
    return grid;
}

CoinCost& Price(const theme::Node& parent, std::string_view name, float textSize, Vector2 size) {
    auto row = parent.Row(name, {.spacing = 12});
    row.Size(size.x, size.y);
    row.Picture("Coin", "noto/coin", textSize * 1.1f).SetRaycastTarget(false);
    // Wide enough for four digits, and against the coin, so that coin and amount stand together in the middle.
    auto& amount = row.Label("Amount", "0", theme::Title(textSize, TextAlign::Left),
                             {std::min(size.x - textSize * 1.3f, textSize * 2.3f), size.y});
    amount.SetRaycastTarget(false);
    auto& cost = row.Object().AddComponent<CoinCost>();
    cost._txtCost = &amount;
    cost._txtCost2 = &amount;
    cost._colorCanAfford = theme::kWhite;
    cost._colorCantAfford = theme::kCoral.face;
    return cost;
}

theme::Node ScrollContent(const theme::Node& parent, std::string_view name) {
    auto view = parent.Child(name);
    view.Fill();
    view.Object().AddComponent<RectClip>().SetSoftness({0, 40});
    auto content = view.Child("Content");
    RectTransform& rect = content.Rect();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    // An invisible face, so that a drag anywhere on the content moves it.
    content.Object().AddComponent<Picture>().SetColor(Color(0, 0, 0, 0));
    content.Object().AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                                              ContentSizeFitter::Fit::PreferredSize);
    auto& scroll = view.Object().AddComponent<ScrollView>();
    scroll.SetDirections(false, true);
    scroll.SetViewport(&view.Rect());
    scroll.SetContent(&rect);
    return content;
}

theme::Node ScrollGrid(const theme::Node& parent, std::string_view name, Vector2 cell, int columns, float spacing,
                       bool widens) {
    theme::Node content = ScrollContent(parent, name);
    GridLayoutGroup* grid = nullptr;
    if (widens) {
        auto& widening = content.Object().AddComponent<WideningGridLayoutGroup>();
        widening._leastColumns = columns;
        grid = &widening;
    } else {
        grid = &content.Object().AddComponent<GridLayoutGroup>();
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
    }
    grid->SetCellSize(cell);
    grid->SetSpacing({spacing, spacing});
    grid->SetPadding({0, 0, 40, 160});
    grid->SetChildAlignment(Alignment::UpperCenter);
    content.Object().AddComponent<BackgroundClearArea>();
    return content;
}

}  // namespace ShopLayout
