// Popups: each opens in a flow of its own from the facade's fixed pool, and draws above everything before it.
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"

#include <algorithm>

namespace {

std::string Describe(const ScreenBase<>& screen) {
    return fmt::format("{} ({})", screen._pScreenName(), TypeNameOf(screen));
}

}  // namespace

ScreenFlow* ScreenFacade::CreateScreenFlow() {
    ScreenFlow* flow = _screenFlowPool ? _screenFlowPool->Allocate() : nullptr;
    if (!flow) return nullptr;
    flow->Reset();
    if (std::find(_activeScreenFlows.begin(), _activeScreenFlows.end(), flow) == _activeScreenFlows.end())
        _activeScreenFlows.push_back(flow);
    return flow;
}

void ScreenFacade::ShowPopupOverlay(ScreenBase<>* screen, Callback onShowComplete, Callback onFlowEnd) {
    if (!screen) {
        Log::Warning("ScreenFacade: ShowPopupOverlay: Null screen");
        return;
    }
    if (screen->_pIsShowing()) {
        Log::Warning("ScreenFacade: ShowPopupOverlay: Screen already showing: {}", Describe(*screen));
        return;
    }
    if (screen->_pScreenFlow()) {
        Log::Warning("ScreenFacade: ShowPopupOverlay: Screen already assigned to screen flow: {}", Describe(*screen));
        return;
    }
    ScreenFlow* flow = CreateScreenFlow();
    if (!flow) {
        Log::Error("ScreenFacade: ShowPopupOverlay: Failed to create new flow");
        return;
    }
    flow->_pOnEnd.Subscribe(*this, [this, flow, onFlowEnd = std::move(onFlowEnd)] {
        if (onFlowEnd) onFlowEnd();
        std::erase(_activeScreenFlows, flow);
        flow->Retire();
        _screenFlowPool->Free(flow);
    });
    flow->ShowScreen(screen, false, true, std::move(onShowComplete));
    SetToPopupLayerAndBringToFront(&screen->Object());
}

void ScreenFacade::SetToPopupLayerAndBringToFront(SceneObject* target) {
    if (!target) return;
    Canvas* canvas = target->GetComponent<Canvas>();
    if (!canvas) canvas = &target->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(kPopupSortingLayer);
    canvas->SetSortingOrder(_popupLayer++);
    canvas->Object().SetLayer(kUiObjectLayer);
    // Texts lay themselves out as they are drawn, so nothing needs rebuilding for the new sorting.
}

void ScreenFacade::ResetCanvasSorting(SceneObject* target, bool removeCanvas) {
    if (!target) return;
    if (Canvas* canvas = target->GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(false);
        // A canvas takes the pointer itself, so removing it removes its hit testing too.
        if (removeCanvas) target->RemoveComponent<Canvas>();
    }
}
