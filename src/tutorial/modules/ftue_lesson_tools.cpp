#include "tutorial/modules/ftue_lesson_tools.h"

#include "features/shop/shop_panel.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/transitions/screen_popup_transition.h"
#include "gameplay/cards/card.h"
#include "gameplay/effects/ai_finger.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/presentation/ftue_finger.h"
#include "tutorial/presentation/ftue_speech.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/palette.h"

#include <algorithm>

namespace LessonTools {

bool IsShowing(std::string_view className) {
    const ScreenFacade* facade = ScreenFacade::Instance();
    return facade && facade->IsScreenShowing(className);
}

bool IsShowing(std::type_index screenClass) {
    const ScreenFacade* facade = ScreenFacade::Instance();
    return facade && facade->IsScreenShowing(screenClass);
}

bool IsTransitionShowing() {
    return IsShowing<ScreenPopupTransition>() || IsShowing<ScreenPopupTransitionClouds>();
}

bool IsLandscape() {
    if (!UiSystem::Exists()) return false;
    const Rect& layout = UiSystem::Current().Frame().layout;
    return layout.width > layout.height;
}

bool IsFrontEndQuiet() {
    // A bought item's equip offer comes a moment after its purchase popup has closed: no lesson opens over it.
    return !ControllerGameFlow::_pShowingPopups() && !IsTransitionShowing() && !ShopPanel::_pOfferingToEquip();
}

void HoldRound(bool hold) {
    if (ScreenGame* game = ScreenGame::_pInstance()) {
        if (AIFinger* finger = game->_pAIFinger()) finger->RestrictClick(hold);
        if (Card* card = game->_pCardBottom()) card->EnableTapping(!hold);
    }
    if (ControllerRound::_pExists()) ControllerRound::_pUpdateAI(!hold);
}

bool RoundGone() {
    return !IsShowing<ScreenGame>();
}

bool PopupGone() {
    return !IsShowing<ScreenPopupFtue>();
}

bool OpenPopup(float fontSize, Vector2 offset, const std::vector<std::pair<std::string, eFtueCharacter>>& pages) {
    ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!popup || !facade) return false;
    popup->Initialise(fontSize, offset);
    for (const auto& [text, pose] : pages) popup->AddText(text, pose);
    facade->ShowPopupOverlay(popup);
    return true;
}

namespace {

// Room for the tail's point between the popup, or the figure, and the bubble.
constexpr float kGap = 60;
// How much of a level popup figure's picture is room beside the figure, as a share of its width.
constexpr float kRoomBeside = 0.1f;

// The top of what stands at the window's foot, in canvas units: the navigation bar where it shows, else the foot.
float Floor() {
    float floor = UiSystem::Current().Frame().visible.y;
    const ScreenLayerNavigation* navigation = ScreenLayerNavigation::_pInstance();
    if (const SceneObject* bar = navigation && navigation->_pIsShowing() ? navigation->Object().Find("Bar") : nullptr) {
        const Rect top = bar->GetComponent<RectTransform>()->WorldBounds();
        floor = std::max(floor, top.y + top.height);
    }
    return floor;
}

}  // namespace

void StandBesideTheLevelPopup() {
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    RectTransform* panel = popup ? popup->_pRectPopup() : nullptr;
    RectTransform* figure = ScreenPopupLevelInfo::_pFtueFigure();
    if (!panel || !figure || !UiSystem::Exists()) return;
    UiSystem::Current().Layout();
    // Worked out where the popup comes to rest, as it may still be springing in: its panel at its own size about its
    // pivot. The figure stands in the panel's units from its lower left corner.
    const Vector3 pivot = panel->Object().Position();
    const Rect own = panel->LocalRect();
    const float foot = pivot.y + own.y;
    const Vector2 size = figure->SizeDelta();
    const bool under = foot - kGap / 2 - size.y >= Floor() + kGap / 2;
    figure->SetAnchoredPosition(under ? Vector2{0, -kGap / 2 - size.y}
                                      : Vector2{-kGap / 2 - (1 - kRoomBeside) * size.x, 0});
    UiSystem::Current().Layout();
}

void HangBelowTheLevelPopup(FtueSpeech* speech) {
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    RectTransform* panel = popup ? popup->_pRectPopup() : nullptr;
    if (!speech || !panel || !speech->_rectTransSpeechBubble || !UiSystem::Exists()) return;
    // The popup's column places the goal, on which the bubble hangs, at its next layout: the places below are taken
    // from where the layout leaves them.
    StandBesideTheLevelPopup();
    UiSystem::Current().Layout();
    // Worked out in the bubble's own units, in which the popup springing in changes nothing.
    const SceneObject& root = speech->Object();
    auto local = [&root](Vector2 world) { return Vector2(root.InverseTransformPoint({world.x, world.y, 0})); };
    const Rect shown = panel->WorldBounds();
    const Vector2 low = local({shown.x, shown.y}), high = local({shown.x + shown.width, shown.y + shown.height});
    const Rect& window = UiSystem::Current().Frame().visible;
    const Vector2 windowLow = local({window.x, window.y});
    const Vector2 windowHigh = local({window.x + window.width, window.y + window.height});
    const float floor = local({window.x, Floor()}).y;
    // Where a figure's head stands in its picture.
    constexpr Vector2 kHead{0.5f, 0.75f};
    RectTransform* figure = ScreenPopupLevelInfo::_pFtueFigure();
    Vector2 size = speech->_rectTransSpeechBubble->SizeDelta();
    if (!figure) {
        speech->_pOffset({(low.x + high.x) / 2, low.y - kGap - size.y / 2});
        return;
    }
    speech->TailToward(figure, kHead);
    const Rect body = figure->WorldBounds();
    const Vector2 feet = local({body.x, body.y});
    const Vector2 figureSize = local({body.x + body.width, body.y + body.height}) - feet;
    if (feet.y + figureSize.y <= low.y) {
        // The figure stands below the popup: the bubble beside him, as wide as the room right of him lets it be,
        // its tail pointing at him.
        const float left = feet.x + (1 - kRoomBeside) * figureSize.x + kGap;
        const float right = windowHigh.x - FtueSpeech::kWindowMargin - theme::kOutline;
        constexpr float kNarrowest = 600;
        speech->SetWidth(std::clamp(right - left, kNarrowest, size.x));
        size = speech->_rectTransSpeechBubble->SizeDelta();
        speech->_pOffset({left + size.x / 2, std::max(low.y - kGap - size.y / 2, floor + kGap + size.y / 2)});
        return;
    }
    // A low window has no room below: the figure stands left of the popup and the bubble beside the popup above the
    // figure, as wide as the room left of the popup lets it be, clear of the map's side buttons there.
    float left = windowLow.x + kGap;
    const ScreenMap* map = ScreenMap::_pInstance();
    if (const SceneObject* side = map ? map->Object().Find("SideButtons") : nullptr;
        side && side->IsActiveInHierarchy()) {
        const Rect column = side->GetComponent<RectTransform>()->WorldBounds();
        left = std::max(left, local({column.x + column.width, column.y}).x + kGap);
    }
    constexpr float kNarrowest = 600;
    speech->SetWidth(std::clamp(low.x - kGap - left, kNarrowest, size.x));
    size = speech->_rectTransSpeechBubble->SizeDelta();
    // Tamsi reaches to the top of her picture: the bubble stands above it, its tail's point at its edge.
    speech->_pOffset({low.x - kGap - size.x / 2, feet.y + figureSize.y + kGap / 2 + size.y / 2});
}

PopupPlace LeftOf(const RectTransform& panel, float y) {
    PopupPlace place{{0, y}, ScreenPopupFtue::kBubbleWidth, ScreenPopupFtue::kCharacterX};
    if (!UiSystem::Exists()) return place;
    UiSystem::Current().Layout();
    const Rect& window = UiSystem::Current().Frame().visible;
    const Rect beside = panel.WorldBounds();
    constexpr float kGap = 60, kMargin = 30, kNarrowest = 700;
    // The character's picture has room around it: this share of its half width is Quibby himself.
    constexpr float kDrawn = 0.85f;
    const float left = window.x + kMargin, right = beside.x - kGap;
    place.bubbleWidth = std::clamp(right - left, kNarrowest, ScreenPopupFtue::kBubbleWidth);
    const float centre = std::max(right - place.bubbleWidth / 2, left + place.bubbleWidth / 2);
    place.offset.x = centre - ScreenPopupFtue::kBubbleX;
    place.characterX =
        std::max(ScreenPopupFtue::kCharacterX, left + kDrawn * ScreenPopupFtue::kCharacterHalfWidth - place.offset.x);
    return place;
}

void Arrange(const PopupPlace& place) {
    if (ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance()) {
        popup->SetBubbleWidth(place.bubbleWidth);
        popup->SetCharacterX(place.characterX);
    }
}

void Dismiss(Ref<FtueFinger>& finger) {
    if (finger) finger->Dismiss();
    finger = nullptr;
}

void Dismiss(Ref<FtueSpeech>& speech) {
    if (speech) speech->Dismiss();
    speech = nullptr;
}

}  // namespace LessonTools
