// The online hub's look: a ribbon with the globe, two big game tiles (classic and chaos), each with its icon, its
// name and a line on how it plays, and a cream board at the foot with the two daily duel badges. The two tiles
// stand one over the other, or side by side in a landscape game.
#include "multiplayer/screens/screen_online.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/leaderboards/leaderboard_player_rank_badge.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/background_props.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// A slot of the hub's column whose inner part slides in and out.
theme::Node Slider(const theme::Node& column, std::string_view name, float width, float height,
                   std::vector<Ref<RectTransform>>& sliders) {
    auto slot = column.Child(name).Size(width, height);
    auto slide = slot.Child("Slide");
    slide.Fill();
    sliders.emplace_back(&slide.Rect());
    return slide;
}

// A big game tile: the icon at the left, the name and a short line beside it.
ProjectButton& GameTile(const theme::Node& parent, std::string_view name, theme::Tone tone, std::string_view icon,
                        std::string_view rulesKey, std::string id) {
    auto& button = theme::Button(parent, name, tone, {.id = std::move(id), .width = 1200, .height = 520});
    theme::Node(button.Object()).Fill();
    theme::Node face(button.Object());
    auto picture = face.Child("Icon").Pin({0, 0.5f}, {70, 10}).Size(320, 320);
    auto& image = picture.Object().AddComponent<Picture>(std::string(icon));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    const std::string key(rulesKey);
    auto& title =
        face.Label("Caption", Text("GameInfo." + key + ".Name"), theme::Title(130, TextAlign::Left), {720, 170});
    theme::Node(title.Object()).Pin({1, 0.5f}, {-60, 70});
    title.SetRaycastTarget(false);
    auto& line = face.Label("Description", Text("GameInfo." + key + ".DescriptionShort"),
                            theme::Title(64, TextAlign::Left), {720, 150});
    theme::Node(line.Object()).Pin({1, 0.5f}, {-60, -90});
    line.SetRaycastTarget(false);
    return button;
}

}  // namespace

void ScreenOnline::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    auto column = root.Column("Elements", {.spacing = 60, .align = Alignment::UpperCenter});
    column.Pin({0.5f, 1}, {0, -380}).Size(1300, 2300);
    column.Object().AddComponent<BackgroundClearArea>();

    // Narrow enough to stand clear of the back button on the narrowest windows.
    auto ribbon = Slider(column, "Title", 920, 230, _animatableElementManager);
    theme::Slab(ribbon, theme::kTeal, {.radius = 70, .lip = 16});
    theme::Node(ribbon.Picture("Globe", "noto/globe-showing-europe-africa", 170).Object()).Pin({0, 0.5f}, {50, 6});
    auto& heading = ribbon.Label("Text", Text("ScreenOnline.Title"), theme::Title(110), {640, 190});
    theme::Node(heading.Object()).Pin({0.5f, 0.5f}, {90, 6});

    auto games = column.Column("Games", {.spacing = 60, .align = Alignment::UpperCenter, .besideWhenWide = true});
    games.Rect().SetSizeDelta({1200, 0});
    auto classic = Slider(games, "Classic", 1200, 520, _animatableElementManager);
    GameTile(classic, "BtnClassic", theme::kSky, "noto/high-voltage", "Classic", "ONLINE_CLASSIC")
        ._OnClick.Subscribe(this, &ScreenOnline::OnBtnClassic);
    auto chaos = Slider(games, "Chaos", 1200, 520, _animatableElementManager);
    GameTile(chaos, "BtnChaos", theme::kCoral, "noto/cyclone", "Chaos", "ONLINE_CHAOS")
        ._OnClick.Subscribe(this, &ScreenOnline::OnBtnChaosMode);
    // The tournament type has no match behind it, so this hub carries no button for it.

    auto board = Slider(column, "Badges", 1200, 620, _animatableElementManager);
    theme::Slab(board, theme::kCream, {.radius = 60, .lip = 14});
    auto& caption = board.Label("Caption", Text("ScreenOnline.DailyBoards"), theme::Strong(66), {1100, 100});
    theme::Node(caption.Object()).Pin({0.5f, 1}, {0, -70});
    auto& hint = board.Label("Hint", Text("ScreenOnline.BoardsHint"), theme::Body(58, TextAlign::Center), {1000, 300});
    theme::Node(hint.Object()).At(0, -40);
    _txtBoardsHint = &hint;
    auto badges = board.Row("Row", {.spacing = 160});
    badges.Pin({0.5f, 0}, {0, 250}).Size(1100, 380);
    auto place = [&](std::string_view name, std::string_view rulesKey, std::string id) {
        auto cell = badges.Child(name).Size(400, 380);
        auto& badge = LeaderboardPlayerRankBadge::Build(cell, "Badge");
        theme::Node(badge.Object()).Pin({0.5f, 1}, {0, -150});
        if (badge._btn) badge._btn->_id = std::move(id);
        // The board's name goes with the badge when the badge hides.
        theme::Node body(badge._sceneObjectVisibility ? *badge._sceneObjectVisibility : cell.Object());
        auto& label = body.Label("Name", Text("GameInfo." + std::string(rulesKey) + ".Name"),
                                 theme::Strong(56, TextAlign::Center), {400, 80});
        theme::Node(label.Object()).Pin({0.5f, 0}, {0, -70});
        return &badge;
    };
    _leaderboardPlayerRankBadgeDuelClassicDaily = place("Classic", "Classic", "ONLINE_DAILY_CLASSIC_BADGE");
    _leaderboardPlayerRankBadgeDuelChaosDaily = place("Chaos", "Chaos", "ONLINE_DAILY_CHAOS_BADGE");
}
