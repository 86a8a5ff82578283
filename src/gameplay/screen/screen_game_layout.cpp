// The look of the table: two card places with their holders, the glow under the player's card, the flying
// match images, the opponent's finger, the onboarding bubble and the undo button; and the layers around it.
#include "gameplay/cards/card_decorations.h"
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
#include "gameplay/screen/screen_game.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/project_button.h"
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

    // The player's card glows softly while it may be tapped.
    CardPlace bottom = MakeCardPlace(root, "CardBottom", {0, -500}, LayerCanvas::kCards + 1);
    theme::Node glow = theme::Node(bottom.place->Object()).Child("Glow");
    glow.Size(1120, 1120);
    auto& halo = glow.Object().AddComponent<Picture>("art/ui/circle");
    halo.SetColor(Color(1.0f, 0.78f, 0.23f, 0.55f));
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

    // The onboarding bubble, between the cards.
    theme::Node bubble = root.Child("Onboarding");
    bubble.Size(1200, 260).At(0, 130);
    theme::Slab(bubble, theme::kCream, {.radius = 60, .lip = 14});
    _txtOnboarding = &bubble.Label("Text", "", theme::Body(60, TextAlign::Center), {1120, 220});
    bubble.Object().SetActive(false);
    _sceneObjectOnboarding = &bubble.Object();

    // The undo button with its price tag, at the bottom right.
    theme::Node corner = root.Child("UndoCorner");
    corner.Pin({1, 0}, {-70, 70}).Size(200, 260);
    ProjectButton& undo = theme::RoundButton(corner, "Undo", theme::kSky, "noto/right-arrow-curving-left", 190);
    undo._id = "UNDO_BUTTON_GAME";
    undo.Object().GetComponent<RectTransform>()->SetAnchoredPosition({0, 30});
    undo._OnClick.Subscribe(*this, [this] { OnBtnUndo(); });
    _btnUndo = &undo;
    theme::PillParts price = theme::Pill(corner, "UndoCost", "noto/coin", "100", false, 220);
    price.node.Pin({0.5f, 0}, {0, -30});
    _sceneObjectUndoCost = &price.node.Object();
    price.node.Object().SetActive(false);
    _rectTransPlayer1Score = &corner.Rect();
}
