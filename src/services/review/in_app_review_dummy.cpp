/*
 * Runs the imitation prompt as a small state machine whose pages follow the state rather than
 * drive it. A request stores its callback and moves the state to the offer; the button handlers
 * move it on or end it, and ending hands the result to that callback. The provider component
 * compares the state with what it last showed on each update and rebuilds the page when they
 * differ. Initialize has to run before a request, since it creates that component and no page
 * could appear without it.
 */
#include "services/review/in_app_review_dummy.h"

#include "core/debug_menu/vorn_debug_menu_button.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

using Result = InAppReviewFacade::EReviewResult;

namespace {

// Places a child by fractions of the screen: from (left, bottom) to (right, top), the canvas being y-up.
RectTransform& Place(SceneObject& object, float left, float bottom, float right, float top) {
    // With a zero size delta and offset the rectangle is exactly the one the anchors span, so it
    // scales with its parent. Later children use fractions of their own parent, as a button's text
    // does with 0 to 1.
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({left, bottom}, {right, top});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

void Title(SceneObject& page, const char* text) {
    SceneObject& title = page.AddChild("Title");
    // Its top at a tenth of the screen from the top, a fifth of it tall, across the whole width.
    Place(title, 0, 0.7f, 1, 0.9f);
    title.AddComponent<Picture>();
    title.AddComponent<Label>(text, TextStyle{.size = 96}).SetPlain(true);
}

// One row of buttons across the middle: each a fifth of the width, with a fifth of that between them.
template <typename OnPress>
void Buttons(SceneObject& page, const std::vector<std::string>& names, OnPress onPress) {
    // Three names give a gap of 0.04 and a row of 0.6 + 0.08 = 0.68, so the first button starts at
    // 0.16 and the last ends at 0.84. Four names still fit at 0.92; five would need 1.16 and run
    // off both sides.
    constexpr float width = 0.2f, gap = width * 0.2f;
    const float row = width * static_cast<float>(names.size()) + gap * static_cast<float>(names.size() - 1);
    float left = (1 - row) / 2;
    for (size_t i = 0; i < names.size(); ++i, left += width + gap) {
        SceneObject& object = page.AddChild(names[i]);
        Place(object, left, 0.4f, left + width, 0.6f);
        object.AddComponent<Picture>();
        auto& button = object.AddComponent<Button>();
        SceneObject& text = object.AddChild("Text");
        Place(text, 0, 0, 1, 1);
        text.AddComponent<Label>(names[i], TextStyle{.size = 72}).SetPlain(true);
        // The index is captured by value because i changes as the loop runs and is gone by the
        // time a button is pressed.
        button._OnClick.Subscribe(button, [onPress, i] { onPress(i); });
    }
}

}  // namespace

void InAppReviewSystem_Dummy::Initialize() {
    SceneObject& host = SceneObject::Create("InAppReviewSystem_Dummy");
    Scenes::KeepAcrossScenes(host);
    auto& gui = host.AddComponent<ImmediateGuiProvider>();
    // The provider holds a plain pointer, and its host is kept across scenes, so this system must
    // live as long as the host does.
    gui._system = this;
    _gui = Ref<ImmediateGuiProvider>(&gui);
    _lastOfferResponse._pValue();
}

// Only a saved NEVER stops a request here; after NO the offer is shown again next time. The denial
// reaches the callback before this function returns.
void InAppReviewSystem_Dummy::CheckBeginReviewFlow(InAppReviewFacade::DOnReviewResult onResult) {
    if (_pLastOfferResponse() == EOfferResponse::NEVER) {
        if (onResult) onResult(Result::OK_REVIEW_DENIED);
        return;
    }
    BeginReviewFlow(std::move(onResult));
}

void InAppReviewSystem_Dummy::BeginReviewFlow(InAppReviewFacade::DOnReviewResult onResult) {
    // One flow runs at a time. A second request gets an error through its own callback, while the
    // first one's stored callback stays untouched.
    if (_state != EReviewFlowState::NULL_) {
        Log::Error("[InAppReviewSystem_Dummy] BeginReviewFlow: Already reviewing");
        if (onResult) onResult(Result::ERROR_REVIEW_SYSTEM);
        return;
    }
    _onResult = std::move(onResult);
    _state = EReviewFlowState::OFFER;
}

// The answer is saved before the flow moves on. YES keeps the callback waiting until the review
// page ends; NO and NEVER report the same denial and differ only in what is saved.
void InAppReviewSystem_Dummy::OnOfferAnswered(EOfferResponse response) {
    _lastOfferResponse._pValue(EnumInt(response));
    if (response == EOfferResponse::YES)
        _state = EReviewFlowState::REVIEW;
    else
        EndReviewFlow(Result::OK_REVIEW_DENIED);
}

void InAppReviewSystem_Dummy::EndReviewFlow(Result result) {
    if (_state == EReviewFlowState::NULL_) {
        Log::Error("[InAppReviewSystem_Dummy] EndReviewFlow: Not reviewing");
        return;
    }
    // State and callback are both cleared before the call, so a callback that requests another
    // review finds the system idle and its new callback isn't overwritten.
    _state = EReviewFlowState::NULL_;
    InAppReviewFacade::DOnReviewResult onResult = std::move(_onResult);
    _onResult = nullptr;
    if (onResult) onResult(result);
}

std::string InAppReviewSystem_Dummy::DebugInfoText() {
    return "Offer Response: " + EnumName(_pLastOfferResponse());
}

std::shared_ptr<VornDebugMenu> InAppReviewSystem_Dummy::CreateDebugMenu() {
    auto page = std::make_shared<VornDebugMenu>("DUMMY IN-APP REVIEW");
    page->AddInfoTextFunction([this] { return DebugInfoText(); }, false);
    page->AddButton(
        std::make_shared<VornDebugMenuButton>(*page, "Reset Offer Response", [this] { ResetLastOfferResponse(); }));
    return page;
}

void InAppReviewSystem_Dummy::ImmediateGuiProvider::OnUpdate() {
    // If a flow ends and a new offer begins between two updates, the state looks unchanged and the
    // page already on screen serves the new flow.
    if (!_system || _system->_pState() == _shown) return;
    _shown = _system->_pState();
    Build();
}

void InAppReviewSystem_Dummy::ImmediateGuiProvider::Build() {
    // The old page is destroyed here, during an update, and not in the button handlers, which only
    // change the state.
    if (SceneObject* old = _page.Get()) old->Destroy();
    _page = Ref<SceneObject>();
    if (_shown == EReviewFlowState::NULL_) return;
    SceneObject& page = Object().AddChild("Page");
    // Kept inactive until its children are in place, then activated below as a finished page.
    page.SetActive(false);
    page.AddComponent<RectTransform>();
    auto& canvas = page.AddComponent<Canvas>();
    canvas.SetSortingOrder(32000);  // over everything the game draws
    InAppReviewSystem_Dummy* system = _system;
    if (_shown == EReviewFlowState::OFFER) {
        Title(page, "REVIEW APP?");
        Buttons(page, {"YES", "NO", "NEVER"}, [system](size_t index) {
            // Button positions map to answers by adding one: index 0 is YES = 1 and index 2 is
            // NEVER = 3. The order of the names above must therefore match the enum.
            system->OnOfferAnswered(static_cast<EOfferResponse>(static_cast<int>(index) + 1));
        });
    } else {
        Title(page, "DUMMY REVIEW");
        Buttons(page, {"END"}, [system](size_t) { system->OnReviewEnded(); });
    }
    page.SetActive(true);
    _page = Ref<SceneObject>(&page);
}
