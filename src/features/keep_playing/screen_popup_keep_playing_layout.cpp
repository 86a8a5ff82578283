// The keep-playing offer's look: Tamsi cheering the player on from beside the panel, the two offers side by side
// (for coins, and for videos with how many have been watched), and the buttons beneath, as far above the panel's foot
// as other popups keep their last piece.
#include "features/common/coin_button_face.h"
#include "features/keep_playing/screen_popup_keep_playing.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// The room under the buttons, over the body's own margin, so that they stand as far above the panel's foot as the
// last piece of other popups does, and the buttons' row with the gap above it.
constexpr float kFootBand = 80, kButtonsBand = 250;
// The title, the lines with the room they may take, and the buttons' bands.
constexpr float kPanelHeight = 150 + 60 + 790 + kButtonsBand + kFootBand + 70;

// One offer: an icon over what it gives, on a sand card.
Label& Offer(const theme::Node& parent, std::string_view name, std::string_view icon, std::string_view caption) {
    auto card = parent.Child(name).Size(480, 420);
    theme::Slab(card, {theme::kSand, theme::kCream.lip}, {.radius = 44, .lip = 10, .gloss = false, .shadow = false});
    auto& picture = card.Picture("Icon", icon, 170);
    theme::Node(picture.Object()).Pin({0.5f, 1}, {0, -30});
    auto& label = card.Label("Caption", std::string(caption), theme::Body(52, TextAlign::Center), {440, 70});
    theme::Node(label.Object()).Pin({0.5f, 0}, {0, 120});
    auto& amount = card.Label("Amount", "", theme::Strong(84, TextAlign::Center), {440, 110});
    theme::Node(amount.Object()).Pin({0.5f, 0}, {0, 14});
    return amount;
}

}  // namespace

void ScreenPopupKeepPlaying::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 10;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup =
        theme::Popup(root, {.title = Text("ScreenPopupKeepPlaying.Title"), .width = 1200, .height = kPanelHeight});
    _rectPopup = &popup.panel.Rect();
    _txtTitle = popup.title;
    _btnClose = popup.close;
    _btnClose->_id = "KEEPPLAYING_CLOSE";
    _btnClose->_OnClick.Subscribe(*this, [this] { OnBtnClose(); });

    // Tamsi stands on the panel's upper edge; on a first attempt she speaks.
    auto tamsi = popup.panel.Child("Tamsi").Pin({0.5f, 1}, {-183, 400}).Size(340, 340);
    _rectTransTamsi = &tamsi.Rect();
    tamsi.Picture("Picture", "art/characters/tamsi", 340).SetRaycastTarget(false);
    auto speech = tamsi.Child("Speech").Pin({1, 0.5f}, {420, 40}).Size(480, 150);
    theme::Slab(speech, {theme::kWhite, theme::kCream.lip}, {.radius = 60, .lip = 8, .gloss = false});
    speech.Label("Text", Text("ScreenPopupKeepPlaying.Speech"), theme::Strong(56, TextAlign::Center), {440, 120});
    _speech = &speech.Object();

    auto column = popup.body.Column("Lines", {.spacing = 34, .align = Alignment::UpperCenter});
    column.Fill(0, kFootBand + kButtonsBand, 0, 60);
    _txtDescription = &column.Label("Description", "", theme::Body(58, TextAlign::Center), {1040, 200});
    auto offers = column.Row("Offers", {.spacing = 60});
    offers.Size(1040, 420);
    static constexpr const char* kModes[] = {"Matches", "Energy", "Time"};
    static constexpr const char* kIcons[] = {"noto/crossed-swords", "noto/red-heart", "noto/stopwatch"};
    for (int i = 0; i < 3; ++i) {
        auto coinsCard = offers.Child(std::string(kModes[i]) + "Coins");
        coinsCard.Size(480, 420);
        CoinsText(eKeepPlayingMode(i)) = &Offer(coinsCard, "Card", kIcons[i], Text("ScreenPopupKeepPlaying.ForCoins"));
        _panels[i].coins = &coinsCard.Object();
        auto adCard = offers.Child(std::string(kModes[i]) + "Ad");
        adCard.Size(480, 420);
        AdText(eKeepPlayingMode(i)) = &Offer(adCard, "Card", kIcons[i], Text("ScreenPopupKeepPlaying.ForVideos"));
        _panels[i].ad = &adCard.Object();
    }
    // How many videos of the most the offer takes have been watched, the words ending and the count starting at the
    // line's middle.
    auto watched = column.Row("AdsWatched", {.spacing = 20});
    watched.Size(1040, 80);
    watched.Label("Caption", Text("ScreenPopupKeepPlaying.VideosWatched"), theme::Body(56, TextAlign::Right),
                  {510, 80});
    _txtAdsWatched = &watched.Label("Count", "", theme::Strong(60, TextAlign::Left), {510, 80});
    _goAdsWatched = &watched.Object();

    auto buttons = popup.body.Row("Buttons", {.spacing = 40});
    buttons.Pin({0.5f, 0}, {0, kFootBand}).Size(1100, 220);
    auto& watch = theme::Button(buttons, "WatchAd", theme::kSky,
                                {.text = Text("ScreenPopupKeepPlaying.WatchVideo"),
                                 .id = "KEEPPLAYING_WATCH",
                                 .icon = "noto/clapper-board",
                                 .width = 480,
                                 .height = 220,
                                 .textSize = 72,
                                 .iconSize = 90});
    watch._OnClick.Subscribe(*this, [this] { OnBtnWatchAd(); });
    _btnWatchAd = &watch;

    auto& coins =
        theme::Button(buttons, "PlayCoins", theme::kLeaf, {.id = "KEEPPLAYING_COINS", .width = 500, .height = 220});
    {
        CoinButtonFace(coins, Text("ScreenPopupKeepPlaying.PlayForCoins"), 440);
        coins._coinsPlacement = "SECOND_CHANCE";
        coins._coinsItemID = "keep_playing";
    }
    coins._OnClick.Subscribe(*this, [this] { OnBtnPlayCoins(); });
    _btnPlayCoins = &coins;

    auto& play = theme::Button(buttons, "Play", theme::kLeaf,
                               {.text = Text("ScreenPopupKeepPlaying.Play"),
                                .id = "KEEPPLAYING_PLAY",
                                .width = 500,
                                .height = 220,
                                .textSize = 88});
    play._OnClick.Subscribe(*this, [this] { OnBtnPlay(); });
    _btnPlay = &play;

    // Where the player's coins show while the popup is open: under the panel, below the price they pay, where
    // they cover neither Tamsi, the title nor the offer.
    _rectTransCoinBalance = &popup.panel.Child("CoinBalance").Pin({0.5f, 0}, {0, -200}).Size(380, 120).Rect();
}
