// The item card's look.
#include "features/collections/collection_item_button.h"
#include "features/shop/shop_layout_parts.h"
#include "flow/menu_layers/menu_layer_parts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/notification_pip.h"
#include "ui/cost/coin_cost.h"
#include "ui/theme/parts.h"

CollectionItemButton& MakeCollectionItemButton(const theme::Node& grid, std::string id, bool withPrice) {
    auto node = grid.Child(id);
    node.Size(400, 520);
    theme::Slab(node, theme::kCream, {.radius = 48, .lip = 16});
    node.Object().AddComponent<Picture>().SetColor(Color::Clear());
    auto& button = node.Object().AddComponent<CollectionItemButton>();
    button._id = std::move(id);
    button._sound = ProjectButton::eSound::NONE;
    auto stage = node.Child("Stage").Pin({0.5f, 1}, {0, -22}).Size(340, 256);
    theme::Slab(stage, {theme::kSand, theme::kSand},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto visual = stage.Child("Visual");
    button._visual = &visual.Object();
    button._visualSize = 240;
    // A long name takes two lines.
    TextStyle nameStyle = theme::Strong(48, TextAlign::Center);
    nameStyle.wrap = true;
    button._txtName = &node.Label("Name", "", nameStyle, {380, 110});
    theme::Node(button._txtName->Object()).Pin({0.5f, 0}, {0, 134});
    button._txtName->SetRaycastTarget(false);

    auto owned = node.Child("Owned").Pin({0.5f, 0}, {0, 40}).Size(90, 90);
    owned.Object().AddComponent<Picture>("noto/check-mark-button").SetRaycastTarget(false);
    button._transOwned = &owned.Object();
    auto notOwned = node.Child("NotOwned").Pin({0.5f, 0}, {0, 40}).Size(320, 90);
    button._transNotOwned = &notOwned.Object();
    if (withPrice) {
        theme::Slab(notOwned, theme::kLeaf, {.radius = 36, .lip = 8});
        button._coinCost = &ShopLayout::Price(notOwned, "Cost", 52, {280, 80});
    }
    // The lock, or the video that unlocks it, sits on the picture's corner.
    auto marks = node.Child("Marks").Pin({1, 1}, {-10, -10}).Size(100, 100);
    button._transNotOwnedMarks = &marks.Object();
    auto padlock = marks.Child("Padlock").Size(90, 90);
    padlock.Object().AddComponent<Picture>("noto/locked").SetRaycastTarget(false);
    button._goPadlock = &padlock.Object();
    auto rv = marks.Child("Video").Size(100, 100);
    rv.Object().AddComponent<Picture>("noto/clapper-board").SetRaycastTarget(false);
    button._goRV = &rv.Object();
    rv.Object().SetActive(false);

    auto selected = node.Child("Selected").Pin({1, 1}, {-20, -20}).Size(130, 90);
    theme::Slab(selected, theme::kTeal, {.radius = 36, .lip = 8});
    selected.Picture("Tick", "mingcute/check-fill", 60).SetRaycastTarget(false);
    button._transSelected = &selected.Object();
    AddPip(button, {0, 1}, {40, -40});
    return button;
}
