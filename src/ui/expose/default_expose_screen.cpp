/*
 * Turns a kept list of named roots into rows on each show: the base class walks every root between
 * BeginBuildEntries, which drops the old rows, and EndBuildEntries, which refreshes the list view.
 * Leaving the screen drops the rows but not the roots. Registering empties the roots, so they have
 * to be added after it.
 */
#include "ui/expose/default_expose_screen.h"

#include "ui/frame/screen_layer_background.h"

#include <algorithm>

void DefaultExposeScreen::OnRegisterScreen() {
    ExposeScreenBase<ExposeAttribute>::OnRegisterScreen();
    Instance() = this;
    _rootObjects.clear();
}

void DefaultExposeScreen::AddRootObject(const std::string& rootObjectName, const Boxed& rootObject) {
    auto found = std::find_if(_rootObjects.begin(), _rootObjects.end(),
                              [&rootObjectName](const RootObject& root) { return root._name == rootObjectName; });
    // Objects are compared by address, so adding the same one again under its name changes
    // nothing.
    if (found == _rootObjects.end())
        _rootObjects.push_back({rootObjectName, rootObject});
    else if (found->_object.Address() != rootObject.Address())
        *found = {rootObjectName, rootObject};
}

void DefaultExposeScreen::RemoveRootObject(std::string_view rootObjectName) {
    auto found = std::find_if(_rootObjects.begin(), _rootObjects.end(),
                              [rootObjectName](const RootObject& root) { return root._name == rootObjectName; });
    // AddRootObject keeps names unique, so one erase is enough; an unknown name is ignored.
    if (found != _rootObjects.end()) _rootObjects.erase(found);
}

void DefaultExposeScreen::OnNewScreensRegistered() {
    ExposeScreenBase<ExposeAttribute>::OnNewScreensRegistered();
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
}

void DefaultExposeScreen::OnShowScreen() {
    ExposeScreenBase<ExposeAttribute>::OnShowScreen();
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::BLUE);
    BeginBuildEntries();
    for (const RootObject& root : _rootObjects) BuildObjectEntries(root._name, root._object);
    EndBuildEntries();
}

void DefaultExposeScreen::OnExitScreen() {
    ExposeScreenBase<ExposeAttribute>::OnExitScreen();
    ClearEntries();
}
