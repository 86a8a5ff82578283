// The look of the five chaos effects, each a template that the in-game screen loads by its name into its own
// container over the cards: the clouds cover the window, the ice sits on the player's card, the bolt strikes its
// symbols, the whirlpool turns over the card, and gusts sweep across.
#include "gameplay/chaos/chaos_templates.h"

#include "gameplay/chaos/chaos_blizzard.h"
#include "gameplay/chaos/chaos_clouds.h"
#include "gameplay/chaos/chaos_lightning.h"
#include "gameplay/chaos/chaos_whirlpool.h"
#include "platform/animation/clip.h"
#include "platform/animation/particles.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/theme/node.h"
#include "ui/theme/parts.h"

namespace {

// Pictures let the pointer through unless asked otherwise, so decoration does not take taps meant
// for what lies beneath.
Picture& Image(const theme::Node& node, const char* picture, bool raycast = false) {
    auto& image = node.Object().AddComponent<Picture>(picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(raycast);
    return image;
}

// A prompt: a pointing hand beside a line of text on a dark pill.
CanvasGroup& Prompt(const theme::Node& parent, const char* name, Vector2 at, const char* textKey) {
    theme::Node prompt = parent.Child(name).At(at.x, at.y).Size(1240, 200);
    auto& group = prompt.Object().AddComponent<CanvasGroup>();
    // A radius of half the pill's height of 200 makes its ends fully round.
    theme::Slab(prompt, theme::kInkTone, {.radius = 100, .lip = 0, .gloss = false});
    Image(prompt.Child("Hand").Pin({0, 0.5f}, {110, 0}).Size(150, 150), "noto/backhand-index-pointing-right");
    auto& text =
        prompt.Label("Text", ProjectLocalisationFacade::GetLocalisedText(textKey), theme::Title(72), {980, 180});
    // Shifted right to clear the hand: from the pill's middle the text's box runs from -420 to
    // 560, while the hand ends at -435.
    text.GetComponent<RectTransform>()->SetAnchoredPosition({70, 0});
    return group;
}

void BuildClouds(SceneObject& root) {
    theme::Node node(root);
    node.Fill();
    auto& clouds = root.AddComponent<ChaosClouds>();
    theme::Node veil = node.Child("Background");
    // Covers the whole window, so that no strip at the edges is left undimmed or open to taps.
    veil.Rect().SetFillsWindow(true);
    auto& background = veil.Object().AddComponent<Picture>();
    // Starts transparent; UpdateClouds raises the alpha to at most 0.75.
    background.SetColor(Color(0.06f, 0.07f, 0.16f, 0));
    clouds._imgBackground = &background;
    // The highlights flash with the lightning, over the two cards.
    for (auto [name, y] : {std::pair{"TopHighlight", 750.0f}, std::pair{"BottomHighlight", -500.0f}}) {
        theme::Node glow = node.Child(name).At(0, y).Size(1700, 1700);
        auto& picture = Image(glow, "art/chaos/glow");
        // Invisible until a flash: OnUpdate gives both highlights and the bolt the same alpha.
        picture.SetColor(Color(1, 1, 1, 0));
        (std::string_view(name) == "TopHighlight" ? clouds._imgTopHighlight : clouds._imgBottomHighlight) = &picture;
    }
    // The sign of x decides which way a cloud leaves, as UpdateClouds multiplies it by up to 4:
    // the one at -420 ends near -1680. The one at 0 stays in the middle and only sways, shrinks
    // and fades.
    const struct {
        float x, y, size;
    } puffs[] = {{-420, -260, 1100}, {380, -380, 1200}, {-300, -800, 1250}, {420, -900, 1150},
                 {0, -520, 1300},    {-80, 80, 1000},   {360, 260, 900}};
    int index = 0;
    for (auto puff : puffs) {
        theme::Node cloud = node.Child("Cloud" + std::to_string(index++)).At(puff.x, puff.y).Size(puff.size, puff.size);
        auto& picture = Image(cloud, "noto/cloud");
        picture.SetColor(Color(0.42f, 0.45f, 0.58f, 0));
        // ChaosClouds::OnCreate stores a place, scale and seed for each entry here, so the list
        // must be filled before it runs and not grow afterwards.
        clouds._imgClouds.push_back(&picture);
    }
    auto& bolt = Image(node.Child("Lightning").At(180, -260).Size(520, 520), "noto/high-voltage");
    bolt.SetColor(Color(1, 1, 1, 0));
    clouds._imgLightning = &bolt;
    clouds._canvasGroupSwipe = &Prompt(node, "Swipe", {0, 130}, "Chaos.Clouds.Swipe");
    // The template itself stays inactive; the screen activates the copy it makes and then hides it
    // until the effect is cast.
    root.SetActive(false);
}

void BuildBlizzard(SceneObject& root) {
    theme::Node node(root);
    node.Fill();
    auto& blizzard = root.AddComponent<ChaosBlizzard>();
    theme::Node snow = node.Child("Snow");
    snow.Rect().SetFillsWindow(true);
    // The snow has a canvas group apart from the ice's, so the two can fade separately.
    blizzard._canvasGroupSnow = &snow.Object().AddComponent<CanvasGroup>();
    // The emitter is a thin strip 2600 wide, high above the middle, from which the flakes drift
    // down.
    auto& flakes = snow.Child("Flakes").At(0, 1700).Object().AddComponent<ParticleSystem>();
    // At 14 flakes a second, each living 3 to 4.5 s, some 42 to 63 are in the air once the snow
    // has settled in.
    flakes.Settings() = {.picture = "noto/snowflake",
                         .loop = true,
                         .playOnStart = true,
                         .ratePerSecond = 14,
                         .lifetime = {3, 4.5f},
                         .speed = {250, 450},
                         .size = {60, 130},
                         .angularVelocity = {-60, 60},
                         .gravity = {-60, -200},
                         .shape = EmitterShape::Rectangle,
                         .area = {2600, 10}};
    theme::Node main = node.Child("Main");
    main.Fill();
    blizzard._canvasGroup = &main.Object().AddComponent<CanvasGroup>();
    theme::Node ice = main.Child("Ice").Size(1250, 1250);
    // The one picture here that takes the pointer, since the ice has to receive the taps. It
    // starts on the same picture as the first entry of _sprImages.
    auto& iceImage = Image(ice, "art/chaos/ice-0", true);
    iceImage.SetColor(Color(1, 1, 1, 0.95f));
    blizzard._imgIce = &iceImage;
    blizzard._rectTransImgBlizzard = &ice.Rect();
    // Each tap cracks the ice further; the fifth breaks it.
    blizzard._sprImages = {"art/chaos/ice-0", "art/chaos/ice-1", "art/chaos/ice-2", "art/chaos/ice-3",
                           "art/chaos/ice-4"};
    // A holder for the effect to place, with the prompt at a fixed offset inside it: 630 up is
    // just past half the ice's height of 1250, so the prompt straddles the ice's upper edge when
    // both share a middle.
    theme::Node tap = node.Child("Tap").Size(1240, 200);
    blizzard._rectTransTap = &tap.Rect();
    blizzard._canvasGroupTap = &Prompt(tap, "Prompt", {0, 630}, "Chaos.Blizzard.Tap");
    theme::Node shatter = node.Child("Shatter").Size(10, 10);
    auto& shards = shatter.Object().AddComponent<ParticleSystem>();
    // One burst of 22 shards with no loop, so the last is gone about 1.1 s after it. They start
    // within 300 units of the middle, well inside the ice, and fly outwards before gravity pulls
    // them down.
    shards.Settings() = {.picture = "noto/ice",
                         .duration = 1,
                         .loop = false,
                         .bursts = {{0, 22}},
                         .lifetime = {0.6f, 1.1f},
                         .speed = {600, 1500},
                         .size = {120, 260},
                         .angularVelocity = {-360, 360},
                         .gravity = {0, -2600},
                         .drag = 0.5f,
                         .endColor = Color::White().WithAlpha(0),
                         .shape = EmitterShape::Circle,
                         .radius = 300};
    blizzard._imageShatter = &shards;
    blizzard._rectTransImageShatter = &shatter.Rect();
    root.SetActive(false);
}

void BuildLightning(SceneObject& root) {
    theme::Node node(root);
    node.Fill();
    auto& lightning = root.AddComponent<ChaosLightning>();
    // On the root, so that fading it fades the bolt whatever alpha the strike clip gives the
    // picture.
    lightning._canvasGroup = &root.AddComponent<CanvasGroup>();
    // Two nodes share the work: ChaosLightning moves and turns Bolt, while the clip stretches and
    // fades the Picture inside it, so neither overwrites the other.
    theme::Node bolt = node.Child("Bolt").Size(10, 10);
    theme::Node picture = bolt.Child("Picture").Size(520, 520);
    // The pivot is near the picture's foot, so the bolt's lower end stays on the symbol while
    // Strike tilts it and the clip stretches it.
    picture.Rect().SetPivot({0.35f, 0.05f});
    Image(picture, "noto/high-voltage");
    lightning._rectTransLightning = &bolt.Rect();
    auto& anim = root.AddComponent<ClipPlayer>();
    // ChaosLightning waits for this clip to end before the next strike, so its length sets the
    // pace. At 0.75 s a strike, a symbol greyed for four seconds is still grey when the next five
    // have been struck.
    Clip strike{.name = ChaosLightning::ANIM_STRIKE, .length = 0.75f};
    // The track finds its node by path, so it must match the names given above. The bolt shoots
    // out to 1.25 of its height in 0.08 s, then settles.
    strike.tracks.push_back(
        {"Bolt/Picture", ClipProperty::ScaleY, Curve({{0, 0}, {0.08f, 1.25f}, {0.2f, 1}, {0.75f, 1}})});
    // Dips to 0.4 for a flicker and ends at 0, so the bolt is gone before it moves to the next
    // symbol.
    strike.tracks.push_back(
        {"Bolt/Picture", ClipProperty::Alpha, Curve({{0, 1}, {0.15f, 0.4f}, {0.25f, 1}, {0.55f, 1}, {0.75f, 0}})});
    anim.AddClip(strike);
    lightning._anim = &anim;
    root.SetActive(false);
}

void BuildWhirlpool(SceneObject& root) {
    theme::Node node(root);
    node.Fill();
    auto& whirlpool = root.AddComponent<ChaosWhirlpool>();
    // The clip scales this node and the layers inside follow, which leaves their own rotation to
    // ChaosWhirlpool::OnUpdate.
    theme::Node pool = node.Child("Whirlpool").Size(1300, 1300);
    whirlpool._rectTransWhirlpool = &pool.Rect();
    const struct {
        const char* name;
        float size, alpha;
    } layers[] = {{"Layer1", 1300, 0.35f}, {"Layer2", 950, 0.45f}, {"Layer3", 600, 0.6f}};
    // In the same order as the layers and as the speeds in ChaosWhirlpool::OnUpdate: the smallest
    // and most opaque layer comes last and turns fastest.
    Ref<RectTransform>* fields[] = {&whirlpool._rectTransWhirlpool1, &whirlpool._rectTransWhirlpool2,
                                    &whirlpool._rectTransWhirlpool3};
    for (int i = 0; i < 3; ++i) {
        theme::Node layer = pool.Child(layers[i].name).Size(layers[i].size, layers[i].size);
        Image(layer, "noto/cyclone").SetColor(Color(1, 1, 1, layers[i].alpha));
        *fields[i] = &layer.Rect();
    }
    auto& anim = root.AddComponent<ClipPlayer>();
    // The whole effect lasts as long as this clip, since ChaosWhirlpool hides itself when it
    // stops.
    Clip swirl{.name = ChaosWhirlpool::ANIM, .length = 4};
    // Opens in half a second with a slight overshoot, holds its full size until 3.4 s, then
    // shrinks back to 0.2.
    swirl.tracks.push_back(
        {"Whirlpool", ClipProperty::Scale, Curve({{0, 0.2f}, {0.5f, 1.05f}, {0.7f, 1}, {3.4f, 1}, {4, 0.2f}})});
    swirl.tracks.push_back({"Whirlpool", ClipProperty::Alpha, Curve({{0, 0}, {0.4f, 1}, {3.5f, 1}, {4, 0}})});
    anim.AddClip(swirl);
    whirlpool._anim = &anim;
    root.SetActive(false);
}

void BuildWhoosh(SceneObject& root) {
    theme::Node node(root);
    node.Fill();
    auto& whoosh = root.AddComponent<ChaosWhoosh>();
    auto& anim = root.AddComponent<ClipPlayer>();
    // Has no tracks: it serves as a clock for ChaosWhoosh::OnUpdate, which moves the gusts itself.
    // That method multiplies by the same 2.4, so the two lengths must change together.
    Clip gust{.name = ChaosWhoosh::ANIM, .length = 2.4f};
    const float rows[] = {-150, -550, -900, 200};
    for (int i = 0; i < 4; ++i) {
        // Starts at the left end of the path in ChaosWhoosh::OnUpdate, which changes x alone, so
        // the row set here is kept.
        theme::Node streak = node.Child("Gust" + std::to_string(i)).At(-2200, rows[i]).Size(900, 900);
        Image(streak, "noto/dashing-away").SetColor(Color(1, 1, 1, 0.85f));
        whoosh._gusts.push_back(&streak.Rect());
    }
    anim.AddClip(gust);
    whoosh._anim = &anim;
    root.SetActive(false);
}

}  // namespace

namespace ChaosTemplates {

void Register() {
    const std::pair<const char*, Templates::Builder> builders[] = {
        {kClouds, BuildClouds},       {kBlizzard, BuildBlizzard},   {kWhoosh, BuildWhoosh},
        {kLightning, BuildLightning}, {kWhirlpool, BuildWhirlpool},
    };
    // The screen calls Register each time it loads its effects, so names already known are
    // skipped. The lambda holds its own copy of the builder, as the table is gone once Register
    // returns.
    for (const auto& [name, builder] : builders)
        if (!Templates::Exists(name))
            Templates::Register(name, [builder](SceneObject& root) {
                // Comes before the builder, which at once stretches the root to fill its
                // container.
                root.AddComponent<RectTransform>();
                builder(root);
            });
}

}  // namespace ChaosTemplates
