// The game-info popup's look: the game's name on the ribbon, a coloured header with the game's picture (portrait
// only), the players row (minus, the fanned player icons with their count, plus), the first prize beside a
// spinning coin, the deck row on its panel, and the two play buttons: plain, and after a video for more coins.
#include "features/collections/cycleable_deck_menu.h"
#include "multiplayer/screens/screen_popup_online_game_info.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coins_on_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"
#include "ui/widgets/slow_spin_y.h"

namespace {

// The icons are placed in the small units of the players' fan and drawn this many times larger.
constexpr float kFanScale = 3;

// A play button: its word, any extra line, and its coin cost along its foot. The cost is taken only when the match
// starts.
ProjectButton& PlayButton(const theme::Node& parent, std::string_view name, theme::Tone tone, std::string id,
                          std::string_view word, float width, Label** extra) {
    // Both play buttons share this height, so they line up in their row; only the width is the
    // caller's.
    auto& play = theme::Button(parent, name, tone, {.id = std::move(id), .width = width, .height = 250});
    theme::Node face(play.Object());
    auto& text = face.Label("Text", word, theme::Title(84), {width - 60, 100});
    // With a second line the word moves up, to 12 below the top instead of 28, which makes room
    // for the line pinned 102 down.
    theme::Node(text.Object()).Pin({0.5f, 1}, {0, extra ? -12 : -28});
    text.SetRaycastTarget(false);
    // `extra` serves as both switch and result: null asks for no second line, otherwise the new
    // label is handed back through it. Its text stays empty until OnShowScreen writes the
    // multiplier.
    if (extra) {
        *extra = &face.Label("Multiplier", "", theme::Title(50), {width - 60, 60});
        theme::Node((*extra)->Object()).Pin({0.5f, 1}, {0, -102});
        (*extra)->SetRaycastTarget(false);
    }
    auto costRow = face.Row("Cost", {.spacing = 12});
    costRow.Pin({0.5f, 0}, {0, 30}).Size(300, 70);
    // The coin and the labels take no raycasts, so the whole face presses as one button.
    costRow.Picture("Coin", "noto/coin", 60).SetRaycastTarget(false);
    auto& amount = costRow.Label("Amount", "0", theme::Title(56), {150, 70});
    amount.SetRaycastTarget(false);
    auto& cost = costRow.Object().AddComponent<CoinsOnButton>();
    // The "0" is replaced when UpdateStake calls SetCoinCost on the button.
    cost._txtCost = &amount;
    play._requiresCoins = true;
    play._deductCoins = false;
    play._coinsOnButton = &cost;
    // Both play buttons carry the same placement and item, so a spend is recorded alike whichever
    // of them was pressed.
    play._coinsPlacement = "START_GAME";
    play._coinsItemID = "online_random";
    return play;
}

}  // namespace

// Fills the refs and the game infos that Configure and OnShowScreen rely on, so it has to run
// before either of them.
void ScreenPopupOnlineGameInfo::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // The title and the height are starting values for classic in portrait. Configure sets the
    // real title and shortens the panel in landscape.
    auto popup = theme::Popup(root, {.title = Text("GameInfo.Classic.Name"), .width = 1200, .height = kPanelHeight});
    _rectPopup = &popup.panel.Rect();
    _txtTitle = popup.title;
    // The theme may give no close button, hence the test.
    if (popup.close) {
        popup.close->_id = "ONLINEGAMEINFO_CLOSE";
        popup.close->_OnClick.Subscribe(this, &ScreenPopupOnlineGameInfo::OnBtnClose);
    }

    // The values follow the order of GameInfo's fields: type, name, description, header,
    // background, deck panel. Configure takes the first entry whose type matches, so each type
    // needs one entry here.
    _gameInfos = {
        {eGameType::CLASSIC, "GameInfo.Classic.Name", "GameInfo.Classic.Description", "noto/high-voltage", "", ""},
        {eGameType::CHAOS, "GameInfo.Chaos.Name", "GameInfo.Chaos.Description", "noto/cyclone", "", ""},
        {eGameType::TOURNAMENT, "GameInfo.Tournaments.Name", "", "noto/trophy", "", ""},
    };

    // The spacing has to be `kLineSpacing`: when Configure hides the header it takes off the
    // header's height and exactly one such gap, 260 + 36 = 296, which brings the panel from 2050
    // to 1754.
    auto column = popup.body.Column("Lines", {.spacing = kLineSpacing, .align = Alignment::UpperCenter});
    column.Fill(0, 300, 0, 20);

    // The header: the game's picture on a light disc, between fans of cards leaning out to either side.
    auto header = column.Child("Header").Size(1060, kHeaderHeight);
    theme::Slab(header, theme::kSky, {.radius = 50, .lip = 12});
    // On each side the outer, smaller card comes before the inner, larger one. Later children are
    // drawn over earlier ones, so the inner card overlaps the outer.
    for (const auto& [x, y, size] :
         {std::tuple{-420.f, -12.f, 170.f}, {-280.f, 6.f, 210.f}, {420.f, -12.f, 170.f}, {280.f, 6.f, 210.f}}) {
        auto card = header.Child(x < 0 ? "CardLeft" : "CardRight").At(x, y).Size(size, size);
        // The turn follows from the place: x = -420 gives 21 degrees and x = 280 gives -14.
        // Positive turns run anticlockwise, so cards on either side lean outward, the farther ones
        // more.
        card.Object().SetLocalRotation(EulerDegrees(0, 0, -x / 20));
        // The outline is the same card drawn 12 larger behind it and tinted with ink, which leaves
        // a rim of 6 all round.
        auto& outline = card.Picture("Outline", "art/card-backs/classic", size + 12);
        outline.SetColor(theme::kInk.WithAlpha(0.9f));
        outline.SetRaycastTarget(false);
        card.Picture("Card", "art/card-backs/classic", size).SetRaycastTarget(false);
    }
    auto disc = header.Child("Disc").Size(236, 236);
    auto& discPicture = disc.Object().AddComponent<Picture>("art/ui/circle");
    discPicture.SetColor(theme::kWhite.WithAlpha(0.55f));
    discPicture.SetRaycastTarget(false);
    // The art is 200 wide on a disc of 236, so 18 of the disc shows on either side.
    auto art = header.Child("Art").Size(200, 200);
    _imgHeader = &art.Object().AddComponent<Picture>("noto/high-voltage");
    _imgHeader->SetPreserveAspect(true);
    _imgHeader->SetRaycastTarget(false);
    // The ref is to the whole header, so hiding it takes the cards, the disc and the picture away
    // together.
    _sceneObjectHeaderContainer = &header.Object();

    // The players: minus, the fan of player icons over their count (a press moves the stake on), plus.
    auto players = column.Child("Players").Size(1060, 480);
    theme::Slab(players, {theme::kSand, theme::kSand},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto& caption = players.Label("Caption", Text("ScreenPopupOnlineGameInfo.Players"), theme::Strong(56), {900, 70});
    theme::Node(caption.Object()).Pin({0.5f, 1}, {0, -50});
    auto& minus = theme::RoundButton(players, "Decrease", theme::kCoral, "mingcute/minimize-fill", 160);
    theme::Node(minus.Object()).Pin({0, 0.5f}, {30, -20});
    minus._id = "ONLINEGAMEINFO_DECREASE";
    minus._OnClick.Subscribe(this, &ScreenPopupOnlineGameInfo::OnBtnDecreasePlayers);
    _btnDecreasePlayers = &minus;
    auto& plus = theme::RoundButton(players, "Increase", theme::kLeaf, "mingcute/add-fill", 160);
    theme::Node(plus.Object()).Pin({1, 0.5f}, {-30, -20});
    plus._id = "ONLINEGAMEINFO_INCREASE";
    plus._OnClick.Subscribe(this, &ScreenPopupOnlineGameInfo::OnBtnIncreasePlayers);
    _btnIncreasePlayers = &plus;

    auto stake = players.Child("Stake").At(0, -30).Size(560, 300);
    auto& hit = stake.Object().AddComponent<Picture>();
    // The clear picture is there only to catch presses over the whole stake area, and it has to
    // exist before it can be named as the button's target graphic.
    hit.SetColor(Color::Clear());
    auto& stakeButton = stake.Object().AddComponent<ProjectButton>();
    stakeButton.SetTargetGraphic(&hit);
    stakeButton._id = "ONLINEGAMEINFO_STAKE";
    stakeButton._OnClick.Subscribe(this, &ScreenPopupOnlineGameInfo::OnBtnStake);
    // The poses hang about 122 below the fan's centre, 366 once scaled by 3. The fan is therefore
    // raised by the same 366, less 40, and the icons end up about 40 below the middle of the stake
    // area.
    auto fan = stake.Child("Fan").At(0, 122 * kFanScale - 40).Size(200, 60);
    fan.Object().SetLocalScale(kFanScale);
    // Built from the last to the first so that lower numbers lie on top. The order shows at stake
    // 3, where neighbours stand 44 to 46 apart but are 60 wide.
    for (int i = 3; i >= 0; --i) {
        auto icon = fan.Child("Player" + std::to_string(i)).Size(60, 60);
        auto ring = icon.Child("Ring");
        ring.Fill();
        // A radius of half the side makes a circle: 30 for the ring's 60, and 26 for the disc,
        // which is 52 wide after its inset of 4.
        theme::Slab(ring, theme::kInkTone, {.radius = 30, .lip = 0, .outline = false, .gloss = false});
        auto disc = icon.Child("Disc");
        disc.Fill(4, 4, 4, 4);
        // Icon 0, the one in the sun colour, appears only at stake 3; the pose table hides it at
        // the lower stakes.
        theme::Slab(disc, i == 0 ? theme::kSun : theme::kCream,
                    {.radius = 26, .lip = 0, .outline = false, .gloss = false, .shadow = false});
        auto& face = icon.Picture("Face", "noto/bust-in-silhouette", 40);
        face.SetRaycastTarget(false);
        // Stored by icon number and not by build order, because ArrangePlayerIcons reads the pose
        // table with the same index.
        _rectTransPlayers[i] = &icon.Rect();
    }
    // The count sits on the fan's lower rim, clear of the faces.
    auto count = stake.Child("Count").Pin({0.5f, 0}, {0, -50}).Size(150, 110);
    theme::Slab(count, theme::kInkTone, {.radius = 55, .lip = 0, .gloss = false, .shadow = false});
    // "2" matches the starting stake of 1, until UpdateStake writes stake + 1.
    _txtNumberOfPlayers = &count.Label("Number", "2", theme::Title(80), {150, 110});
    _txtNumberOfPlayers->SetRaycastTarget(false);

    // The first prize.
    auto prize = column.Child("Prize").Size(1060, 200);
    theme::Slab(prize, {theme::kSand, theme::kSand},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto& prizeCaption =
        prize.Label("Caption", Text("ScreenPopupOnlineGameInfo.FirstPrize"), theme::Strong(64), {480, 120});
    theme::Node(prizeCaption.Object()).Pin({0, 0.5f}, {70, 0});
    auto coin = prize.Child("Coin").Pin({1, 0.5f}, {-330, 0}).Size(130, 130);
    auto& coinPicture = coin.Object().AddComponent<Picture>("noto/coin");
    coinPicture.SetPreserveAspect(true);
    coinPicture.SetRaycastTarget(false);
    _rectTransCoin = &coin.Rect();
    // The spinner shares the coin's object with the rect, so UpdateStake can punch the coin's
    // scale while the spinner turns it.
    _slowSpinCoin = &coin.Object().AddComponent<SlowSpinY>();
    _txtReward = &prize.Label("Amount", "0", theme::Title(96, TextAlign::Left), {260, 130});
    theme::Node(_txtReward->Object()).Pin({1, 0.5f}, {-60, 0});

    // The deck, on its panel.
    auto deck = column.Child("Deck").Size(1060, 310);
    auto panelArt = deck.Child("Panel");
    panelArt.Fill();
    theme::Slab(panelArt, {theme::kSand, theme::kSand},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    // The slab's picture is looked up among the children, so this has to come after the slab is
    // built.
    _imgDeckPanel = panelArt.Object().GetComponentInChildren<Picture>(true);
    // The menu gets its arrows, content, picture and text by hand below. All of them are set
    // before OnShowScreen first configures it.
    auto& menu = deck.Object().AddComponent<CycleableDeckMenu>();
    // The caption lines up with the players' and stands above the arrows and the deck.
    auto& deckCaption = deck.Label("Caption", Text("ScreenGameSetup.Deck"), theme::Strong(56), {900, 70});
    theme::Node(deckCaption.Object()).Pin({0.5f, 1}, {0, -30});
    menu._btnLeft = &theme::RoundButton(deck, "Left", theme::kSky, "mingcute/left-fill", 150);
    theme::Node(menu._btnLeft->Object()).Pin({0, 0.5f}, {100, -40});
    menu._btnLeft->_id = "ONLINEGAMEINFO_DECK_LEFT";
    menu._btnRight = &theme::RoundButton(deck, "Right", theme::kSky, "mingcute/right-fill", 150);
    theme::Node(menu._btnRight->Object()).Pin({1, 0.5f}, {-100, -40});
    menu._btnRight->_id = "ONLINEGAMEINFO_DECK_RIGHT";
    auto content = deck.Child("Content").At(0, -40).Size(700, 160);
    menu._content = &content.Rect();
    auto& deckPicture = content.Child("Picture").At(-195, 0).Size(140, 140).Object().AddComponent<Picture>();
    deckPicture.SetPreserveAspect(true);
    deckPicture.SetRaycastTarget(false);
    menu._image = &deckPicture;
    menu._txtValue = &content.Label("Value", "", theme::Strong(60, TextAlign::Center), {420, 110});
    menu._txtValue->GetComponent<RectTransform>()->SetAnchoredPosition({80, 0});
    _menuDeck = &menu;

    // The row hangs on the panel's foot and not in the column, so it moves along when Configure
    // changes the panel's height.
    auto buttons = popup.panel.Row("Play", {.spacing = 40});
    // The two buttons and their gap take 500 + 40 + 520 = 1060 of the 1080 available, so a wider
    // button needs a wider row.
    buttons.Pin({0.5f, 0}, {0, 150}).Size(1080, 260);
    Label* multiplier = nullptr;
    auto& playRV = PlayButton(buttons, "PlayRV", theme::kSky, "ONLINEGAMEINFO_PLAY_RV",
                              Text("ScreenPopupOnlineGameInfo.PlayRV"), 500, &multiplier);
    _txtRVRewardsMulti = multiplier;
    // OnBtnPlay needs to know which button was pressed, so each button subscribes a lambda that
    // passes its own flag.
    playRV._OnClick.Subscribe(*this, [this] { OnBtnPlay(true); });
    _btnPlayRV = &playRV;
    auto& play = PlayButton(buttons, "Play", theme::kLeaf, "ONLINEGAMEINFO_PLAY",
                            Text("ScreenPopupOnlineGameInfo.Play"), 520, nullptr);
    play._OnClick.Subscribe(*this, [this] { OnBtnPlay(false); });
    _btnPlay = &play;
}
