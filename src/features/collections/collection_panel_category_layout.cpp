// A category's look: a cream header bar (the name and count on the left; the fold arrow, the chest and its claim
// markers on the right) above the grid of its item cards.
#include "content/collections/clickable_chest.h"
#include "features/collections/collection_panel_category.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/layout/project_layout_groups.h"
#include "ui/theme/parts.h"

namespace {

constexpr float kHeaderHeight = 230;
constexpr float kCellSpacing = 30;
// A margin on either side of the grid keeps the cards' edges inside its clip.
constexpr float kGridMargin = 20;

}  // namespace

void CollectionCategoryColumn::Arrange() {
    if (_grid && _header) {
        const float cell = _grid->CellSize().x;
        const int columns = ColumnsThatFit(OwnRect().Size().x - 2 * kGridMargin, cell, kCellSpacing, _leastColumns);
        const float width = cell * static_cast<float>(columns) + kCellSpacing * static_cast<float>(columns - 1);
        if (columns != _grid->ConstraintCount() && _category) _category->Remeasure();
        _grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
        auto* grid = _grid->Object().GetComponent<RectTransform>();
        if (grid->SizeDelta().x != width + 2 * kGridMargin)
            grid->SetSizeDelta({width + 2 * kGridMargin, grid->SizeDelta().y});
        if (_header->SizeDelta().x != width) _header->SetSizeDelta({width, _header->SizeDelta().y});
    }
    VerticalLayoutGroup::Arrange();
}

CollectionPanelCategory& CollectionPanelCategory::Build(const theme::Node& content, RectTransform& scrollView,
                                                        Vector2 cell, int columns, std::string idPrefix) {
    theme::Node root = content.Child("Category");
    auto& category = root.Object().AddComponent<CollectionPanelCategory>();
    category._scrollView = &scrollView;
    auto& column = root.Object().AddComponent<CollectionCategoryColumn>();
    column._category = &category;
    column._leastColumns = columns;
    category._verticalLayoutGroup = &column;
    category._verticalLayoutGroup->SetSpacing(20);
    category._verticalLayoutGroup->SetPadding({.top = 10, .bottom = 10});
    category._verticalLayoutGroup->SetControlChildSize(false, true);
    category._verticalLayoutGroup->SetChildAlignment(Alignment::UpperCenter);
    // The header is as wide as the grid under it.
    const float width = cell.x * static_cast<float>(columns) + kCellSpacing * static_cast<float>(columns - 1);

    // The header: its bar moves within it to stay in sight while the grid scrolls under the page's top.
    auto header = root.Child("Header");
    header.Size(width, kHeaderHeight);
    category._header = &header.Object();
    column._header = &header.Rect();
    auto bar = header.Child("Offset").Fill();
    category._headerYOfsetter = &bar.Rect();
    theme::Slab(bar, theme::kCream, {.radius = 48, .lip = 14});
    auto& hit = bar.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& fold = bar.Object().AddComponent<ProjectButton>();
    fold.SetTargetGraphic(&hit);
    fold._id = idPrefix + "_CATEGORY";
    fold._doPunchScale = false;
    fold._OnClick.Subscribe(category, [&category] { category.OnBtnExpandCollapse(); });

    auto name = bar.Child("Name").Pin({0, 0.5f}, {50, 30}).Size(760, 96);
    name.Rect().SetPivot({0, 0.5f});
    category._txtName = &name.Object().AddComponent<Label>("", theme::Title(80, TextAlign::Left));
    category._txtName->SetRaycastTarget(false);
    auto count = bar.Child("Count").Pin({0, 0.5f}, {50, -52}).Size(400, 70);
    count.Rect().SetPivot({0, 0.5f});
    category._txtItemsUnlocked = &count.Object().AddComponent<Label>("0/0", theme::Strong(60, TextAlign::Left));
    category._txtItemsUnlocked->SetRaycastTarget(false);

    // The arrow turns about its own centre, inside a holder pinned to the bar's edge.
    auto icon = bar.Child("FoldHolder").Pin({1, 0.5f}, {-50, 0}).Size(110, 110).Child("Fold").Size(90, 90);
    icon.Object().AddComponent<Picture>("mingcute/right-fill").SetColor(theme::kInkTone.face);
    icon.Object().GetComponent<Picture>()->SetRaycastTarget(false);
    category._transExpandCollapseIcon = &icon.Rect();
    icon.Object().SetLocalRotation(EulerDegrees(0, 0, -90));

    auto chestHolder = bar.Child("ChestHolder").Pin({1, 0.5f}, {-270, 10}).Size(210, 210);
    ClickableChest& chest = ClickableChest::Build(chestHolder, "Chest", 210, idPrefix + "_CATEGORY_CHEST");
    chest._pButton()->_OnClick.Subscribe(category, [&category] { category.OnBtnChest(); });
    category._clickableChest = &chest;
    category._imgChestOpen = chest._imgChestOpen;
    // Beside the chest: a pip while its reward waits, a tick once it is taken.
    auto claim = chestHolder.Child("Claim").Pin({1, 1}, {-10, -10}).Size(70, 70);
    theme::Slab(claim, theme::kCoral, {.radius = 35, .lip = 6, .gloss = false});
    claim.Label("Mark", "!", theme::Title(50), {60, 60});
    category._goClaimReward = &claim.Object();
    auto claimed = chestHolder.Child("Claimed").Pin({1, 0}, {-10, 20}).Size(80, 80);
    claimed.Object().AddComponent<Picture>("noto/check-mark-button").SetPreserveAspect(true);
    category._goRewardClaimed = &claimed.Object();

    // The grid, clipped at its top while the header stands over it.
    auto grid = root.Child("Buttons");
    grid.Rect().SetSizeDelta({width + 2 * kGridMargin, 0});
    category._buttonsMask = &grid.Object().AddComponent<RectClip>();
    category._buttonsLayoutGroup = &grid.Object().AddComponent<GridLayoutGroup>();
    category._buttonsLayoutGroup->SetCellSize(cell);
    category._buttonsLayoutGroup->SetSpacing({kCellSpacing, kCellSpacing});
    category._buttonsLayoutGroup->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
    category._buttonsLayoutGroup->SetPadding({.left = kGridMargin, .right = kGridMargin, .top = 30, .bottom = 30});
    column._grid = category._buttonsLayoutGroup;
    category._buttonsLayoutGroup->SetChildAlignment(Alignment::UpperCenter);
    return category;
}
