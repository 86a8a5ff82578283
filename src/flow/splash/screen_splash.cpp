#include "flow/splash/screen_splash.h"

#include "flow/splash/screen_loading.h"
#include "platform/animation/clip.h"
#include "platform/base/loaded_assets.h"
#include "platform/scene/run_local.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/screens/screen_facade.h"

bool& ScreenSplash::AnimComplete() {
    // Once a run: a game started again in the same process plays its own splash before its start-up goes on.
    static RunLocal<bool> complete;
    return complete.Get();
}

void ScreenSplash::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenSplash>::OnNewScreensRegistered();
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
}

void ScreenSplash::OnShowScreen() {
    ScreenBaseProject<ScreenSplash>::OnShowScreen();
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::YELLOW);
    if (_anim) _anim->Play(kClip);
}

void ScreenSplash::OnAnimComplete() {
    AnimComplete() = true;
    if (Scenes::Active().Name() != "Main") return;
    // The frame that ends the intro may run past its end: the exit, which the loading screen's show begins, goes on
    // from there, so that the two clips together last the splash's one second.
    const float overrun = _anim ? _anim->Overrun() : 0;
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && ScreenLoading::_pInstance())
        facade->ShowScreen(ScreenLoading::_pInstance(), false, true);
    if (_anim && _anim->IsPlaying(kExitClip)) _anim->SetTime(overrun);
}

void ScreenSplash::OnScreenExitComplete() {
    ScreenBaseProject<ScreenSplash>::OnScreenExitComplete();
    // The splash shows once a run; what it alone used goes with it.
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->UnregisterScreen(this);
    Object().Destroy();
    LoadedAssets::UnloadUnused();
}
