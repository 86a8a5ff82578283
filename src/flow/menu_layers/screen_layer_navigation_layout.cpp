// The navigation bar's look: an ink bar across the bottom edge with five tabs, each with its pip.
#include "flow/menu_layers/screen_layer_navigation.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

// Fills the button pointers, the slab map, the effect destination and the jiggle player that the
// class's other methods work on. The tabs come from one table, and whatever needs a particular
// button is wired after the loop, since the pointers are null until then.
void ScreenLayerNavigation::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // The bar reaches the window's bottom and side edges at any shape.
    auto bar = root.Child("Bar");
    bar.Rect().SetFillsWindow(true);
    auto& ink = bar.Object().AddComponent<Picture>();
    ink.SetColor(theme::kInk);
    bar.Object().AddComponent<MenuLayerBand>()._height = 270;

    auto tabs = root.Row("Tabs", {.spacing = 20, .align = Alignment::LowerCenter});
    tabs.Pin({0.5f, 0}, {0, 0}).Size(1440, 300);
    struct TabInfo {
        const char* name;
        const char* icon;
        const char* caption;
        const char* id;
        ProjectButton** button;
        const char* screen;
    };
    // Each row carries the address of a button member, so the loop can store the tab it builds
    // straight into that member.
    const TabInfo infos[] = {
        {"Home", "noto/house", "Navigation.Home", "NAVIGATION_HOME", &_btnHome, "ScreenHome"},
        {"Events", "noto/party-popper", "Navigation.Events", "NAVIGATION_EVENTS", &_btnEvents, "ScreenEvents"},
        {"EventSeason", "noto/wrapped-gift", "Navigation.EventSeason", "NAVIGATION_EVENT_SEASON", &_btnEventSeason, ""},
        {"Collection", "noto/framed-picture", "Navigation.Collection", "NAVIGATION_COLLECTIONS", &_btnCollections,
         "ScreenCollections"},
        {"Shop", "noto/shopping-bags", "Navigation.Shop", "NAVIGATION_SHOP", &_btnShop, "ScreenShop"},
    };
    for (const TabInfo& info : infos) {
        auto tab =
            theme::Tab(tabs, info.name, info.icon, ProjectLocalisationFacade::GetLocalisedText(info.caption), 330);
        tab.button->_id = info.id;
        tab.button->_doPunchScale = false;
        *info.button = tab.button;
        // Keyed by button, so that selecting a tab can find its slab. Every slab starts hidden,
        // leaving no tab marked as selected by the layout itself.
        _selectedSlabs[tab.button] = &tab.selected.Object();
        tab.selected.Object().SetActive(false);
        AddPip(*tab.button, {1, 1}, {-70, -30});
        // The season tab has no screen name and gets no handler here; its own is subscribed after
        // the loop.
        if (*info.screen) {
            std::string screen = info.screen;
            ProjectButton* button = tab.button;
            // The handler outlives the table and the loop's variables, so it captures the button
            // pointer and a copy of the name by value.
            tab.button->_OnClick.Subscribe(*this, [this, button, screen] { OnTab(button, screen); });
        }
    }
    _btnEventSeason->_OnClick.Subscribe(*this, [this] { OnBtnEventSeason(); });
    _collectableEffectDestination = &_btnEvents->Object();

    Clip jiggle{.name = "Jiggle", .length = 0.6f};
    // Keys pair a time with an angle: the swings shrink from 12 to 2 and end at 0 at 0.6, the
    // clip's length, so the button comes to rest upright.
    jiggle.tracks.push_back({"", ClipProperty::RotationZ,
                             Curve({{0, 0}, {0.1f, 12}, {0.2f, -10}, {0.3f, 8}, {0.4f, -5}, {0.5f, 2}, {0.6f, 0}})});
    _eventButtonJiggleAnim = &_btnEvents->Object().AddComponent<ClipPlayer>();
    _eventButtonJiggleAnim->AddClip(jiggle);
}
