// The locked item's look: the item on a sand stage with its name, a heading, and up to three ways to unlock it,
// each a line of text over a button there or the price to buy it, with an "or" between them.
#include "features/collections/collection_item_popup_header.h"
#include "features/collections/unlock_method.h"
#include "features/progress/screen_popup_collection_item_locked.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coin_cost.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

// Builds the fixed parts and stores the row factory, but makes no rows. OnRegisterScreen calls the
// factory later, so this has to run before registration.
void ScreenPopupCollectionItemLocked::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 20;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup =
        theme::Popup(root, {.title = Text("ScreenPopupCollectionItemLocked.Title"), .width = 1200, .height = 2100});
    // FitToWays resizes this rect, so the height of 2100 given above is only a starting value.
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "ITEMLOCKED_CLOSE";
    popup.close->_OnClick.Subscribe(*this, [this] { OnBtnClose(); });

    // The panel's height follows the ways to unlock that show, once it is configured.
    auto column = popup.body.Column("Lines", {.spacing = 24, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 40);
    auto& header = CollectionItemPopupHeader::Build(column, 980, 440);
    _header = &header;

    auto toUnlock = column.Column("ToUnlock", {.spacing = 16});
    // A starting size with room for all rows: the heading's 100, three rows of 340 and three gaps
    // of 16 come to 1168. FitToWays replaces the height on Configure.
    toUnlock.Size(1040, 1180);
    _toUnlock = &toUnlock.Object();
    toUnlock.Label("Heading", Text("General.ToUnlock"), theme::Title(72), {1000, 100});
    // The rows go into the same column as the heading, so hiding _toUnlock hides both together.
    _unlockMethodContainer = &toUnlock.Object();
    _makeUnlockMethod = [this](SceneObject& container) -> UnlockMethod& {
        theme::Node parent(container);
        // The number of rows stored so far becomes this row's index, giving button ids that end in
        // 0, 1 and 2. The caller must store each row before asking for the next, or names and ids
        // would repeat.
        const int index = static_cast<int>(_unlockMethods.size());
        auto row = parent.Column("UnlockMethod" + std::to_string(index), {.spacing = UnlockMethod::kSpacing});
        row.Size(1040, 340);
        auto& method = row.Object().AddComponent<UnlockMethod>();
        method._txtUnlockMethod = &row.Label("Text", "", theme::Body(56, TextAlign::Center), {1000, 130});
        auto buttons = row.Child("Buttons").Size(1000, 150);
        auto& cta = theme::Button(
            buttons, "CallToAction", theme::kSky,
            {.text = " ", .id = "ITEMLOCKED_GO_" + std::to_string(index), .width = 560, .height = 150, .textSize = 64});
        method._btnCTA = &cta;
        method._txtCTA = cta.Object().GetComponentInChildren<Label>(true);
        // The handler passes its own row along, because each row can lead to a different area.
        cta._OnClick.Subscribe(*this, [this, &method] { OnBtnCallToAction(&method); });
        auto& buy = theme::Button(buttons, "CoinPurchase", theme::kLeaf,
                                  {.id = "ITEMLOCKED_BUY_" + std::to_string(index), .width = 420, .height = 150});
        theme::Node face(buy.Object());
        auto costRow = face.Row("Cost", {.spacing = 12});
        costRow.Size(340, 90);
        // The coin and the amount ignore raycasts, so a tap on them reaches the buy button
        // beneath.
        costRow.Picture("Coin", "noto/coin", 80).SetRaycastTarget(false);
        auto& amount = costRow.Label("Amount", "0", theme::Title(72), {220, 90});
        amount.SetRaycastTarget(false);
        auto& cost = buy.Object().AddComponent<CoinCost>();
        cost._txtCost = Ref<Label>(&amount);
        method._coinCost = &cost;
        method._btnCoinPurchase = &buy;
        // No row is passed here, since the price belongs to the item and is the same in every row.
        buy._OnClick.Subscribe(*this, [this] { OnBtnCoinPurchase(); });
        method._txtOr = &row.Label("Or", Text("General.Or"), theme::Strong(56, TextAlign::Center), {300, 90});
        return method;
    };
}
