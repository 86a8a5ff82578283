// The game at every shape of window: each screen's background reaches every edge of the frame, a popup's veil
// covers all of the window with nothing of the screens beneath drawn over it, each transition covers it all as it
// holds shut, the card transition's teal disc reaching past every corner, the clouds' banks meet across the whole
// window, the lesson popup stands over a round's table, the equipped emojis and phrases stand inside the screens'
// column with their items, which spread across a landscape window beside them, the developer screens stand on the
// menu background, and on every card of every set no two symbols overlap, none crosses the rim, and together they fill
// the face well.
#include "app/drive/driver.h"
#include "content/config/card_set_catalogue.h"
#include "features/collections/collection_item_button.h"
#include "flow/transitions/screen_popup_transition.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/cards/symbol_packing.h"
#include "gameplay/layers/screen_layer_game_background.h"
#include "platform/base/date_time.h"
#include "platform/base/type_name.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/temp_folder.h"
#include "support/window_shape.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Shape = WindowShape;

class EveryShape : public testing::TestWithParam<Shape> {
protected:
    EveryShape() : driver(OptionsForShape(folder.Path(), GetParam())) {}

    void Show(const std::string& entry) {
        const std::string answer = driver.Command("show " + entry);
        ASSERT_EQ(answer.substr(0, 11), R"({"ok":true})") << entry << ": " << answer;
    }

    Image Shot(Color clear) {
        std::string error;
        Image image = driver.GetApp().Shot(error, clear);
        EXPECT_GT(image.width, 0) << error;
        return image;
    }

    // Where the frame drawn on two different grounds differs, the ground shows through: nothing opaque covers it.
    // Without `withFlatFills` plain rectangles of colour are left out, so that a flat band standing in for a
    // background counts as a gap. Gives, row by row, whether each pixel shows the ground, and the frame's width.
    std::vector<bool> UncoveredMask(bool withFlatFills, int& width) {
        std::vector<std::pair<Picture*, Color>> flat;
        if (!withFlatFills)
            for (ScreenBase<>* screen : ScreenFacade::Instance()->ActiveScreens())
                for (Picture* picture : screen->Object().GetComponentsInChildren<Picture>())
                    if (!picture->HasPicture()) flat.emplace_back(picture, picture->GetColor());
        for (auto& [picture, colour] : flat) picture->SetColor(colour.WithAlpha(0));
        const Image onBlack = Shot(Color(0, 0, 0, 1));
        const Image onWhite = Shot(Color(1, 1, 1, 1));
        for (auto& [picture, colour] : flat) picture->SetColor(colour);
        width = onBlack.width;
        if (onBlack.width == 0 || onBlack.width != onWhite.width || onBlack.height != onWhite.height) return {true};
        std::vector<bool> mask(static_cast<size_t>(onBlack.width) * onBlack.height, false);
        for (int y = 0; y < onBlack.height; ++y)
            for (int x = 0; x < onBlack.width; ++x) {
                const std::uint8_t* a = onBlack.Pixel(x, y);
                const std::uint8_t* b = onWhite.Pixel(x, y);
                for (int c = 0; c < 3; ++c)
                    if (std::abs(a[c] - b[c]) > 2) mask[static_cast<size_t>(y) * onBlack.width + x] = true;
            }
        return mask;
    }

    // The first pixel that shows the ground, or none.
    std::optional<std::pair<int, int>> Uncovered(bool withFlatFills) {
        int width = 0;
        const std::vector<bool> mask = UncoveredMask(withFlatFills, width);
        for (size_t i = 0; i < mask.size(); ++i)
            if (mask[i]) return {{width ? static_cast<int>(i) % width : 0, width ? static_cast<int>(i) / width : 0}};
        return std::nullopt;
    }

    static SceneObject* Showing(std::string_view className) {
        for (ScreenBase<>* screen : ScreenFacade::Instance()->ActiveScreens())
            if (TypeNameOf(*screen).ends_with(className)) return &screen->Object();
        return nullptr;
    }

    static SceneObject* Named(SceneObject& under, std::string_view name) {
        for (size_t i = 0; i < under.ChildCount(); ++i) {
            SceneObject& child = under.Child(i);
            if (!child.IsActiveInHierarchy()) continue;
            if (child.Name() == name) return &child;
            if (SceneObject* found = Named(child, name)) return found;
        }
        return nullptr;
    }

    TempFolder folder;
    Driver driver;
};

// Phone shapes, a wide window for a portrait game, and landscape games on a wide, a squarer and a nearly square
// window: the shapes are what matter, so the windows are small.
const Shape kShapes[] = {{"Phone", 540, 960, false},          {"NarrowPhone", 400, 900, false},
                         {"WidePortrait", 960, 540, false},   {"Landscape", 960, 540, true},
                         {"SquareLandscape", 640, 480, true}, {"SevenBySixLandscape", 700, 600, true}};

TEST_P(EveryShape, EachScreensBackgroundReachesEveryEdge) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    if (std::string error; driver.GetApp().Shot(error).width == 0)
        GTEST_SKIP() << "nothing can be drawn here: " << error;
    // Screens whose background is a landscape of pictures: those pictures alone cover the window.
    const char* landscapes[] = {"ScreenHome",
                                "ScreenMap",
                                "ScreenChapterSelect",
                                "ScreenGame",
                                "ScreenGame_OnlineChaosDuel",
                                "ScreenMiniGameMemoryMatch",
                                "ScreenEventSeasonHome",
                                "ScreenDailySpin",
                                "ScreenPopupFtue",
                                "ScreenPopupDebugOverlay"};
    for (const char* screen : landscapes) {
        Show(screen);
        if (auto pixel = Uncovered(false))
            ADD_FAILURE() << screen << "'s background leaves the window at pixel " << pixel->first << ", "
                          << pixel->second;
    }
    // Every other screen covers it at least.
    const char* others[] = {"ScreenGameSetup", "ScreenPlayerSetup", "ScreenEvents",
                            "ScreenShop",      "ScreenCollections", "ScreenOnline",
                            "ScreenMpLobby",   "ScreenLoading",     "ScreenComicStrip"};
    for (const char* screen : others) {
        Show(screen);
        if (auto pixel = Uncovered(true))
            ADD_FAILURE() << screen << " leaves the window uncovered at pixel " << pixel->first << ", "
                          << pixel->second;
    }
}

TEST_P(EveryShape, TheDeveloperScreensStandOnTheMenuBackground) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    for (const char* screen : {"DefaultExposeScreen", "ScreenMpDev"}) {
        Show(screen);
        EXPECT_TRUE(Showing("ScreenLayerBackground")) << screen << " stands on a flat colour";
    }
}

TEST_P(EveryShape, APopupsVeilCoversTheWholeWindowAndAllBeneathIt) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    if (std::string error; driver.GetApp().Shot(error).width == 0)
        GTEST_SKIP() << "nothing can be drawn here: " << error;
    // Popups over the round, whose layers stand in front of the table, and over the front end's bars.
    const std::pair<const char*, const char*> cases[] = {{"ScreenGame", "ScreenPopupKeepPlaying"},
                                                         {"ScreenGame", "ScreenPopupSettings"},
                                                         {"ScreenGame_OnlineChaosDuel", "ScreenPopupLostOpponentMp"},
                                                         {"ScreenEvents", "ScreenPopupCredits"},
                                                         {"ScreenMap", "ScreenPopupLevelInfo"},
                                                         {"ScreenShop", "ScreenPopupOutOfCoins"},
                                                         {"ScreenGame", "ScreenPopupResultsLocal2Player"},
                                                         {"ScreenMap", "ScreenPopupRewards"},
                                                         {"ScreenEvents", "ScreenPopupNewSymbols"}};
    const Color sentinel(1, 0, 1, 1);
    for (const auto& [screen, popup] : cases) {
        Show(screen);
        Show(popup);
        SceneObject* shown = Showing(popup);
        SceneObject* veil = shown ? Named(*shown, "Veil") : nullptr;
        ASSERT_TRUE(veil) << popup << " shows no veil";
        // The veil alone, made opaque: every pixel of the window must be the veil's.
        std::vector<SceneObject*> hidden;
        SceneObject* parent = veil->Parent();
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            if (SceneObject& sibling = parent->Child(i); &sibling != veil && sibling.IsActiveSelf()) {
                sibling.SetActive(false);
                hidden.push_back(&sibling);
            }
        veil->GetComponent<Picture>()->SetColor(sentinel);
        const Image frame = Shot(Color(0, 1, 0, 1));
        int wrong = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const std::uint8_t* p = frame.Pixel(x, y);
                if (p[0] > 250 && p[1] < 5 && p[2] > 250) continue;
                if (wrong++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(wrong, 0) << popup << " over " << screen << ": " << wrong << " pixels show beside its veil, from "
                            << firstX << ", " << firstY;
        for (SceneObject* sibling : hidden) sibling->SetActive(true);
        ScreenBaseProject<>::KillPopUps();
        driver.RunSeconds(0.5);
    }
}

TEST_P(EveryShape, EachTransitionCoversTheWholeWindowWhileItHoldsShut) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    if (std::string error; driver.GetApp().Shot(error).width == 0)
        GTEST_SKIP() << "nothing can be drawn here: " << error;
    // The gallery shows each cover held shut over the home, as the game changes beneath it.
    for (const char* cover : {"ScreenPopupTransition", "ScreenPopupTransitionClouds"}) {
        Show("ScreenHome");
        Show(cover);
        ASSERT_TRUE(Showing(cover)) << cover << " is not showing";
        if (auto pixel = Uncovered(true))
            ADD_FAILURE() << cover << " leaves the window uncovered at pixel " << pixel->first << ", " << pixel->second;
    }
}

TEST_P(EveryShape, TheCardTransitionsDiscReachesPastEveryCornerOfTheWindowWhileItHoldsShut) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    Show("ScreenHome");
    Show("ScreenPopupTransition");
    SceneObject* cover = Showing("ScreenPopupTransition");
    ASSERT_TRUE(cover);
    SceneObject* disc = Named(*cover, "Disc");
    ASSERT_TRUE(disc);
    // The ink behind the card shows only where the disc does not reach: the teal must reach every corner.
    const Rect bounds = disc->GetComponent<RectTransform>()->WorldBounds();
    const Rect window = UiSystem::Current().Frame().visible;
    const float radius = bounds.width / 2;
    const float centreX = bounds.x + radius, centreY = bounds.y + bounds.height / 2;
    for (float x : {window.x, window.x + window.width})
        for (float y : {window.y, window.y + window.height})
            EXPECT_GE(radius, std::hypot(x - centreX, y - centreY))
                << "the disc, " << bounds.width << " units across, leaves the window's corner at " << x << ", " << y;
}

TEST_P(EveryShape, TheCardTransitionChangesTheGameOnceItHidesTheWindowAndShowsTheNewScreenSoonAfter) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    Show("ScreenHome");
    auto* cover = ScreenPopupTransition::_pInstance();
    ASSERT_TRUE(cover);
    bool changed = false;
    cover->Configure(std::nullopt, [&changed] { changed = true; }, true);
    ScreenFacade::Instance()->ShowPopupOverlay(cover);
    int frame = 0;
    for (; frame < 120 && !changed; ++frame) driver.Frame();
    ASSERT_TRUE(changed) << "the cover never asked for the change";
    // The game changes in the frame the cover first hides everything, and not before.
    EXPECT_TRUE(cover->_pHidesWindow()) << "the game changed while the window showed around the cover";
    if (std::string error; driver.GetApp().Shot(error).width > 0)
        if (auto pixel = Uncovered(true))
            ADD_FAILURE() << "the game changed with the window bare at pixel " << pixel->first << ", " << pixel->second;
    // It opens after its two frames' pause and a short beat: the new screen shows at the window's edges a handful
    // of frames later, where the cover went on hiding it for a fifth of a second.
    int hidden = 0;
    while (cover->_pHidesWindow() && hidden < 60) {
        driver.Frame();
        ++hidden;
    }
    EXPECT_LE(hidden, 6) << "the new screen stayed hidden for " << hidden << " frames after the change";
    EXPECT_GE(hidden, 2) << "the cover opened before its pause";
}

TEST_P(EveryShape, TheCloudsTransitionsCloudsSpreadAcrossTheWholeWindowWhileItHoldsShut) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    if (std::string error; driver.GetApp().Shot(error).width == 0)
        GTEST_SKIP() << "nothing can be drawn here: " << error;
    Show("ScreenHome");
    Show("ScreenPopupTransitionClouds");
    SceneObject* clouds = Showing("ScreenPopupTransitionClouds");
    ASSERT_TRUE(clouds);
    // The cover alone, with the sky left out: the clouds cover most of every upright strip of the window, the banks
    // meeting across a landscape window as across a phone, with no bare sky at its sides.
    std::vector<SceneObject*> beneath;
    for (ScreenBase<>* screen : ScreenFacade::Instance()->ActiveScreens())
        if (&screen->Object() != clouds && screen->Object().IsActiveSelf()) beneath.push_back(&screen->Object());
    for (SceneObject* screen : beneath) screen->SetActive(false);
    int width = 0;
    const std::vector<bool> bare = UncoveredMask(false, width);
    for (SceneObject* screen : beneath) screen->SetActive(true);
    ASSERT_GT(width, 0);
    const int height = static_cast<int>(bare.size()) / width;
    constexpr int kStrips = 8;
    for (int strip = 0; strip < kStrips; ++strip) {
        const int from = strip * width / kStrips, to = (strip + 1) * width / kStrips;
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = from; x < to; ++x) count += bare[static_cast<size_t>(y) * width + x];
        const float share = static_cast<float>(count) / static_cast<float>((to - from) * height);
        EXPECT_LT(share, 0.4f) << "strip " << strip << " of " << kStrips << " shows bare sky over " << share * 100
                               << "% of its pixels";
    }
}

TEST_P(EveryShape, AWonLevelsResultsAndTheirStarsStandWhollyInsideTheWindow) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    Show("ScreenPopupResults");
    SceneObject* results = Showing("ScreenPopupResults");
    ASSERT_TRUE(results);
    UiSystem::Current().Layout();
    const Rect window = UiSystem::Current().Frame().visible;
    for (const char* piece :
         {"Popup/Panel", "Popup/Panel/Stars/Star0", "Popup/Panel/Stars/Star1", "Popup/Panel/Stars/Star2"}) {
        const SceneObject* found = results->Find(piece);
        ASSERT_TRUE(found) << piece;
        const Rect r = found->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_TRUE(r.x >= window.x && r.y >= window.y && r.x + r.width <= window.x + window.width &&
                    r.y + r.height <= window.y + window.height)
            << piece << " stands out of the window: its top at " << r.y + r.height << " of " << window.y + window.height
            << ", its foot at " << r.y << " of " << window.y;
    }
}

TEST_P(EveryShape, TheLessonPopupStandsOverTheRoundsOwnTable) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    Show("ScreenPopupFtue");
    ASSERT_TRUE(Showing("ScreenPopupFtue"));
    EXPECT_TRUE(Showing("ScreenGame")) << "the lesson is not over a round";
    auto* background = ScreenLayerGameBackground::_pInstance();
    ASSERT_TRUE(background && background->_pIsShowing());
    EXPECT_FALSE(background->_pLoadedBackground().empty()) << "the round stands on no landscape";
}

TEST_P(EveryShape, TheQuestToastOverTheResultsRestsClearOfTheirTitleStarsAndButtons) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    Show("ScreenPopupResults");
    SceneObject* results = Showing("ScreenPopupResults");
    ASSERT_TRUE(results);
    SceneObject* toast = results->FindChild("Toast");
    ASSERT_TRUE(toast);
    // Where the toast rests while it shows a quest's progress.
    toast->SetActive(true);
    SceneObject* panel = toast->FindChild("Panel");
    panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    UiSystem::Current().Layout();
    const Rect rest = panel->GetComponent<RectTransform>()->WorldBounds();
    const Rect window = UiSystem::Current().Frame().visible;
    EXPECT_TRUE(rest.x >= window.x && rest.y >= window.y && rest.x + rest.width <= window.x + window.width &&
                rest.y + rest.height <= window.y + window.height)
        << "the toast rests outside the window";
    for (const char* piece : {"Popup/Panel", "Popup/Panel/Title", "Popup/Panel/Stars"}) {
        const SceneObject* found = results->Find(piece);
        ASSERT_TRUE(found) << piece;
        const Rect r = found->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_TRUE(rest.x + rest.width <= r.x || r.x + r.width <= rest.x || rest.y + rest.height <= r.y ||
                    r.y + r.height <= rest.y)
            << "the toast rests over " << piece;
    }
}

TEST_P(EveryShape, TheEquippedTraysAndTheItemsBesideOrAboveThemStandInsideTheLayoutAndSpreadAcrossALowOne) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    for (const char* page : {"Emojis", "Phrases"}) {
        Show(std::string("ScreenCollections_") + page);
        driver.RunSeconds(1);
        SceneObject* screen = Showing("ScreenCollections");
        ASSERT_TRUE(screen);
        UiSystem::Current().Layout();
        const Rect layout = UiSystem::Current().Frame().layout;
        for (const char* piece : {"Equipped", "Items"}) {
            const SceneObject* found = screen->Find(std::string("Pages/") + page + "/" + piece);
            ASSERT_TRUE(found) << page << " " << piece;
            const Rect r = found->GetComponent<RectTransform>()->WorldBounds();
            EXPECT_TRUE(r.x >= layout.x - 1 && r.x + r.width <= layout.x + layout.width + 1)
                << page << "'s " << piece << " reach from " << r.x << " to " << r.x + r.width
                << ", out of the screens' column from " << layout.x << " to " << layout.x + layout.width;
        }
        // Beside the tray in a landscape game, the item cards take the width it leaves them, as the other pages'
        // cards reach across the window.
        if (layout.height >= layout.width) continue;
        const Rect tray =
            screen->Find(std::string("Pages/") + page + "/Equipped")->GetComponent<RectTransform>()->WorldBounds();
        float left = tray.x, right = tray.x + tray.width;
        for (const CollectionItemButton* card :
             screen->Find(std::string("Pages/") + page + "/Items")->GetComponentsInChildren<CollectionItemButton>()) {
            if (!card->Object().IsActiveInHierarchy()) continue;
            const Rect r = card->Object().GetComponent<RectTransform>()->WorldBounds();
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.width);
        }
        EXPECT_GT(right - left, layout.width * 0.8f)
            << page << "'s cards and tray stand " << right - left << " wide in a window " << layout.width << " wide";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// One symbol of a card as it is drawn: its picture's mask, where the picture lies and how it turns, in card units.
struct DrawnSymbol {
    const AlphaMask* mask = nullptr;
    Vector2 size;  // the picture's drawn size, its proportions kept inside the symbol's square
    Vector2 centre;
    float angle = 0;  // radians

    // The point of the card in the picture's own frame, from 0 to 1 each way.
    Vector2 ToPicture(Vector2 point) const {
        const Vector2 d = point - centre;
        const float c = std::cos(-angle), s = std::sin(-angle);
        return Vector2(d.x * c - d.y * s, d.x * s + d.y * c) / size + Vector2(0.5f);
    }
    Vector2 ToCard(Vector2 uv) const {
        const Vector2 d = (uv - Vector2(0.5f)) * size;
        const float c = std::cos(angle), s = std::sin(angle);
        return centre + Vector2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
};

TEST(SymbolsOnCards, NoTwoSymbolsOfAnyCardOverlapAndNoneCrossesTheRim) {
    TempFolder folder;
    Driver driver(OptionsForShape(folder.Path(), kShapes[0]));
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    Pictures& pictures = UiSystem::Current().PictureSet();
    // What shows is what counts: a pixel a quarter opaque or more.
    constexpr float kShows = 0.25f;
    std::set<std::string> seen;
    int cards = 0;
    // For each count of symbols, the least share of the face that a card's symbols cover, and that card.
    std::map<int, std::pair<float, std::string>> leastFill;
    std::map<int, float> totalFill;
    std::map<int, int> cardsOf;
    for (int set = 0; set < EnumInt(eCardSet::MAX); ++set) {
        CardSet* cardSet = CardSets::Get(static_cast<eCardSet>(set));
        if (!cardSet) continue;
        for (const Ref<SceneObject>& object : cardSet->_pCards()) {
            SceneObject* cardObject = object.Get();
            ASSERT_TRUE(cardObject);
            if (!seen.insert(cardObject->Name()).second) continue;
            ++cards;
            std::vector<DrawnSymbol> symbols;
            const int count = static_cast<int>(cardObject->GetComponent<Card>()->_pCardImages().size());
            for (const Ref<CardImage>& image : cardObject->GetComponent<Card>()->_pCardImages()) {
                const SceneObject& symbol = image.Get()->Object();
                const auto* rect = symbol.GetComponent<RectTransform>();
                const Picture* picture = image.Get()->_pImage();
                const PictureId id = pictures.Get(picture->PictureName());
                const Vector2 native = pictures.Size(id);
                const float side = rect->SizeDelta().x * symbol.LocalScale().x;
                symbols.push_back({&pictures.Mask(id), native * (side / std::max(native.x, native.y)),
                                   rect->AnchoredPosition(),
                                   ToEulerDegrees(symbol.LocalRotation()).z * Mathf::kPi / 180});
            }
            // As no two symbols overlap, the face they cover is the sum of their shown pixels.
            float covered = 0;
            for (const DrawnSymbol& symbol : symbols) {
                const AlphaMask& mask = *symbol.mask;
                int shown = 0;
                for (std::uint8_t alpha : mask.alpha) shown += alpha >= kShows * 255;
                covered += shown * (symbol.size.x / mask.width) * (symbol.size.y / mask.height);
            }
            const float fill = covered / (Mathf::kPi * SymbolPacking::kFaceRadius * SymbolPacking::kFaceRadius);
            auto [least, added] = leastFill.try_emplace(count, fill, cardObject->Name());
            if (!added && fill < least->second.first) least->second = {fill, cardObject->Name()};
            totalFill[count] += fill;
            ++cardsOf[count];
            for (size_t a = 0; a < symbols.size(); ++a) {
                const AlphaMask& mask = *symbols[a].mask;
                for (int y = 0; y < mask.height; ++y)
                    for (int x = 0; x < mask.width; ++x) {
                        if (mask.alpha[static_cast<size_t>(y) * mask.width + x] < kShows * 255) continue;
                        const Vector2 point =
                            symbols[a].ToCard({(x + 0.5f) / mask.width, 1 - (y + 0.5f) / mask.height});
                        ASSERT_LE(glm::length(point), SymbolPacking::kFaceRadius)
                            << cardObject->Name() << ": symbol " << a << " crosses the rim";
                        for (size_t b = 0; b < symbols.size(); ++b) {
                            if (b == a || glm::length(point - symbols[b].centre) >
                                              0.71f * std::max(symbols[b].size.x, symbols[b].size.y))
                                continue;
                            const Vector2 uv = symbols[b].ToPicture(point);
                            ASSERT_LT(symbols[b].mask->At(uv.x, uv.y), kShows)
                                << cardObject->Name() << ": symbols " << a << " and " << b << " overlap";
                        }
                    }
            }
        }
    }
    EXPECT_GT(cards, 11 * 120);
    // Well filled: the sparsest card of each size still covers over a fifth of its face (over a quarter for the
    // cards of eight, which most levels deal), and the cards of a size cover well over a third on average; pictures
    // shrunk to their discs and left in wide gaps covered far less.
    for (const auto& [count, least] : leastFill) {
        EXPECT_GE(least.first, count == 8 ? 0.27f : 0.225f) << least.second << " is sparse";
        EXPECT_GE(totalFill[count] / cardsOf[count], 0.37f) << "cards of " << count << " symbols are sparse";
    }
    EXPECT_EQ(leastFill.size(), CardSetCatalogue::SymbolCounts().size());
}

}  // namespace
