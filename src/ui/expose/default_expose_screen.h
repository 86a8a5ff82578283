#pragma once
// The ready-made exposed-field screen: it lists the members marked `ExposeAttribute` of the named root objects
// added to it, rebuilt on every show. Nothing in the game adds roots; it is a developer's tool.
//
//     DefaultExposeScreen::_pInstance()->AddRootObject("Tuning", Boxed::Ref(tuning));
#include "core/expose/expose_attribute.h"
#include "ui/expose/expose_screen_base.h"

#include <string>
#include <string_view>
#include <vector>

class DefaultExposeScreen : public ExposeScreenBase<ExposeAttribute> {
public:
    struct RootObject {
        std::string _name;
        Boxed _object;
    };

    // The screen registered last.
    static DefaultExposeScreen* _pInstance() {
        DefaultExposeScreen* screen = Instance().Get();
        if (screen) screen->EnsureBuilt();
        return screen;
    }

    // A name held already keeps its place and takes the new object. Roots added while the screen shows appear
    // on its next show.
    void AddRootObject(const std::string& rootObjectName, const Boxed& rootObject);
    void RemoveRootObject(std::string_view rootObjectName);
    const std::vector<RootObject>& _pRootObjects() const { return _rootObjects; }
    // For the close control: ends the screen's flow.
    void OnClosePressed() { EndFlow(); }

    void OnRegisterScreen() override;
    // The screen's panel, its close button and the scrolling list of rows.
    void BuildLayout();

protected:
    void BindInstance() override { Instance() = this; }
    // It stands on the menu background, as the game's screens do.
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    static Ref<DefaultExposeScreen>& Instance() {
        static Ref<DefaultExposeScreen> instance;
        return instance;
    }

    std::vector<RootObject> _rootObjects;
};
