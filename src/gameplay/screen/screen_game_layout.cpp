// The look of the table: two card places with their holders, the glow under the player's card, the flying
// match images, the opponent's finger, the onboarding bubble and the undo button; and the layers around it.
#include "gameplay/cards/card_decorations.h"
#include "gameplay/chaos/chaos_templates.h"
#include "gameplay/effects/ai_finger.h"
#include "gameplay/effects/screen_layer_game_projectiles.h"
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/layers/screen_layer_count_down.h"
#include "gameplay/layers/screen_layer_game_background.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/powerups/power_up_button.h"
#include "gameplay/powerups/power_up_effects.h"
#include "gameplay/round/fx_ice_beam.h"
#include "gameplay/round/online_match.h"
#include "gameplay/screen/screen_game.h"
#include "gameplay/survival/survival_tree.h"
#include "platform/animation/clip.h"
#include "platform/animation/particles.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coins_on_button.h"
#include "ui/theme/parts.h"

namespace {

void RegisterGoldenCardOverlay() {
    if (Templates::Exists("GoldenCardOverlay")) return;
    Templates::Register("GoldenCardOverlay", [](SceneObject& root) {
        root.AddComponent<RectTransform>().Centre({1080, 1100}, {0, -10});
        auto& group = root.AddComponent<CanvasGroup>();
        auto& face = root.AddComponent<Picture>("art/cards/golden-face");
        face.SetRaycastTarget(false);
        SceneObject& shine = root.AddChild("Shine");
        shine.AddComponent<RectTransform>().Centre({1000, 1000});
        auto& golden = root.AddComponent<GoldenCard>();
        golden._canvasGroup = &group;
        golden._rectTransShine = &shine;
    });
}

template <typename Screen>
Screen& MakeScreen(const char* name, SceneObject* parent, std::vector<ScreenBase<>*>& screens) {
    SceneObject& object = SceneObject::Create(name, parent);
    object.SetActive(false);
    object.AddComponent<RectTransform>();
    Screen& screen = object.AddComponent<Screen>();
    screen.BuildLayout();
    screens.push_back(&screen);
    return screen;
}

// A card place: where a card stands at rest, with the holder that its card is a child of.
struct CardPlace {
    RectTransform* place;
    SceneObject* holder;
    Canvas* canvas;
    CanvasGroup* group;
};
CardPlace MakeCardPlace(const theme::Node& root, const char* name, Vector2 at, int order) {
    theme::Node place = root.Child(name);
    place.Size(1000, 1000).At(at.x, at.y);
    theme::Node holder = place.Child("Holder");
    holder.Size(1000, 1000);
    Canvas& canvas = holder.Object().AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    CanvasGroup& group = holder.Object().AddComponent<CanvasGroup>();
    return {&place.Rect(), &holder.Object(), &canvas, &group};
}

// How a tool is held: the point of its picture that it turns about (the end of the handle), where its working end
// lies from there, and its swing, degrees over time, striking at the hit frame.
struct ToolGrip {
    Vector2 pivot;
    Vector2 tip;
    Curve swing;
};

// A hammer or a wand over one side's card. The effect moves a holder onto its symbol; the tool inside it is
// placed so that its working end meets the symbol when the swing reaches 0.
template <typename Effect>
Effect& BuildPowerUpEffect(const theme::Node& parent, int side, const char* picture, const ToolGrip& grip) {
    constexpr float kSize = 360;
    theme::Node node = parent.Child(std::string(Effect::ANIM) + (side == 0 ? "0" : "1"));
    node.Fill();
    auto& group = node.Object().AddComponent<CanvasGroup>();
    theme::Node holder = node.Child("Tool").Size(10, 10);
    theme::Node tool = holder.Child("Picture").Size(kSize, kSize);
    tool.Rect().SetPivot(grip.pivot);
    tool.At(-grip.tip.x * kSize, -grip.tip.y * kSize);
    auto& image = tool.Object().AddComponent<Picture>(picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& effect = node.Object().AddComponent<Effect>();
    auto& clip = node.Object().AddComponent<ClipPlayer>();
    Clip hitClip{.name = Effect::ANIM, .length = 1.1f};
    hitClip.tracks.push_back({"Tool/Picture", ClipProperty::RotationZ, grip.swing});
    hitClip.tracks.push_back(
        {"Tool", ClipProperty::Scale, Curve({{0, 0.7f}, {0.3f, 1.1f}, {0.45f, 0.95f}, {0.6f, 1.05f}, {1.1f, 1}})});
    hitClip.events.push_back({0.45f, "Hit"});
    hitClip.events.push_back({1.1f, "End"});
    clip.AddClip(hitClip);
    clip.On("Hit", [&effect] { effect.Hit(); });
    clip.On("End", [&effect] { effect.End(); });
    effect._anim = &clip;
    effect._rectTrans = &holder.Rect();
    effect._canvasGroup = &group;
    node.Object().SetActive(false);
    return effect;
}

}  // namespace

ScreenGame& ScreenGame::Create(SceneObject* parent, std::vector<ScreenBase<>*>& screens) {
    // The layers first, so that the screen finds them when it is told the screens are registered.
    MakeScreen<ScreenLayerGameBackground>("ScreenLayerGameBackground", parent, screens);
    MakeScreen<ScreenLayerPlayerGamePanels>("ScreenLayerPlayerGamePanels", parent, screens);
    MakeScreen<ScreenLayerGameProgressBars>("ScreenLayerGameProgressBars", parent, screens);
    MakeScreen<ScreenLayerTimer>("ScreenLayerTimer", parent, screens);
    MakeScreen<ScreenLayerCountDown>("ScreenLayerCountDown", parent, screens);
    MakeScreen<ScreenLayerGameComplete>("ScreenLayerGameComplete", parent, screens);
    MakeScreen<ScreenLayerGameFastMatch>("ScreenLayerGameFastMatch", parent, screens);
    MakeScreen<ScreenLayerGameProjectiles>("ScreenLayerGameProjectiles", parent, screens);
    return MakeScreen<ScreenGame>("ScreenGame", parent, screens);
}

void ScreenGame::BuildLayout() {
    RegisterGoldenCardOverlay();
    _canvasUiScreenDepth = LayerCanvas::kTable;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // The survival tree stands behind the cards.
    theme::Node survival = root.Child("SurvivalTree");
    survival.Fill();
    _survivalTreeContainer = &survival.Object();
    _survivalTreeAssetRef = {EAssetReferenceKind::TEMPLATE, SurvivalTree::kTemplate};

    // The player's card glows softly while it may be tapped.
    CardPlace bottom = MakeCardPlace(root, "CardBottom", {0, -500}, LayerCanvas::kCards + 1);
    theme::Node glow = theme::Node(bottom.place->Object()).Child("Glow");
    glow.Size(1120, 1120);
    auto& halo = glow.Object().AddComponent<Picture>("art/ui/circle");
    halo.SetColor(theme::kSun.face.WithAlpha(0.55f));
    halo.SetRaycastTarget(false);
    glow.Object().SetAsFirstSibling();
    glow.Object().SetActive(false);
    _sceneObjectCardBottomGlow = &glow.Object();
    _rectTransCardBottom = bottom.place;
    _transCardBottomTransform = bottom.holder;
    _canvasCardBottom = bottom.canvas;
    _canvasGroupCardBottom = bottom.group;
    // A card on its way out leaves from the player's place, under the others.
    theme::Node old = theme::Node(bottom.place->Object()).Child("HolderOld");
    old.Size(1000, 1000);
    Canvas& oldCanvas = old.Object().AddComponent<Canvas>();
    oldCanvas.SetOverrideSorting(true);
    oldCanvas.SetSortingOrder(LayerCanvas::kCards);
    _transCardOldTransform = &old.Object();
    _canvasGroupCardOld = &old.Object().AddComponent<CanvasGroup>();

    CardPlace top = MakeCardPlace(root, "CardTop", {0, 750}, LayerCanvas::kCards + 2);
    _rectTransCardTop = top.place;
    _transCardTopTransform = top.holder;
    _canvasCardTop = top.canvas;
    _canvasGroupCardTop = top.group;

    // The opponent's hand, over both cards.
    theme::Node fingerLayer = root.Child("AIFingerLayer");
    fingerLayer.Fill();
    Canvas& fingerCanvas = fingerLayer.Object().AddComponent<Canvas>();
    fingerCanvas.SetOverrideSorting(true);
    fingerCanvas.SetSortingOrder(LayerCanvas::kFinger);
    fingerCanvas.SetRaycasts(false);
    theme::Node finger = fingerLayer.Child("AIFinger");
    _aiFinger = &finger.Object().AddComponent<AIFinger>();
    _aiFinger->BuildLayout();
    _sceneObjectAIFinger = &fingerLayer.Object();

    // The copies of a matched symbol that fly to the winner's panel.
    theme::Node flying = root.Child("MatchImages");
    flying.Fill();
    Canvas& flyingCanvas = flying.Object().AddComponent<Canvas>();
    flyingCanvas.SetOverrideSorting(true);
    flyingCanvas.SetSortingOrder(LayerCanvas::kMatchImages);
    flyingCanvas.SetRaycasts(false);
    for (int i = 0; i < 2; ++i) {
        theme::Node image = flying.Child(i == 0 ? "ImgMatch0" : "ImgMatch1");
        image.Size(200, 200);
        Picture& picture = image.Object().AddComponent<Picture>();
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        image.Object().SetActive(false);
        _sceneObjectImgMatch[i] = &image.Object();
        _imgMatch[i] = &picture;
    }

    // The onboarding bubble, between the cards and drawn over them, so that the player's card never hides a word.
    theme::Node bubble = root.Child("Onboarding");
    bubble.Size(1200, 260).At(0, 130);
    LayerCanvas::Add(bubble.Object(), LayerCanvas::kCards + 4).SetRaycasts(false);
    theme::Slab(bubble, theme::kCream, {.radius = 60, .lip = 14});
    _txtOnboarding = &bubble.Label("Text", "", theme::Body(60, TextAlign::Center), {1120, 220});
    bubble.Object().SetActive(false);
    _sceneObjectOnboarding = &bubble.Object();
    // It springs open from nothing for each line Quibby says, and shrinks away when told.
    Clip textIn{.name = "OnboardingTextIn", .length = 0.3f};
    textIn.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0}, {0.2f, 1.08f}, {0.3f, 1}})});
    Clip textOut{.name = "OnboardingTextOut", .length = 0.2f};
    textOut.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.06f, 1.06f}, {0.2f, 0}})});
    _animOnboarding = &bubble.Object().AddComponent<ClipPlayer>();
    _animOnboarding->AddClip(textIn);
    _animOnboarding->AddClip(textOut);

    // The undo button with its price tag, at the bottom right.
    theme::Node corner = root.Child("UndoCorner");
    corner.Pin({1, 0}, {-80, 330}).Size(200, 260);
    ProjectButton& undo = theme::RoundButton(corner, "Undo", theme::kSky, "noto/right-arrow-curving-left", 190);
    undo._id = "UNDO_BUTTON_GAME";
    undo.Object().GetComponent<RectTransform>()->SetAnchoredPosition({0, 30});
    undo._OnClick.Subscribe(*this, [this] { OnBtnUndo(); });
    _btnUndo = &undo;
    theme::PillParts price = theme::Pill(corner, "UndoCost", "noto/coin", "100", false, 220);
    price.node.Pin({0.5f, 0}, {0, -30});
    _sceneObjectUndoCost = &price.node.Object();
    price.node.Object().SetActive(false);
    // A coin button whose price is the tag: the round sets the price (nothing for the free undos), and the tag,
    // shown only while the button can be pressed, is left to the screen rather than refreshed by the button.
    auto& cost = price.node.Object().AddComponent<CoinsOnButton>();
    cost._txtCost = price.value;
    undo._requiresCoins = true;
    undo._coinsOnButton = &cost;
    undo._coinsOnButtonUpdate = false;
    undo._coinsPlacement = "UNDO_LAST_MOVE";

    BuildChaosContainers(root);
    BuildPowerUps(root);
    // The chaos bubble and button, the online overlay and the in-game chat.
    OnlineMatch::Get().BuildTableParts(root, _chaosBubble, _chaosButton, _goMpContent, _mpGameLayer);
}

void ScreenGame::BuildChaosContainers(const theme::Node& root) {
    // Over the cards and the opponent's finger, each effect in a container of its own.
    theme::Node layer = root.Child("Chaos");
    layer.Fill();
    Canvas& canvas = layer.Object().AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(LayerCanvas::kFinger + 1);
    const std::pair<const char*, Ref<SceneObject>*> containers[] = {
        {ChaosTemplates::kClouds, &_chaosCloudsContainer},
        {ChaosTemplates::kBlizzard, &_chaosBlizzardContainer},
        {ChaosTemplates::kWhoosh, &_chaosWhooshContainer},
        {ChaosTemplates::kLightning, &_chaosLightningContainer},
        {ChaosTemplates::kWhirlpool, &_chaosWhirlpoolContainer},
    };
    for (const auto& [name, field] : containers) {
        theme::Node container = layer.Child(name);
        container.Fill();
        *field = &container.Object();
    }
    _chaosCloudsAssetRef = {EAssetReferenceKind::TEMPLATE, ChaosTemplates::kClouds};
    _chaosBlizzardAssetRef = {EAssetReferenceKind::TEMPLATE, ChaosTemplates::kBlizzard};
    _chaosWhooshAssetRef = {EAssetReferenceKind::TEMPLATE, ChaosTemplates::kWhoosh};
    _chaosLightningAssetRef = {EAssetReferenceKind::TEMPLATE, ChaosTemplates::kLightning};
    _chaosWhirlpoolAssetRef = {EAssetReferenceKind::TEMPLATE, ChaosTemplates::kWhirlpool};
}

void ScreenGame::BuildPowerUps(const theme::Node& root) {
    // The chosen power-up's button at the bottom right: its picture, the count held in a pip, the coin price
    // when none is held, and the dial of a running use.
    theme::Node corner = root.Child("PowerUpCorner");
    corner.Pin({1, 0}, {-150, 150}).Size(240, 240);
    ProjectButton& press = theme::RoundButton(corner, "PowerUp", theme::kCoral, "noto/hammer", 230);
    press._id = "POWERUP_BUTTON_GAME";
    auto& button = corner.Object().AddComponent<PowerUpButton>();
    press._OnClick.Subscribe(button, [&button] { button.OnBtnPress(); });
    button._button = &press;
    theme::Node face(press.Object());
    for (Picture* picture : press.Object().GetComponentsInChildren<Picture>(true))
        if (picture->Object().Name() == "Icon") button._imgButton = picture;
    theme::Node dial = face.Child("Dial");
    dial.Size(230, 230);
    auto& fill = dial.Object().AddComponent<Picture>("art/ui/circle");
    fill.SetColor(theme::kInk.WithAlpha(0.45f));
    fill.SetFill({.method = FillMethod::Radial, .amount = 0, .origin = 2, .clockwise = true});
    fill.SetRaycastTarget(false);
    dial.Object().SetActive(false);
    button._imgTimer = &fill;
    theme::Node count = face.Child("Count").Pin({1, 1}, {0, 0}).Size(96, 96);
    theme::Slab(count, theme::kInkTone, {.radius = 48, .lip = 0, .gloss = false, .shadow = false});
    auto& number = count.Label("Text", "0", theme::Title(60), {96, 96});
    number.SetRaycastTarget(false);
    button._txtCount = &number;
    button._sceneObjectCount = &count.Object();
    theme::PillParts price = theme::Pill(corner, "Price", "noto/coin", "200", false, 240);
    price.node.Pin({0.5f, 0}, {0, -40});
    button._sceneObjectCoinsOnButton = &price.node.Object();
    button._coinsOnButton = price.value;
    price.node.Object().SetActive(false);
    corner.Object().SetActive(false);
    _btnPowerUp = &button;

    // The hammer and the wand over each card, and the ice beam, above the cards.
    theme::Node effects = root.Child("PowerUpEffects");
    effects.Fill();
    Canvas& canvas = effects.Object().AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(LayerCanvas::kMatchImages + 1);
    canvas.SetRaycasts(false);
    // The hammer is raised, then brought down on its symbol; the wand waves and touches it.
    const ToolGrip hammer{
        {0.85f, 0.12f}, {-0.6f, 0.66f}, Curve({{0, -10}, {0.3f, -45}, {0.45f, 4}, {0.55f, -8}, {0.7f, 0}, {1.1f, 0}})};
    const ToolGrip wand{{0.15f, 0.15f},
                        {0.62f, 0.62f},
                        Curve({{0, 20}, {0.2f, -15}, {0.35f, 15}, {0.45f, 0}, {0.6f, 6}, {0.8f, 0}, {1.1f, 0}})};
    for (int side = 0; side < 2; ++side) {
        _powerUpHammer[side] = &BuildPowerUpEffect<PowerUpHammer>(effects, side, "noto/hammer", hammer);
        _powerUpWand[side] = &BuildPowerUpEffect<PowerUpWand>(effects, side, "noto/magic-wand", wand);
    }
    theme::Node beam = effects.Child("IceBeam");
    beam.Fill();
    auto& fx = beam.Object().AddComponent<FxIceBeam>();
    theme::Node shard = beam.Child("Shard").Size(220, 220);
    auto& mover = shard.Object().AddComponent<UIMoveToPoint>();
    auto& shardPicture = shard.Object().AddComponent<Picture>("noto/ice");
    shardPicture.SetPreserveAspect(true);
    mover._imgIcon = &shardPicture;
    mover._scaleCurve = Curve({{0, 0.6f}, {0.3f, 1.2f}, {1, 0.8f}});
    auto& trail = shard.Child("Trail").Object().AddComponent<ParticleSystem>();
    trail.Settings() = {.picture = "noto/snowflake",
                        .loop = true,
                        .worldSpace = true,
                        .ratePerSecond = 40,
                        .lifetime = {0.4f, 0.7f},
                        .speed = {40, 120},
                        .size = {50, 90},
                        .angularVelocity = {-180, 180},
                        .endColor = Color::White().WithAlpha(0),
                        .shape = EmitterShape::Circle,
                        .radius = 40};
    fx._mainPfx = &trail;
    theme::Node hit = beam.Child("Hit").Size(10, 10);
    auto& burst = hit.Object().AddComponent<ParticleSystem>();
    burst.Settings() = {.picture = "noto/snowflake",
                        .duration = 0.6f,
                        .loop = false,
                        .bursts = {{0, 18}},
                        .lifetime = {0.4f, 0.8f},
                        .speed = {400, 900},
                        .size = {60, 110},
                        .drag = 2,
                        .endColor = Color::White().WithAlpha(0),
                        .shape = EmitterShape::Circle,
                        .radius = 30};
    hit.Object().SetActive(false);
    fx._hitExplosion = &burst;
    fx._moveToPoint = &mover;
    shard.Object().SetActive(false);
    _fxIceBeam = &fx;
}
