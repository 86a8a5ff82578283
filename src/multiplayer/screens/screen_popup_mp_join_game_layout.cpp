// The join popup's look: the globe, a line on what to type, the white field for the room name, and the leaf Join
// button with its coin cost, which appears once something is typed.
#include "multiplayer/screens/screen_popup_mp_join_game.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coins_on_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

// Builds the widget tree and keeps pointers only to the parts the popup's other code works with:
// the panel's rect, the text field and the Join button.
void ScreenPopupMpJoinGame::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("ScreenPopupMpJoinGame.Title"), .width = 1160, .height = 1400});
    _rectPopup = &popup.panel.Rect();
    // The theme may return no close button, so the pointer is tested before the subscription.
    if (popup.close) popup.close->_OnClick.Subscribe(this, &ScreenPopupMpJoinGame::OnBtnClose);

    auto column = popup.body.Column("Lines", {.spacing = 44, .align = Alignment::UpperCenter});
    column.Fill(0, 360, 0, 60);
    column.Picture("Globe", "noto/globe-showing-europe-africa", 240).SetRaycastTarget(false);
    column.Label("Message", Text("ScreenPopupMpJoinGame.Body"), theme::Body(60, TextAlign::Center), {980, 170});

    auto field = column.Child("RoomName").Size(980, 170);
    theme::Slab(field, {theme::kWhite, theme::kSand}, {.radius = 40, .lip = 8, .gloss = false, .shadow = false});
    auto& typed = field.Label("Text", "", theme::Strong(80, TextAlign::Center), {920, 140});
    typed.SetPlain(true);
    auto& placeholder = field.Label("Placeholder", "SAM37_EU_121", theme::Body(64, TextAlign::Center), {920, 140});
    placeholder.SetColor(theme::kInk.WithAlpha(0.35f));
    auto caret = field.Child("Caret").Size(8, 100);
    // The two labels and this caret picture are made before the TextField, because its constructor
    // takes their addresses.
    auto& caretPicture = caret.Object().AddComponent<Picture>();
    caretPicture.SetColor(theme::kInk);
    // A fully clear picture on the field's own object gives presses a surface across all 980 by
    // 170 units without drawing anything over the white slab.
    auto& hit = field.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    _txtRoomId = &field.Object().AddComponent<TextField>(&typed, &placeholder, &caretPicture);
    _txtRoomId->SetCharacterLimit(40);

    auto& join = theme::Button(popup.panel, "Join", theme::kLeaf, {.id = "JOINGAME_JOIN", .width = 640, .height = 230});
    // The button hangs on the panel and not in the column, so it keeps its place 150 above the
    // foot whatever the lines above it measure.
    theme::Node(join.Object()).Pin({0.5f, 0}, {0, 150});
    theme::Node face(join.Object());
    auto& word = face.Label("Text", Text("ScreenPopupMpJoinGame.Join"), theme::Title(92), {600, 110});
    theme::Node(word.Object()).Pin({0.5f, 1}, {0, -22});
    // The word, the coin and the amount take no raycasts, so a press that lands on them reaches
    // the button beneath.
    word.SetRaycastTarget(false);
    auto costRow = face.Row("Cost", {.spacing = 12});
    costRow.Pin({0.5f, 0}, {0, 34}).Size(300, 70);
    costRow.Picture("Coin", "noto/coin", 62).SetRaycastTarget(false);
    auto& amount = costRow.Label("Amount", "0", theme::Title(56), {150, 70});
    amount.SetRaycastTarget(false);
    auto& cost = costRow.Object().AddComponent<CoinsOnButton>();
    cost._txtCost = &amount;
    // The button demands the coins but does not deduct them itself. The amount reads "0" until a
    // cost is set through `_coinsOnButton`.
    join._requiresCoins = true;
    join._deductCoins = false;
    join._coinsOnButton = &cost;
    join._coinsPlacement = "START_GAME";
    join._coinsItemID = "online_friends_join";
    join._OnClick.Subscribe(this, &ScreenPopupMpJoinGame::OnBtnJoinGame);
    _btnJoin = &join;
}
