/*
 * Mirrors the profile's coin balance into a label while enabled, and swells its object briefly on
 * request. Ping does nothing until a clip player has been set, which AddPingClip does.
 */
#include "flow/ui_data/player_coin_display.h"

#include "content/profile/controller_player_profile.h"
#include "core/extensions/extension_methods.h"
#include "core/extensions/extension_methods_scene.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"

void PlayerCoinDisplay::_pDisplayValue(int value) {
    // The value is kept even without a label, but a label assigned later stays unchanged until the
    // next write.
    _displayValue = value;
    if (_txtCoins) _txtCoins->SetText(ExtensionMethods::ToStringShorthand(value));
}

void PlayerCoinDisplay::Ping() {
    if (!_animation || _animation->IsPlaying()) return;
    ExtensionMethods::RewindAndPlay(*_animation, _animation->Find(_animClip_Ping));
}

void PlayerCoinDisplay::AddPingClip() {
    Clip ping{.name = kPingClip, .length = 0.2f};
    ping.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.07f, 1.15f}, {0.2f, 1}})});
    _animation = &Object().AddComponent<ClipPlayer>();
    _animation->AddClip(std::move(ping));
    _animation->SetUnscaled(true);
}

void PlayerCoinDisplay::OnEnable() {
    // Reads the balance afresh, since changes made while disabled were not heard.
    _pDisplayValue(ControllerPlayerProfile::_pCoins());
    ControllerPlayerProfile::_OnCoinsChanged().Subscribe(*this, [this](int coins) { _pDisplayValue(coins); });
}

void PlayerCoinDisplay::OnDisable() {
    ControllerPlayerProfile::_OnCoinsChanged().UnsubscribeAll(*this);
}
