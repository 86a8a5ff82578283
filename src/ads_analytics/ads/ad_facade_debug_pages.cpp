// The facade's developer pages: every placement's readiness (a press shows a ready one, else prepares it) and the
// interstitial pacing (activation, the wait before the next one, the session and day counts, each resettable).
#include "ads_analytics/ads/ad_facade_state.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/base/number_text.h"
#include "storage/prefs/player_prefs_facade.h"

// Two child menus are filled first, then linked from one page, and that page is registered last,
// when it is complete. Labels are functions, so a label reads the current state when it is called.
void AdFacade::CreateDebugMenus() {
    using TextFunction = VornDebugMenu::TextFunction;
    auto placements = std::make_shared<VornDebugMenu>("Placements");
    // The placement list is read once, here, so a placement added to the settings afterwards gets
    // no button.
    for (const AdPlacementDefinition& definition : _pSettings()._adPlacements) {
        // The buttons outlive the loop, so each lambda takes its own copy of the id.
        const std::string id = definition._placementID;
        placements->AddButton(std::make_shared<VornDebugMenuButton>(
            *placements, TextFunction([id] { return id + ": " + (IsPlacementReady(id) ? "Ready" : "Not ready"); }),
            [id] {
                // Readiness is asked again at the press, as it may have changed since the label
                // was read.
                if (IsPlacementReady(id))
                    ShowPlacement(id);
                else
                    PreparePlacement(id);
            }));
    }
    auto interstitials = std::make_shared<VornDebugMenu>("Interstitials");
    interstitials->AddInfoTextFunction(
        [] {
            // Reads the stored reason without running the check again; with no facade it prints
            // the name of NULL_.
            AdFacade* facade = Instance().Get();
            return "Last interstitial blocked reason: " +
                   std::string(
                       EnumName(facade ? facade->_lastInterstitialBlockedReason : EInterstitialBlockedReason::NULL_));
        },
        false);
    auto button = [&](TextFunction label, std::function<void()> press) {
        interstitials->AddButton(
            std::make_shared<VornDebugMenuButton>(*interstitials, std::move(label), std::move(press)));
    };
    button(
        [] {
            return std::string("Activated: ") + (Statics()._haveInterstitialsBeenActivated._pValue() ? "YES" : "NO");
        },
        [] {
            // Writes the flag directly, because ActivateInterstitials can turn it on but not off.
            auto& activated = Statics()._haveInterstitialsBeenActivated;
            activated._pValue(!activated._pValue());
        });
    // Clears both delays but not the counts, so a reached cap still blocks.
    button([] { return "Next: " + NumberText::Format(_pSecondsUntilNextInterstitial()); },
           [] { ResetInterstitialDelays(true, true); });
    button([] { return "This Session: " + std::to_string(Statics()._interstitialPerSessionCount._pValue()); },
           [] { Statics()._interstitialPerSessionCount._pValue(0); });
    button([] { return "Today: " + std::to_string(Statics()._interstitialPerDayCount._pValue()); },
           [] { Statics()._interstitialPerDayCount._pValue(0); });
    auto page = std::make_shared<VornDebugMenu>("AdFacade");
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, placements));
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, interstitials));
    VornDebugMenuManager::RegisterCoreDebugMenu(page);
}
