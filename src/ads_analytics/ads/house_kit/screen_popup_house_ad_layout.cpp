// The house ad's look: the home meadow over the whole window, the logo, two cards whose one shared symbol beats
// inside a golden ring, the game in two lines on a cream panel, and the bar of the ad's time with its seconds.
// The skip button stands in the window's top corner, the ad's tag in the other.
#include "ads_analytics/ads/house_kit/screen_popup_house_ad.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/cover_window.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

#include <array>

namespace {

constexpr float kCard = 600;
constexpr const char* kShared = "noto/butterfly";

struct Symbol {
    const char* picture;
    float x, y, size, angle;
};

// A cream card with its symbols; the shared one gets the golden ring and is handed back.
SceneObject* Card(const theme::Node& parent, std::string_view name, float x, float y,
                  const std::array<Symbol, 5>& symbols) {
    auto card = parent.Child(name).At(x, y).Size(kCard, kCard);
    theme::Slab(card, theme::kCream, {.radius = kCard / 2, .lip = 16, .gloss = false});
    SceneObject* shared = nullptr;
    int index = 0;
    for (const Symbol& symbol : symbols) {
        auto place =
            card.Child("Symbol" + std::to_string(index++)).At(symbol.x, symbol.y).Size(symbol.size, symbol.size);
        place.Object().SetLocalRotation(EulerDegrees(0, 0, symbol.angle));
        if (std::string_view(symbol.picture) == kShared) {
            auto ring = place.Child("Ring").Size(symbol.size * 1.16f, symbol.size * 1.16f);
            theme::Slab(ring, theme::kSun, {.radius = symbol.size * 0.58f, .lip = 0, .gloss = false});
            shared = &place.Object();
        }
        auto picture = place.Child("Picture");
        picture.Fill();
        auto& image = picture.Object().AddComponent<Picture>(symbol.picture);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
    }
    return shared;
}

}  // namespace

void ScreenPopupHouseAd::BuildLayout() {
    _isPopup = true;
    // Above every screen, layer and popup of the game: an ad covers all of it.
    _canvasUiScreenDepth = ScreenDepth::kCover + 50;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // The meadow takes every tap, so nothing under the ad can be pressed.
    auto meadow = root.Child("Meadow");
    meadow.Object().AddComponent<Picture>("art/home/background");
    meadow.Object().AddComponent<CoverWindow>()._overscan = 1.02f;
    theme::Veil(root, theme::kInk.WithAlpha(0.18f));

    auto tag = root.Child("Tag").Pin({0, 1}, {170, -110}).Size(220, 110);
    theme::Slab(tag, theme::kInkTone, {.radius = 55, .lip = 0, .gloss = false});
    tag.Child("Text")
        .Fill()
        .Object()
        .AddComponent<Label>(Text("HouseAd.Tag"), theme::Title(60))
        .SetRaycastTarget(false);

    auto& skip = theme::Button(
        root, "Skip", theme::kSky,
        {.text = Text("HouseAd.Skip"), .id = "HOUSE_AD_SKIP", .width = 340, .height = 150, .textSize = 64});
    theme::Node(skip.Object()).Pin({1, 1}, {-210, -110});
    skip._isDeviceBackButtonHandler = true;
    skip._OnClick.Subscribe(*this, [this] { OnBtnSkip(); });
    _btnSkip = &skip;

    // The ad itself, a poster that fits either orientation.
    auto poster = root.Child("Poster").Size(1300, 2300);
    _rectPopup = &poster.Rect();
    auto logo = poster.Child("Logo").Pin({0.5f, 1}, {0, -170}).Size(980, 340);
    logo.Object().AddComponent<Picture>("art/logo").SetPreserveAspect(true);

    auto cards = poster.Child("Cards").At(0, 260).Size(1300, 900);
    _sceneObjectShared = Card(cards, "Left", -290, 80,
                              {{{kShared, 40, 40, 220, -12},
                                {"noto/pizza", -150, 170, 170, 20},
                                {"noto/strawberry", 160, 190, 150, -25},
                                {"noto/rocket", -170, -140, 180, 35},
                                {"noto/owl", 150, -170, 170, 8}}});
    Card(cards, "Right", 290, -170,
         {{{"noto/soccer-ball", -140, 160, 160, 0},
           {kShared, 120, 120, 200, 28},
           {"noto/crown", -40, -40, 190, -18},
           {"noto/octopus", -170, -180, 160, 12},
           {"noto/pineapple", 170, -150, 170, -30}}});
    // Quibby stands under the left card, clear of its rim and above the headline, pointing at the right card.
    auto quibby = cards.Child("Quibby").At(-470, -350).Size(340, 340);
    auto& quibbyPicture = quibby.Object().AddComponent<Picture>("art/quibby/pointing");
    quibbyPicture.SetPreserveAspect(true);
    quibbyPicture.SetRaycastTarget(false);

    poster.Child("Headline")
        .At(0, -340)
        .Size(1300, 180)
        .Object()
        .AddComponent<Label>(Text("HouseAd.Headline"), theme::Title(130))
        .SetRaycastTarget(false);

    auto panel = poster.Child("Panel").At(0, -640).Size(1200, 420);
    theme::Slab(panel, theme::kCream);
    auto column = panel.Column("Column", {.spacing = 20});
    column.Fill(60, 40, 60, 40);
    column.Label("Body", Text("HouseAd.Body"), theme::Body(58, TextAlign::Center), {1080, 200});
    _txtReward = &column.Label("Reward", "", theme::Strong(56, TextAlign::Center), {1080, 90});

    auto timer = poster.Child("Timer").At(0, -1000).Size(1200, 150);
    _progress = std::make_unique<theme::ProgressBar>(timer, "Bar", 1000, 80, theme::kSun);
    _progress->GetNode().At(-90, 0);
    auto seconds = timer.Child("Seconds").At(540, 0).Size(150, 150);
    theme::Slab(seconds, theme::kCoral, {.radius = 75, .lip = 10});
    _txtTimer = &seconds.Child("Text").Fill().Object().AddComponent<Label>("5", theme::Title(80));
    _txtTimer->SetRaycastTarget(false);
}
