// The results popup's look: sun rays and the level's three stars above a teal title ribbon, the two players face
// to face with the pairs each won, sand rows for the score, fast matches, best streak and coins, a hint
// after a loss, and the buttons: play again with its cost (or double the coins for a video) beside the next level.
#include "features/common/coin_button_face.h"
#include "features/quests/daily_quest_progress_toast.h"
#include "features/results/profile_pic_results.h"
#include "features/results/results_screen_icons.h"
#include "features/results/screen_popup_results.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// The stars pop in one after another, and the title after them.
Clip IntroClip() {
    Clip clip{.name = "ScreenPopupResults_In", .length = 0.9f};
    for (int i = 0; i < 3; ++i) {
        const float at = 0.15f + 0.15f * static_cast<float>(i);
        clip.tracks.push_back({"Stars/Star" + std::to_string(i), ClipProperty::Scale,
                               Curve({{0, 0}, {at, 0}, {at + 0.2f, 1.3f}, {at + 0.35f, 1}})});
    }
    clip.tracks.push_back({"Title", ClipProperty::Scale, Curve({{0, 0.6f}, {0.25f, 1.08f}, {0.4f, 1}})});
    return clip;
}

// A portrait over the player's name and the pairs they won.
ProfilePicResults& Portrait(const theme::Node& holder, bool player) {
    auto& portrait = holder.Object().AddComponent<ProfilePicResults>();
    auto disc = theme::Portrait(holder, "Portrait", player ? "noto/fox" : "noto/raccoon", 230, player);
    disc.Pin({0.5f, 1}, {0, -10});
    portrait._imgAvatar = disc.Object().Find("Avatar")->GetComponent<Picture>();
    auto& name = holder.Label("Name", "", theme::Strong(56, TextAlign::Center), {400, 70});
    theme::Node(name.Object()).Pin({0.5f, 0}, {0, 70});
    name.SetPlain(true);
    portrait._txtName = &name;
    auto& matches = holder.Label("Matches", "", theme::Body(52, TextAlign::Center), {400, 64});
    theme::Node(matches.Object()).Pin({0.5f, 0}, {0, 4});
    portrait._txtMatches = &matches;
    return portrait;
}

}  // namespace

void ScreenPopupResults::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 10;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    auto effects = root.Child("Effects").Pin({0.5f, 1}, {0, -1200}).Size(10, 10);
    _effectsLayer = &effects.Rect();

    auto popup = theme::Popup(root, {.title = "", .width = 1200, .height = 1960});
    _rectPopup = &popup.panel.Rect();
    effects.Object().SetSiblingIndex(popup.panel.Object().SiblingIndex());
    auto rays = effects.Child("Rays").Size(2800, 2800).At(0, 500);
    auto& raysPicture = rays.Object().AddComponent<Picture>("art/ui/sunburst");
    raysPicture.SetColor(theme::kSun.face.WithAlpha(0.3f));
    raysPicture.SetRaycastTarget(false);
    Tweens::RotateZ(rays.Object(), 360, 80).SetLoops(-1).SetEase(Ease::Linear).SetUnscaled(true);

    _btnClose = popup.close;
    _btnClose->_id = "RESULTS_CLOSE";
    _btnClose->_OnClick.Subscribe(*this, [this] { OnBtnExit(); });

    auto& intro = popup.panel.Object().AddComponent<ClipPlayer>();
    intro.AddClip(IntroClip());

    // The first portrait's stars: the level's rating, big above the title, their feet just on its ribbon.
    auto stars = popup.panel.Child("Stars").Pin({0.5f, 1}, {0, 300}).Size(700, 260);
    std::vector<Picture*> bigStars;
    for (int i = 0; i < 3; ++i) {
        auto& star = stars.Child("Star" + std::to_string(i))
                         .Size(i == 1 ? 250 : 200, i == 1 ? 250 : 200)
                         .At(static_cast<float>(i - 1) * 230, i == 1 ? 5.0f : -10.0f)
                         .Picture("Picture", "art/stars/gold", i == 1 ? 250 : 200);
        star.SetRaycastTarget(false);
        bigStars.push_back(&star);
    }

    auto ribbon = popup.panel.Child("Title").Pin({0.5f, 1}, {0, 80}).Size(900, 210);
    theme::Slab(ribbon, theme::kTeal, {.radius = 50, .lip = 18});
    _txtTitle = &ribbon.Label("Text", "", theme::Title(120), {840, 200});

    auto column = popup.body.Column("Lines", {.spacing = 14, .align = Alignment::MiddleCenter});
    // The lines start just below the ribbon, with room for the winner's crown, and stop above the buttons, which
    // take the panel's foot.
    column.Fill(0, 280, 0, 140);
    _lines = &column.Rect();

    // The players face to face, the winner first, with the matches between them.
    auto versus = column.Row("Versus", {.spacing = 0});
    versus.Size(1060, kVersusHeight);
    _rectVersus = &versus.Rect();
    for (int i = 0; i < 2; ++i) {
        auto holder = versus.Child(i == 0 ? "Player1" : "Player2").Size(420, kVersusHeight);
        ProfilePicResults& portrait = Portrait(holder, i == 0);
        if (i == 0) {
            portrait._sceneObjectStars = &stars.Object();
            portrait._imgStars = bigStars;
            auto crown = holder.Child("Crown").Pin({0.5f, 1}, {-80, 30}).Size(140, 140);
            crown.Picture("Picture", "noto/crown", 130).SetRaycastTarget(false);
            crown.Object().SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, 20))));
            _crown = &crown.Object();
            _versus = &versus.Label("Versus", "VS", theme::Title(84), {200, 140}).Object();
        } else {
            // The second portrait's own small stars, over its avatar; a story opponent never shows them.
            auto small = holder.Child("Stars").Pin({0.5f, 1}, {0, 10}).Size(240, 80);
            for (int s = 0; s < 3; ++s)
                portrait._imgStars.push_back(&small.Child("Star" + std::to_string(s))
                                                  .At(static_cast<float>(s - 1) * 80, 0)
                                                  .Picture("Picture", "art/stars/gold", 70));
            portrait._sceneObjectStars = &small.Object();
            small.Object().SetActive(false);
        }
        _portraits.push_back(&portrait);
        _portraitHolders.push_back(&holder.Object());
    }

    auto score = theme::InfoRow(column, "Score", "noto/trophy", "", "");
    _score = &score.node.Object();
    _txtScore = score.caption;
    _txtScoreValue = score.value;
    // The tag stands in the room between the caption and the score's value, clear of a value of five digits.
    auto best = score.node.Child("NewBest").Pin({0.5f, 0.5f}, {30, 0}).Size(260, 80);
    theme::Slab(best, theme::kCoral, {.radius = 36, .lip = 8, .gloss = false});
    best.Label("Text", Text("ScreenPopupResults.NewHighScore"), theme::Title(48), {250, 76});
    best.Object().SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, -6))));
    _newHighScore = &best.Object();

    static constexpr const char* kInfoIcons[] = {"noto/high-voltage", "noto/fire"};
    for (int i = 0; i < 2; ++i) {
        auto row = theme::InfoRow(column, i == 0 ? "Fast" : "Streak", kInfoIcons[i], "", "");
        _matchInfoRows.push_back(&row.node.Object());
        _matchInfoCaptions.push_back(row.caption);
        _matchInfoValues.push_back(row.value);
    }

    _icons = &column.Object().AddComponent<ResultsScreenIcons>();
    auto coins = theme::InfoRow(column, "Coins", "noto/coin", Text("ScreenPopupResults.Coins"), "0");
    _icons->_sceneObjectCoins = &coins.node.Object();
    _icons->_txtCoins = coins.value;
    auto golden =
        theme::InfoRow(column, "GoldenMarker", "noto/glowing-star", Text("ScreenPopupResults.GoldenMarker"), "");
    _icons->_sceneObjectGoldenMarker = &golden.node.Object();
    _icons->_txtGoldenMarkerLevel = golden.value;
    // "Lv" stands at 70 % of the level's number: the number is large enough for it to read at the smallest size.
    golden.value->SetStyle(theme::Strong(70, TextAlign::Right));
    auto symbols = theme::InfoRow(column, "NewSymbols", "noto/sparkles", Text("ScreenPopupResults.NewSymbols"), "0");
    _icons->_sceneObjectNewSymbols = &symbols.node.Object();
    _icons->_txtNewSymbols = symbols.value;
    auto sticker = symbols.node.Child("Sticker").Pin({1, 0.5f}, {-150, 0}).Size(90, 90);
    _icons->_imgNewSymbolOutline = &sticker.Picture("Outline", "noto/sparkles", 90);
    _icons->_imgNewSymbolOutline->SetColor(theme::kInk);
    _icons->_imgNewSymbol = &sticker.Picture("Symbol", "noto/sparkles", 76);

    auto hint = column.Child("Hint").Size(1020, 230);
    theme::Slab(hint, {theme::kSand, theme::kCream.lip},
                {.radius = 36, .lip = 8, .outline = false, .gloss = false, .shadow = false});
    hint.Picture("Bulb", "noto/light-bulb", 110).Rect().SetAnchoredPosition({-430, 0});
    _txtHint = &hint.Label("Text", "", theme::Body(52, TextAlign::Left), {820, 210});
    _txtHint->Rect().SetAnchoredPosition({70, 0});
    _hint = &hint.Object();

    auto buttons = popup.body.Row("Buttons", {.spacing = 40});
    buttons.Pin({0.5f, 0}, {0, -10}).Size(1100, 230);
    auto& replay = theme::Button(buttons, "Replay", theme::kSky, {.id = "RESULTS_REPLAY", .width = 460, .height = 220});
    {
        CoinButtonFace(replay, Text("ScreenPopupResults.PlayAgain"), 400);
        replay._coinsPlacement = "START_GAME";
        replay._coinsItemID = "story_level";
    }
    replay._OnClick.Subscribe(*this, [this] { OnBtnPlayAgain(); });
    _btnPlayAgain = &replay;

    auto& multi = theme::Button(buttons, "CoinsMulti", theme::kSun,
                                {.text = "x2",
                                 .id = "RESULTS_COIN_MULTI",
                                 .icon = "noto/clapper-board",
                                 .width = 460,
                                 .height = 220,
                                 .textSize = 70,
                                 .iconSize = 90});
    _txtCoinsMulti = multi.Object().GetComponentInChildren<Label>(true);
    multi._OnClick.Subscribe(*this, [this] { OnBtnCoinsMulti(); });
    _btnCoinsMulti = &multi;

    auto& freeze = theme::Button(buttons, "FreeFreeze", theme::kSky,
                                 {.text = Text("ScreenPopupResults.FreeFreeze"),
                                  .id = "RESULTS_FREE_FREEZE",
                                  .icon = "noto/snowflake",
                                  .width = 520,
                                  .height = 220,
                                  .textSize = 64,
                                  .iconSize = 90});
    freeze._OnClick.Subscribe(*this, [this] { OnBtnFreeFreeze(); });
    _btnFreeFreeze = &freeze;

    auto& next = theme::Button(buttons, "Next", theme::kLeaf,
                               {.text = Text("ScreenPopupResults.NextLevel"),
                                .id = "RESULTS_NEXT",
                                .width = 520,
                                .height = 220,
                                .textSize = 84});
    _txtNextLevel = next.Object().GetComponentInChildren<Label>(true);
    next._OnClick.Subscribe(*this, [this] { OnBtnContinue(); });
    _btnNextLevel = &next;
    // The daily quests' progress slides in over everything, from the bottom of the screen: the stars and the title
    // stand at its top.
    _dailyQuestToast = &DailyQuestToastLayout::BuildAtBottom(root.Object(), 10);
    _dailyQuestToast->Object().SetActive(false);
}
