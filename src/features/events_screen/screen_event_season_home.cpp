/*
 * Runs the shell around a season's loaded content: it attaches the shared layers, holds a
 * reference to the content component while the screen is up, and starts the boss round. The
 * content arrives through OnAddressedAssetInstantiated and is let go in OnScreenExitComplete, so
 * the accessors give null or do nothing outside that span. The count of collectables still to be
 * banked is static and does not depend on the screen or its content being loaded.
 */
#include "features/events_screen/screen_event_season_home.h"

#include "content/config/game_data.h"
#include "features/events_screen/screen_event_season_home_content.h"
#include "features/events_screen/screen_events.h"
#include "features/seasons/season_content.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "ui/frame/screen_canvas.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

namespace {

// Both overloads below share this one value. It is returned by reference so that the setter can
// assign to it.
int& CollectablesToBank() {
    static int count = 0;
    return count;
}

}  // namespace

int ScreenEventSeasonHome::_pCollectablesToBankFromBoss() {
    return CollectablesToBank();
}

void ScreenEventSeasonHome::_pCollectablesToBankFromBoss(int count) {
    // Replaces the count rather than adding to it: setting 5 and then 3 leaves 3. The content sets
    // it back to 0 once it has started the collectables' flight.
    CollectablesToBank() = count;
}

ProjectButton* ScreenEventSeasonHome::_pBtnCollectablesCount() const {
    ScreenEventSeasonHome_Content* content = _content.Get();
    return content ? content->_btnCollectablesCount : nullptr;
}

void ScreenEventSeasonHome::JiggleCollectablesCounter() {
    if (ScreenEventSeasonHome_Content* content = _content.Get()) content->JiggleCollectablesCounter();
}

void ScreenEventSeasonHome::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenEventSeasonHome>::OnNewScreensRegistered();
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(strip);
    if (auto* navigation = ScreenLayerNavigation::_pInstance()) AddLayer(navigation);
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
}

void ScreenEventSeasonHome::OnShowScreen() {
    ScreenBaseProject<ScreenEventSeasonHome>::OnShowScreen();
    // Set on each show, because the back button is a single shared layer and needs this screen's
    // own target.
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->ConfigureShowScreen(ScreenEvents::_pInstance());
}

void ScreenEventSeasonHome::OnAddressedAssetInstantiated(SceneObject& instance) {
    // Every show listener below the screen, the content's own included, is told first.
    ScreenBaseProject<ScreenEventSeasonHome>::OnAddressedAssetInstantiated(instance);
    // _content is still unset while the base call above runs the content's OnShowScreen, so code
    // on that path cannot reach the content through this screen.
    auto* content = instance.GetComponent<ScreenEventSeasonHome_Content>();
    if (!content) {
        Log::Error("{}The loaded content has no ScreenEventSeasonHome_Content component", LOG_TAG);
        return;
    }
    _content = content;
}

void ScreenEventSeasonHome::OnScreenExitComplete() {
    ScreenBaseProject<ScreenEventSeasonHome>::OnScreenExitComplete();
    // Dropped only when the exit is complete, so the counter can still be reached during the exit.
    _content.Reset();
}

void ScreenEventSeasonHome::StartEventSeasonGame(std::function<void()> midTransitionAction, eCardSet cardSet,
                                                 float aiModifier) {
    const EventSeason* season = GameData::GetActiveEventSeason();
    if (!season) return;
    // The round is given its season, card set and AI modifier before the transition that leads to
    // GAME_ROUND is shown.
    RoundHooks::Get().configureSeason(*season, cardSet, aiModifier);
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        // The cover takes over the caller's action, and must be configured before it is shown.
        cover->Configure(eGameFlowState::GAME_ROUND, std::move(midTransitionAction), true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

void ScreenEventSeasonHome::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node(Object()).Fill();
    // Passed as a function rather than a fixed reference, so that the content can be looked up for
    // the season being shown.
    SetContentReferences(&SeasonContent::HomeReference);
}
