// The facade's page of the developer menu: what was chosen, the forced update, the download switches and the
// choice of segment and stream.
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "services/identity/user_tracking_facade.h"
#include "services/remote_config/remote_config_debug_pages.h"
#include "services/remote_config/remote_config_facade.h"

namespace {

constexpr const char* kMenuName = "REMOTE CONFIG";

}  // namespace

// Replaces the page instead of updating it: the old one is unregistered by name, then a new one is
// filled and registered last, when complete. The segment and stream buttons are fixed at this
// moment, so a newly read index shows up only after another call.
void RemoteConfigFacade::CreateDebugMenu() {
    VornDebugMenuManager::UnregisterCoreDebugMenu(kMenuName);
    auto page = std::make_shared<VornDebugMenu>(kMenuName);
    page->_pIsSingleColumn(true);
    // The page can be held by the menu manager beyond the facade's life, so its callbacks capture
    // this reference and test it before use.
    Ref<RemoteConfigFacade> self(this);
    // Shows the stored value beside the effective one. Before any choice the version reads "-1
    // (0)" and the segment "'' ('DEFAULT')".
    page->AddInfoTextFunction(
        [self] {
            if (!self) return std::string();
            return "Current stream ID: '" + std::string(DEFAULT_STREAM_ID) +
                   "'\r\nCurrent version ID: " + std::to_string(self->_currentVersionId) + " (" +
                   std::to_string(self->_pCurrentVersionId()) + ")\r\nCurrent segment ID: '" + self->_currentSegmentId +
                   "' ('" + self->_pCurrentSegmentId() +
                   "')\r\nDevice ID: " + UserTrackingFacade::_pUserID().value_or("") + "\r\nChanges:\r\n";
        },
        true);
    // The action gets the facade as an argument, so the test for a facade that is gone stands in
    // this one place.
    auto button = [&](VornDebugMenu::TextFunction text, std::function<void(RemoteConfigFacade&)> action) {
        page->AddButton(std::make_shared<VornDebugMenuButton>(*page, std::move(text), [self, action] {
            if (self) action(*self.Get());
        }));
    };
    // Buttons take a function for their label; this wraps a constant text as one.
    auto fixed = [](std::string text) { return [text] { return text; }; };
    button(fixed("ForceUpdate"), [](RemoteConfigFacade& facade) { facade.DoForceUpdate(); });
    // The label is worked out from the switch when asked for. Pressing the button stores the new
    // value but starts no download; Init reads it at the next start-up.
    button([self] { return self && self->_useRemoteConfig ? "Disable config download" : "Enable config download"; },
           [](RemoteConfigFacade& facade) { facade.SetUseRemoteConfig(!facade._useRemoteConfig); });
    button([self] { return self && self->_useRemoteText ? "Disable text download" : "Enable text download"; },
           [](RemoteConfigFacade& facade) { facade.SetUseRemoteText(!facade._useRemoteText); });
    button([self] { return self && self->_useSegmentation ? "Disable segmentation" : "Enable segmentation"; },
           [](RemoteConfigFacade& facade) { facade.SetUseSegmentation(!facade._useSegmentation); });
    button(fixed("Forget segment"), [](RemoteConfigFacade& facade) { facade.ForgetCurrentSegmentId(); });
    // The dictionary is unset until a segment index has been read, and then the page has no
    // segment buttons.
    if (_segmentsDict)
        for (const std::string& id : GetSegmentIds())
            button(fixed("Set segment: " + id), [id](RemoteConfigFacade& facade) { facade.SetCurrentSegmentId(id); });
    if (_streamsDict)
        for (const std::string& id : GetStreamIds())
            button(fixed("Set stream: " + id), [id](RemoteConfigFacade& facade) { facade.SetCurrentStreamId(id); });
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, RemoteConfigDebugMenu::MakeListPage()));
    VornDebugMenuManager::RegisterCoreDebugMenu(page);
}
