/*
 * Keeps one focus among the elements of the shown screens and moves it on a push. The screen
 * notifications maintain two lists of pointers that are not owned, and each notification ends by
 * checking that the focus is still valid. That check and the directional search share one filter,
 * which reads the cached blocking depths, the element's visibility and its place on the screen. A
 * change of focus goes through a single setter, which tells the elements, their screens and then
 * the listeners.
 */
#include "core/debug_menu/dpad_ui.h"

#include "platform/base/log.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>
#include <cmath>

DpadUI::DpadUI(std::string name) : _instanceId(std::move(name)) {}

Vector2 DpadUI::ScreenSize() const {
    if (_screenSize) return *_screenSize;
    if (!UiSystem::Exists()) return {0, 0};
    const CanvasFrame& frame = UiSystem::Current().Frame();
    return {static_cast<float>(frame.pixelWidth), static_cast<float>(frame.pixelHeight)};
}

bool DpadUI::IsActive(const IElement* element) const {
    return element && std::find(_activeElements.begin(), _activeElements.end(), element) != _activeElements.end();
}

// An element already listed is not added twice, but its rectangle is refreshed either way, because
// the directional search measures from it.
void DpadUI::ActivateElement(IElement& element) {
    if (!IsActive(&element)) _activeElements.push_back(&element);
    element.RefreshRect();
}

void DpadUI::OnShowScreen(IScreen& screen) {
    if (std::find(_activeScreens.begin(), _activeScreens.end(), &screen) == _activeScreens.end())
        _activeScreens.push_back(&screen);
    EnsureValidFocusElement();
}

// The screen's initial element gets the focus only if the current one is no longer valid; a
// showing screen does not pull focus from a targetable element.
void DpadUI::OnShowScreenComplete(IScreen& screen) {
    for (int i = 0; i < screen._pElementCount(); ++i)
        if (IElement* element = screen.GetElement(i)) ActivateElement(*element);
    EnsureValidFocusElement(screen._pInitialFocusElement());
}

// Drops the elements at once but keeps the screen listed, so a blocking screen goes on blocking
// until its exit completes. The elements must still be alive here: each is asked for its screen,
// and the focused one is told that it lost the focus.
void DpadUI::OnExitScreen(IScreen& screen) {
    std::erase_if(_activeElements, [&screen](IElement* element) { return element->_pScreen() == &screen; });
    EnsureValidFocusElement();
}

void DpadUI::OnExitScreenComplete(IScreen& screen) {
    std::erase(_activeScreens, &screen);
    RefreshBlockingDepth();
    EnsureValidFocusElement();
}

// With `newElements`, those join the ones already listed; without it, the screen's entries are
// rebuilt from its current elements.
void DpadUI::OnScreenLayoutChanged(IScreen& screen, bool hasContentChanged, const std::vector<IElement*>* newElements) {
    if (hasContentChanged) {
        if (newElements) {
            for (IElement* element : *newElements)
                if (element) ActivateElement(*element);
        } else {
            std::erase_if(_activeElements, [&screen](IElement* element) { return element->_pScreen() == &screen; });
            for (int i = 0; i < screen._pElementCount(); ++i)
                if (IElement* element = screen.GetElement(i)) ActivateElement(*element);
        }
    }
    for (IElement* element : _activeElements)
        if (element->_pScreen() == &screen) element->RefreshRect();
    // Must come before the focus check, which judges elements by these cached depths.
    RefreshBlockingDepth();
    EnsureValidFocusElement();
}

void DpadUI::ChangeFocus(Vector2 direction) {
    if (!_focusElem) {
        Log::Warning("{}Cannot change focus because no current focus", LogTag());
        return;
    }
    if (IElement* best = GetBestLinkedElement(*_focusElem, direction, CLOSE_ANGLE_MAX_DEFAULT, ALLOW_ANGLE_MAX_DEFAULT))
        SetFocusElementInt(best);
}

// Picks in two tiers: any element inside the close cone beats any in the wider one, and distance
// decides only within a tier. With 10 and 60 degrees, an element straight ahead at 300 pixels wins
// over one 45 degrees off at 50. On equal distance the element activated first stays. Returns null
// when nothing lies in the cone.
DpadUI::IElement* DpadUI::GetBestLinkedElement(IElement& from, Vector2 direction, float closeAngle,
                                               float allowAngle) const {
    const float length = glm::length(direction);
    // A near-zero push becomes a zero vector, whose dot product is 0; that is below cos 60 = 0.5,
    // so by default nothing is chosen.
    direction = length < 1e-5f ? Vector2{0, 0} : direction / length;
    const float closeCos = std::cos(closeAngle * Mathf::kDegToRad);
    const float allowCos = std::cos(allowAngle * Mathf::kDegToRad);
    IElement* choice = nullptr;
    bool choiceClose = false;
    float choiceDistance = 0;
    for (IElement* element : _activeElements) {
        if (element == &from || !IsElementTargetable(element)) continue;
        float distance = 0;
        const Vector2 link = GetLinkVector(from._pRect(), element->_pRect(), distance);
        const float c = glm::dot(direction, link);
        if (c < allowCos) continue;
        const bool close = c >= closeCos;
        if (!close && choiceClose) continue;
        if (!choice || (close && !choiceClose) || distance < choiceDistance) {
            choice = element;
            choiceClose = close;
            choiceDistance = distance;
        }
    }
    return choice;
}

// Measures the gap between edges, not centres, so wide elements side by side count as straight
// ahead. From x 0..100 to x 150..250 in the same row, the gap is (50, 0): distance 50, link (1,
// 0). If the target also starts 50 below, the gap is (50, 50): distance about 70.7, link at 45
// degrees.
Vector2 DpadUI::GetLinkVector(const Rect& fromRect, const Rect& toRect, float& distance) {
    auto gap = [](float fromMin, float fromMax, float toMin, float toMax) {
        if (fromMax < toMin) return toMin - fromMax;
        if (fromMin > toMax) return toMax - fromMin;
        return 0.0f;
    };
    const Vector2 d{gap(fromRect.x, fromRect.x + fromRect.width, toRect.x, toRect.x + toRect.width),
                    gap(fromRect.y, fromRect.y + fromRect.height, toRect.y, toRect.y + toRect.height)};
    distance = glm::length(d);
    if (distance != 0) return d / distance;
    // Touching or overlapping rectangles have no gap, so the vector runs from centre to centre, in
    // pixels rather than unit length, and the distance stays 0.
    return toRect.Center() - fromRect.Center();
}

bool DpadUI::IsElementTargetable(const IElement* element) const {
    if (!element || !element->_pIsVisible()) return false;
    const IScreen* screen = element->_pScreen();
    const int screenDepth = screen ? screen->_pDepth() : 0;
    // Screens above the blocking depth are unaffected. At the blocking depth itself, only elements
    // below the blocking element, if there is one, are ruled out.
    if (_blockingScreenDepth && screenDepth < *_blockingScreenDepth) return false;
    if (_blockingScreenDepth && _blockingElementDepth && screenDepth == *_blockingScreenDepth &&
        element->_pDepth() < *_blockingElementDepth)
        return false;
    const Rect rect = element->_pRect();
    const Vector2 size = ScreenSize();
    // An axis that scrolls is exempt from the off-screen test, so focus can reach elements not yet
    // scrolled into view. On the other axis, merely touching the screen's edge still counts as on
    // it.
    const bool scrollsAcross = screen && screen->_pIsScrollingHorizontal();
    const bool scrollsUp = screen && screen->_pIsScrollingVertical();
    if (!scrollsAcross && (rect.x + rect.width < 0 || rect.x > size.x)) return false;
    if (!scrollsUp && (rect.y + rect.height < 0 || rect.y > size.y)) return false;
    return true;
}

// Finds the highest blocker as a pair of screen depth and optional element depth. With a blocking
// screen at 1 and a screen at 3 whose element at 5 blocks, the result is 3 and 5: screens below 3
// are out, and so are elements below 5 on screens at 3.
void DpadUI::RefreshBlockingDepth() {
    _blockingScreenDepth.reset();
    _blockingElementDepth.reset();
    for (IScreen* screen : _activeScreens) {
        if (!screen) {
            Log::Error("{}Expected screen to have IScreen", LogTag());
            continue;
        }
        const int depth = screen->_pDepth();
        if (screen->_pIsBlocking()) {
            if (!_blockingScreenDepth || depth > *_blockingScreenDepth) {
                _blockingScreenDepth = depth;
                // An element depth found on a lower screen means nothing at this depth.
                _blockingElementDepth.reset();
            }
            continue;
        }
        int elementDepth = -1;
        if ((!_blockingScreenDepth || depth >= *_blockingScreenDepth) &&
            screen->GetBlockingElementDepth(elementDepth) &&
            (!_blockingScreenDepth || depth > *_blockingScreenDepth || !_blockingElementDepth ||
             elementDepth > *_blockingElementDepth)) {
            _blockingScreenDepth = depth;
            _blockingElementDepth = elementDepth;
        }
    }
}

// Tries the current focus, then `initFocus`, then the first targetable element in order of
// activation, and clears the focus if none is left.
void DpadUI::EnsureValidFocusElement(IElement* initFocus) {
    if (IsActive(_focusElem) && IsElementTargetable(_focusElem)) return;
    if (initFocus && IsActive(initFocus) && IsElementTargetable(initFocus)) return SetFocusElementInt(initFocus);
    for (IElement* element : _activeElements)
        if (IsElementTargetable(element)) return SetFocusElementInt(element);
    SetFocusElementInt(nullptr);
}

void DpadUI::SetFocusElementInt(IElement* element) {
    if (element == _focusElem) return;
    IElement* previous = _focusElem;
    // Set before the callbacks, so that they already see the new focus. The previous element is
    // still called after this, so it must outlive its loss of focus.
    _focusElem = element;
    if (previous) {
        previous->OnLostFocus();
        if (IScreen* screen = previous->_pScreen()) screen->OnElementLostFocus(*previous);
    }
    if (element) {
        element->OnGainedFocus();
        if (IScreen* screen = element->_pScreen()) screen->OnElementGainedFocus(*element);
    }
    _onFocusElementChanged.Raise(previous, element);
}
