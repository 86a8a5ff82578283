// The update greeting's look: Quibby under the title, the tickets turning into coins (in a column in portrait and a
// row in landscape), or the full game's thanks, and a leaf continue button.
#include "flow/dialogs/screen_popup_new_version.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/project_layout_groups.h"
#include "ui/theme/parts.h"

// Builds the exchange and the full game's line together; OnShowScreen then chooses between them
// and sets the sizes that depend on the orientation.
void ScreenPopupNewVersion::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // The height is a starting value: each show sets it to 1600 in landscape or 2040 in portrait.
    auto popup = theme::Popup(root, {.title = Text("NewVersion.Title"), .width = 1160, .height = 1600, .close = false});
    _rectPopup = &popup.panel.Rect();

    auto column = popup.body.Column("Lines", {.spacing = 36, .align = Alignment::UpperCenter});
    column.Fill(0, 240, 0, 30);
    column.Picture("Quibby", "art/quibby/happy", 420).SetRaycastTarget(false);
    column.Label("Message", Text("NewVersion.Body"), theme::Body(60, TextAlign::Center), {1000, 170});

    // The tickets and the coins they become, one over the other in portrait and side by side in landscape.
    auto exchange = column.Child("Exchange");
    // Matches the side-by-side height; OnShowScreen replaces it with 740 when the panels are
    // stacked.
    exchange.Size(1000, 300);
    auto& turns = exchange.Object().AddComponent<ProjectHorizontalOrVerticalLayoutGroup>();
    turns.SetSpacing(40);
    turns.SetChildAlignment(Alignment::MiddleCenter);
    _contentLayoutGroup = Ref<ProjectHorizontalOrVerticalLayoutGroup>(&turns);
    auto tickets = exchange.Child("Tickets").Size(360, 260);
    theme::Slab(tickets, theme::kSun, {.radius = 40, .lip = 10});
    theme::Node(tickets.Picture("Icon", "noto/admission-tickets", 150).Object()).At(-85, 0);
    // The zero is a placeholder, as is the one for the coins: OnUpdate writes both counts every
    // frame while the popup shows.
    _txtTickets = &tickets.Label("Count", "0", theme::Title(90), {160, 140});
    theme::Node(_txtTickets->Object()).At(105, 0);
    _panelTickets = &tickets.Object();
    // Parent of the tickets that FlyTicket creates, so their flights begin at the tickets' panel.
    _transTicketToCoin = &tickets.Child("Flying").Object();
    // Added between the tickets and the coins so that it stands between them in the group.
    // OnShowScreen turns it downwards and hides it in landscape.
    _plusSign = &exchange.Picture("Arrow", "noto/right-arrow", 130).Object();
    auto coins = exchange.Child("Coins").Size(420, 260);
    theme::Slab(coins, theme::kCream, {.radius = 40, .lip = 10});
    // The icon, not its panel, is what tickets fly to, what AddCoins punches and where the coin
    // explosion is centred. Continue can hide it, so OnShowScreen sets its visibility again.
    _rectTransCoin = &theme::Node(coins.Picture("Icon", "noto/coin", 150).Object()).At(-115, 0).Rect();
    _txtCoins = &coins.Label("Count", "0", theme::Title(90), {220, 140});
    theme::Node(_txtCoins->Object()).At(95, 0);
    _panelConverted = &coins.Object();
    _transCoinEffect = &coins.Child("Effects").Object();

    // Hangs in the column rather than in the exchange, because OnShowScreen switches the whole
    // exchange off when the full game is unlocked.
    _panelFullGame =
        &column.Label("FullGame", Text("NewVersion.FullGame"), theme::Strong(64, TextAlign::Center), {1000, 200})
             .Object();

    // Belongs to the panel, outside the column, so it keeps its place at the panel's edge when the
    // height changes.
    auto& next = theme::Button(popup.panel, "Continue", theme::kLeaf,
                               {.text = Text("General.Continue"), .id = "NEWVERSION_CONTINUE", .width = 620});
    theme::Node(next.Object()).Pin({0.5f, 0}, {0, 150});
    next._OnClick.Subscribe(this, &ScreenPopupNewVersion::OnBtnContinue);
    // Kept so that OnShowScreen can disable the button and ConvertTickets can enable it when the
    // last coins are in.
    _btnContinue = &next;
}
