// The game set-up's look: a title ribbon over a cream panel of option rows (the rules with their one-line
// description, the symbols a card, the deck, then the health or the matches to win), the second player's name
// with an edit button, or the friends-can-invite tick box when hosting online, and the Continue button.
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/cycleable_deck_menu.h"
#include "gameplay/local_setup/screen_game_setup.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coins_on_button.h"
#include "ui/cost/tick_box.h"
#include "ui/cycleable/cycleable_menu.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// How far the title's ribbon stands out above the panel's top edge.
constexpr float kRibbonOut = 70;

// One option row: its caption over a sand strip with an arrow at each end and the value between them.
template <typename Menu>
Menu& MenuRow(const theme::Node& parent, std::string_view name, std::string_view caption, std::string_view id,
              bool withPicture = false) {
    const float height = 250;
    theme::Node row = parent.Child(name).Size(1080, height);
    auto& menu = row.Object().AddComponent<Menu>();
    row.Label("Caption", caption, theme::Strong(56, TextAlign::Center), {1080, 70})
        .GetComponent<RectTransform>()
        ->SetAnchoredPosition({0, height / 2 - 35});
    theme::Node strip = row.Child("Strip").At(0, -35).Size(1080, height - 80);
    theme::Slab(strip, {theme::kSand, theme::kSand},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    menu._btnLeft = &theme::RoundButton(strip, "Left", theme::kSky, "mingcute/left-fill", 150);
    theme::Node(menu._btnLeft->Object()).Pin({0, 0.5f}, {95, 0});
    menu._btnLeft->_id = std::string(id) + "_LEFT";
    menu._btnRight = &theme::RoundButton(strip, "Right", theme::kSky, "mingcute/right-fill", 150);
    theme::Node(menu._btnRight->Object()).Pin({1, 0.5f}, {-95, 0});
    menu._btnRight->_id = std::string(id) + "_RIGHT";
    theme::Node content = strip.Child("Content").Size(700, height - 80);
    menu._content = &content.Rect();
    if (withPicture) {
        auto& picture = content.Child("Picture").At(-230, 0).Size(150, 150).Object().AddComponent<Picture>();
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        menu._image = &picture;
        menu._txtValue = &content.Label("Value", "", theme::Strong(60, TextAlign::Center), {460, 110});
        menu._txtValue->template GetComponent<RectTransform>()->SetAnchoredPosition({70, 0});
    } else {
        menu._txtValue = &content.Label("Value", "", theme::Strong(72, TextAlign::Center), {700, 110});
    }
    return menu;
}

}  // namespace

void ScreenGameSetup::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // The title's ribbon stands across the panel's top edge, as a popup's does, its rim whole on both sides of it;
    // the panel stands a little low, so that the ribbon's top keeps clear of the back button in the corner above.
    auto panel = root.Child("Panel").At(0, -100).Size(1240, 2180);
    theme::Slab(panel, theme::kCream, {.radius = 64, .lip = 22});
    auto ribbon = panel.Child("Ribbon").Pin({0.5f, 1}, {0, kRibbonOut}).Size(1000, 200);
    theme::Slab(ribbon, theme::kTeal, {.radius = 60, .lip = 16});
    _txtTitle = &ribbon.Label("Title", "", theme::Title(92), {940, 180});

    auto column = panel.Column("Options", {.spacing = 26});
    column.Fill(80, 330, 80, 140);
    _menuGameRules = &MenuRow<CycleableMenu>(column, "Rules", Text("ScreenGameSetup.Rules"), "SETUP_RULES");
    _menuGameRules->_OnIndexChanged.Subscribe(*this, [this](int index) { OnGameRulesIndexChanged(index); });
    _txtGameRulesDescription = &column.Label("Description", "", theme::Body(52, TextAlign::Center), {1080, 80});
    _menuSymbolsPerCard =
        &MenuRow<CycleableMenu>(column, "Symbols", Text("ScreenGameSetup.SymbolsPerCard"), "SETUP_SYMBOLS");
    _menuDeck = &MenuRow<CycleableDeckMenu>(column, "Deck", Text("ScreenGameSetup.Deck"), "SETUP_DECK", true);
    _menuPlayerHealth = &MenuRow<CycleableMenu>(column, "Health", Text("ScreenGameSetup.Health"), "SETUP_HEALTH");
    _menuMatchesToWin =
        &MenuRow<CycleableMenu>(column, "Matches", Text("ScreenGameSetup.MatchesToWin"), "SETUP_MATCHES");

    // The second player, who sits opposite in a local game.
    auto player2 = column.Child("Player2").Size(1080, 180);
    theme::Slab(player2, {theme::kSand, theme::kSand},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto badge = player2.Child("Badge").Pin({0, 0.5f}, {100, 0}).Size(140, 140);
    theme::Slab(badge, theme::kCoral, {.radius = 70, .lip = 8});
    badge.Label("Two", "2", theme::Title(80), {140, 140});
    _txtPlayer2Name = &player2.Label("Name", "", theme::Strong(64, TextAlign::Left), {640, 120});
    _txtPlayer2Name->SetPlain(true);
    _txtPlayer2Name->GetComponent<RectTransform>()->SetAnchoredPosition({50, 0});
    ProjectButton& edit = theme::Button(player2, "Edit", theme::kSky,
                                        {.text = Text("ScreenGameSetup.Edit"),
                                         .id = "SETUP_EDIT_PLAYER2",
                                         .width = 240,
                                         .height = 140,
                                         .textSize = 60});
    theme::Node(edit.Object()).Pin({1, 0.5f}, {-140, 0});
    edit._OnClick.Subscribe(*this, [this] { OnBtnEditPlayer2(); });
    _sceneObjectPlayer2 = &player2.Object();

    // Hosting online: whether players may bring friends of their own.
    auto invite = column.Child("FriendsCanInvite").Size(1080, 180);
    auto& tickBox = invite.Object().AddComponent<TickBox>();
    ProjectButton& box = theme::RoundButton(invite, "Box", theme::kCream, "mingcute/check-fill", 140);
    box._id = "SETUP_FRIENDS_CAN_INVITE";
    theme::Node(box.Object()).Pin({0, 0.5f}, {90, 0});
    for (Picture* icon : box.Object().GetComponentsInChildren<Picture>(true))
        if (icon->Object().Name() == "Icon") tickBox._tick = &icon->Object();
    box._OnClick.Subscribe(tickBox, [&tickBox] { tickBox.Toggle(); });
    invite.Label("Caption", Text("ScreenGameSetup.FriendsCanInvite"), theme::Strong(60, TextAlign::Left), {700, 120})
        .GetComponent<RectTransform>()
        ->SetAnchoredPosition({40, 0});
    ProjectButton& info = theme::RoundButton(invite, "Info", theme::kSky, "mingcute/question-fill", 140);
    info._id = "SETUP_INVITE_INFO";
    theme::Node(info.Object()).Pin({1, 0.5f}, {-90, 0});
    info._OnClick.Subscribe(*this, [this] { OnBtnInviteInfo(); });
    _tickBoxFriendsCanInvite = &tickBox;
    _sceneObjectFriendsCanInvite = &invite.Object();

    // Continue, for each mode: its word over its coin cost; it charges the coins when pressed and accepted.
    for (int i = 0; i < 2; ++i) {
        const bool local = i == 0;
        ProjectButton& play = theme::Button(
            panel, local ? "ContinueLocal" : "ContinueOnline", theme::kLeaf,
            {.id = local ? "SETUP_CONTINUE_LOCAL" : "SETUP_CONTINUE_ONLINE", .width = 720, .height = 230});
        theme::Node(play.Object()).Pin({0.5f, 0}, {0, 130});
        theme::Node face(play.Object());
        auto& word = face.Label("Text", Text("ScreenGameSetup.Continue"), theme::Title(92), {660, 110});
        theme::Node(word.Object()).Pin({0.5f, 1}, {0, -22});
        word.SetRaycastTarget(false);
        auto costRow = face.Row("Cost", {.spacing = 12});
        costRow.Pin({0.5f, 0}, {0, 34}).Size(300, 70);
        costRow.Picture("Coin", "noto/coin", 62).SetRaycastTarget(false);
        auto& amount = costRow.Label("Amount", "0", theme::Title(56), {150, 70});
        amount.SetRaycastTarget(false);
        auto& cost = costRow.Object().AddComponent<CoinsOnButton>();
        cost._txtCost = &amount;
        play._requiresCoins = true;
        play._coinsOnButton = &cost;
        play._coinsPlacement = "START_GAME";
        play._coinsItemID = local ? "local_2_player" : "online_friends_host";
        play._OnClick.Subscribe(*this, [this, &play] {
            // One start per showing: a second press while the transition runs neither charges nor starts again.
            if (_continuing) return;
            _continuing = true;
            play.AcceptCoinSpend();
            OnBtnContinue();
        });
        (local ? _btnLocal : _btnOnline) = &play;
    }
}
