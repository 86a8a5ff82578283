/*
 * Builds the word and the coin row as children of the button's node, then links the amount label
 * to the row's CoinsOnButton and that component to the button.
 */
#include "features/common/coin_button_face.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coins_on_button.h"
#include "ui/theme/parts.h"

CoinsOnButton& CoinButtonFace(ProjectButton& button, const std::string& word, float wordWidth, float costHeight) {
    theme::Node face(button.Object());
    auto& text = face.Label("Text", word, theme::Title(80), {wordWidth, 100});
    theme::Node(text.Object()).Pin({0.5f, 1}, {0, -22});
    text.SetRaycastTarget(false);
    auto costRow = face.Row("Cost", {.spacing = 12});
    costRow.Pin({0.5f, 0}, {0, 34}).Size(300, costHeight);
    // Coin and amount scale with the row: at the default 66 the coin is 58 units and the amount's
    // type size 54.
    costRow.Picture("Coin", "noto/coin", costHeight - 8).SetRaycastTarget(false);
    auto& amount = costRow.Label("Amount", "0", theme::Title(costHeight - 12), {150, costHeight});
    amount.SetRaycastTarget(false);
    auto& cost = costRow.Object().AddComponent<CoinsOnButton>();
    cost._txtCost = &amount;
    button._requiresCoins = true;
    button._coinsOnButton = &cost;
    return cost;
}
