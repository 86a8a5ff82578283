#include "ui/expose/default_expose_screen.h"

#include <algorithm>

void DefaultExposeScreen::OnRegisterScreen() {
    ExposeScreenBase<ExposeAttribute>::OnRegisterScreen();
    Instance() = this;
    _rootObjects.clear();
}

void DefaultExposeScreen::AddRootObject(const std::string& rootObjectName, const Boxed& rootObject) {
    auto found = std::find_if(_rootObjects.begin(), _rootObjects.end(),
                              [&rootObjectName](const RootObject& root) { return root._name == rootObjectName; });
    if (found == _rootObjects.end())
        _rootObjects.push_back({rootObjectName, rootObject});
    else if (found->_object.Address() != rootObject.Address())
        *found = {rootObjectName, rootObject};
}

void DefaultExposeScreen::RemoveRootObject(std::string_view rootObjectName) {
    auto found = std::find_if(_rootObjects.begin(), _rootObjects.end(),
                              [rootObjectName](const RootObject& root) { return root._name == rootObjectName; });
    if (found != _rootObjects.end()) _rootObjects.erase(found);
}

void DefaultExposeScreen::OnShowScreen() {
    ExposeScreenBase<ExposeAttribute>::OnShowScreen();
    BeginBuildEntries();
    for (const RootObject& root : _rootObjects) BuildObjectEntries(root._name, root._object);
    EndBuildEntries();
}

void DefaultExposeScreen::OnExitScreen() {
    ExposeScreenBase<ExposeAttribute>::OnExitScreen();
    ClearEntries();
}
