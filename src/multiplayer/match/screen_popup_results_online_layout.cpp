// The online results' look: the winner's stars over the title ribbon, the players in finishing order, the coins and
// daily points won, the duel-win bar with its coin at the third win, and Play Again beside Continue.
#include "content/profile/controller_player_profile.h"
#include "multiplayer/chat/player_chat_bubbles.h"
#include "multiplayer/match/profile_pic_results_online.h"
#include "multiplayer/match/screen_popup_results_online.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/leaderboards/leaderboard_player_rank_badge.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coins_on_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

constexpr int kPortraits = 4;
constexpr float kBarWidth = 820;
// A player's box in the row: the disc at its top, the name and matches at its foot.
constexpr float kHolderHeight = 360, kDiscTop = 10;
// The rank badge is drawn smaller than it is built.
constexpr float kBadgeScale = 0.62f;
// The band under a party's players where the rank badge hangs below the player's lines: its disc and time.
constexpr float kRankRoomHeight = 250;
// How far a duel's rank badge, its time the widest part, reaches out past the side of its player's disc.
constexpr float kBadgeReach = 255;

float DiscSize(int place) {
    return place == 0 ? 230 : 190;
}

Clip IntroClip() {
    // Long enough for the last portrait's pop to settle back to its size.
    Clip clip{.name = "ScreenPopupResultsOnline_In", .length = 0.15f + 0.1f * (kPortraits - 1) + 0.3f};
    clip.tracks.push_back({"Title", ClipProperty::Scale, Curve({{0, 0.6f}, {0.25f, 1.08f}, {0.4f, 1}})});
    for (int i = 0; i < kPortraits; ++i) {
        const float at = 0.15f + 0.1f * static_cast<float>(i);
        clip.tracks.push_back({"Body/Lines/Players/Player" + std::to_string(i + 1), ClipProperty::Scale,
                               Curve({{0, 0}, {at, 0}, {at + 0.2f, 1.15f}, {at + 0.3f, 1}})});
    }
    return clip;
}

ProfilePicResultsOnline& Portrait(const theme::Node& holder, int place) {
    const bool first = place == 0;
    auto& portrait = holder.Object().AddComponent<ProfilePicResultsOnline>();
    auto disc = theme::Portrait(holder, "Portrait", "noto/fox", DiscSize(place), first);
    disc.Pin({0.5f, 1}, {0, -kDiscTop});
    portrait._imgAvatar = disc.Object().Find("Avatar")->GetComponent<Picture>();
    // The local player's rank on the match's board; where it stands is chosen as the players are shown.
    auto& badge = LeaderboardPlayerRankBadge::Build(disc, "RankBadge");
    badge.Object().SetLocalScale(kBadgeScale);
    // Drawn smaller than it is built, so its rank and time are built larger: on screen neither is ever under the
    // smallest text. The time gets the room that takes.
    const float smallest = std::ceil(theme::kSmallestText / kBadgeScale);
    for (Label* text : {badge._txtRank, badge._txtTime}) {
        if (!text) continue;
        TextStyle style = text->Style();
        style.minSize = smallest;
        style.size = std::max(style.size, smallest);
        text->SetStyle(style);
    }
    // The time hangs below the disc, its letters clear of the disc's outline.
    if (badge._txtTime) theme::Node(badge._txtTime->Object()).Pin({0.5f, 0}, {0, -105}).Size(440, 110);
    if (badge._btn) badge._btn->_id = "RESULTSONLINE_RANK" + std::to_string(place + 1);
    badge.Object().SetActive(false);
    portrait._leaderboardPlayerRankBadge = &badge;
    portrait._chat = &PlayerChatBubbles::Build(disc, {1, 1});
    auto& name = holder.Label("Name", "", theme::Strong(50, TextAlign::Center), {300, 64});
    theme::Node(name.Object()).Pin({0.5f, 0}, {0, 64});
    name.SetPlain(true);
    portrait._txtName = &name;
    auto& matches = holder.Label("Matches", "", theme::Body(48, TextAlign::Center), {300, 60});
    theme::Node(matches.Object()).Pin({0.5f, 0}, {0, 4});
    portrait._txtMatches = &matches;
    return portrait;
}

}  // namespace

void ScreenPopupResultsOnline::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 10;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = "", .width = 1200, .height = kPanelHeight});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "RESULTSONLINE_EXIT";
    popup.close->_OnClick.Subscribe(*this, [this] { OnBtnExit(); });
    auto& intro = popup.panel.Object().AddComponent<ClipPlayer>();
    intro.AddClip(IntroClip());
    _anim = &intro;

    auto ribbon = popup.panel.Child("Title").Pin({0.5f, 1}, {0, 80}).Size(900, 210);
    theme::Slab(ribbon, theme::kTeal, {.radius = 50, .lip = 18});
    _txtTitle = &ribbon.Label("Text", Text("ResultsOnline.Title"), theme::Title(110), {840, 200});

    auto column = popup.body.Column("Lines", {.spacing = kRowSpacing, .align = Alignment::UpperCenter});
    // The players stand clear below the title ribbon, whose lower half hangs into the panel.
    column.Fill(0, 300, 0, 130);

    // The players in finishing order, the winner first and crowned.
    auto players = column.Row("Players", {.spacing = 10});
    players.Size(1060, 360);
    _rowPlayers = players.Object().GetComponent<HorizontalLayoutGroup>();
    for (int i = 0; i < kPortraits; ++i) {
        auto holder = players.Child("Player" + std::to_string(i + 1)).Size(i == 0 ? 330 : 240, kHolderHeight);
        ProfilePicResultsOnline& portrait = Portrait(holder, i);
        if (i == 0) {
            auto crown = holder.Child("Crown").Pin({0.5f, 1}, {-90, -5}).Size(130, 130);
            crown.Picture("Picture", "noto/crown", 120).SetRaycastTarget(false);
            crown.Object().SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, 20))));
        }
        _profilePics.emplace_back(&portrait);
        _portraitHolders.emplace_back(&holder.Object());
    }

    auto rankRoom = column.Child("RankRoom").Size(1060, kRankRoomHeight);
    rankRoom.Object().SetActive(false);
    _sceneObjectRankRoom = &rankRoom.Object();

    auto coins = theme::InfoRow(column, "Coins", "noto/coin", Text("ResultsOnline.Coins"), "0");
    _sceneObjectCoins = &coins.node.Object();
    _txtCoins = coins.value;
    auto points = theme::InfoRow(column, "Points", "noto/trophy", Text("ResultsOnline.Points"), "0");
    _sceneObjectLeaderboardPoints = &points.node.Object();
    _txtLeaderboardPoints = points.value;
    // The "+" stands at 70 % of the points: they are large enough for it to read at the smallest size.
    points.value->SetStyle(theme::Strong(70, TextAlign::Right));
    if (SceneObject* icon = points.node.Object().Find("Icon"))
        if (auto* picture = icon->GetComponent<Picture>()) _imgLeaderboardPoints = picture;

    // The duel wins in blocks of five: the bar, its marker, and the coin won at the third. From the top: the caption,
    // the marker riding clear above the coin, the bar with the coin on it, and the wins' numbers beneath.
    constexpr float kBarY = -40;
    auto streak = column.Child("DuelWins").Size(1020, 330);
    _sceneObjectDuelWinStreak = &streak.Object();
    streak.Label("Caption", Text("ResultsOnline.DuelWins"), theme::Strong(52, TextAlign::Center), {1000, 60})
        .Object()
        .GetComponent<RectTransform>()
        ->SetAnchoredPosition({0, 136});
    theme::ProgressBar bar(streak, "Bar", kBarWidth, 60, theme::kSun);
    bar.GetNode().At(0, kBarY);
    auto& info = streak.Object().AddComponent<DualWinStreakInfo>();
    info._onResults = true;
    info._sliderWidth = kBarWidth;
    info._slider = bar;
    auto coin = streak.Child("Coin").At(-kBarWidth / 2 + kBarWidth * 0.6f, kBarY).Size(110, 110);
    coin.Picture("Picture", "noto/coin", 100).SetRaycastTarget(false);
    info._sceneObjectCoin = &coin.Object();
    // The tick stands on the bar just right of the coin, above the numbers, with a gap between the two.
    auto tick = coin.Child("Tick").Size(60, 60).At(96, 0);
    tick.Picture("Picture", "noto/check-mark-button", 54).SetRaycastTarget(false);
    info._sceneObjectCoinTick = &tick.Object();
    // The marker rides above the bar, pointing down at the wins so far.
    auto marker = streak.Child("Marker").At(-kBarWidth / 2, kBarY + 100).Size(90, 90);
    marker.Picture("Picture", "noto/crossed-swords", 86).SetRaycastTarget(false);
    info._sceneObjectMarker = &marker.Object();
    for (int i = 0; i <= 5; ++i) {
        auto& number = streak.Label("Win" + std::to_string(i), "", theme::Strong(48, TextAlign::Center), {90, 60});
        number.Object().GetComponent<RectTransform>()->SetAnchoredPosition(
            {-kBarWidth / 2 + kBarWidth * static_cast<float>(i) / 5.0f, kBarY - 86});
        info._txtMarkers.push_back(&number);
    }
    _duelWinStreak = &info;
    auto& pulse = streak.Object().AddComponent<ClipPlayer>();
    _animDuelWinStreak = &pulse;
    pulse.AddClip({.name = "DuelWins_Pulse",
                   .length = 0.5f,
                   .tracks = {{"Marker", ClipProperty::Scale, Curve({{0, 1}, {0.2f, 1.35f}, {0.5f, 1}})}}});

    auto buttons = popup.panel.Row("Buttons", {.spacing = 40});
    buttons.Pin({0.5f, 0}, {0, 70}).Size(1100, 220);
    auto& again = theme::Button(buttons, "PlayAgain", theme::kSky, {.id = "RESULTSONLINE_REPLAY", .width = 480});
    theme::Node face(again.Object());
    auto& word = face.Label("Text", Text("ResultsOnline.PlayAgain"), theme::Title(70), {440, 90});
    theme::Node(word.Object()).Pin({0.5f, 1}, {0, -20});
    word.SetRaycastTarget(false);
    auto costRow = face.Row("Cost", {.spacing = 12});
    costRow.Pin({0.5f, 0}, {0, 24}).Size(300, 60);
    costRow.Picture("Coin", "noto/coin", 52).SetRaycastTarget(false);
    auto& amount = costRow.Label("Amount", "0", theme::Title(50), {150, 60});
    amount.SetRaycastTarget(false);
    auto& cost = costRow.Object().AddComponent<CoinsOnButton>();
    cost._txtCost = Ref<Label>(&amount);
    // The replay's cost is taken when the next match starts, as the first match's was.
    again._requiresCoins = true;
    again._deductCoins = false;
    again._coinsOnButton = &cost;
    again._coinsPlacement = "START_GAME";
    again._coinsItemID = "online_random";
    again._OnClick.Subscribe(*this, [this] { OnBtnPlayAgain(); });
    _btnPlayAgain = &again;
    auto& next = theme::Button(buttons, "Continue", theme::kLeaf,
                               {.text = Text("General.Continue"), .id = "RESULTSONLINE_CONTINUE", .width = 480});
    next._OnClick.Subscribe(*this, [this] { OnBtnContinue(); });
}

void ScreenPopupResultsOnline::PlaceRankBadge(int place, bool party) {
    ProfilePicResultsOnline* pic = place < static_cast<int>(_profilePics.size()) ? _profilePics[place].Get() : nullptr;
    LeaderboardPlayerRankBadge* badge = pic ? pic->_leaderboardPlayerRankBadge.Get() : nullptr;
    if (!badge) return;
    RectTransform& rect = *badge->Object().GetComponent<RectTransform>();
    if (party) {
        // A party's row has no room beside a portrait: the badge hangs in the band below the player's lines, within
        // the width of the player's own box.
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({0, -(kHolderHeight - kDiscTop - DiscSize(place))});
        return;
    }
    // A duel's two players leave room beside each: the winner's badge stands at their left, where the row begins,
    // and the other's at their right, away from the winner.
    const bool first = place == 0;
    theme::Node(badge->Object()).Pin({first ? 0.0f : 1.0f, 0.5f}, {first ? -250.0f : 250.0f, -20});
    // The players and the badge beside them stand in the middle together: the row gives the badge's side its room,
    // which moves the players the other way by half of it. A board the player is not on shows no badge.
    if (HorizontalLayoutGroup* row = _rowPlayers.Get();
        row && ControllerPlayerProfile::LeaderboardIDExists(_leaderboardID))
        row->SetPadding({.left = first ? kBadgeReach : 0, .right = first ? 0 : kBadgeReach});
}
