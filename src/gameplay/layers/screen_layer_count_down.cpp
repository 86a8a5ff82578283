/*
 * Builds two copies of one animated countdown and finds their end by polling. BuildLayout creates
 * both players hidden, InitialiseCountDown places them for the mode and stores the finish
 * callback, and StartCountDown plays the clip, on the second player too in LOCAL_MULTIPLAYER.
 * OnUpdate then watches the first player alone; once its clip stops, both counters are hidden and
 * the callback runs.
 */
#include "gameplay/layers/screen_layer_count_down.h"

#include "gameplay/layers/layer_canvas.h"
#include "gameplay/round/online_match.h"
#include "gameplay/round/round_audio.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

namespace {

// Each number pops in, holds and shrinks away; "Go!" pops and fades.
Clip CountDownClip() {
    Clip clip{.name = "CountDown", .length = ScreenLayerCountDown::kLength};
    // These must equal the child names BuildCountDown gives its labels, because the tracks refer
    // to their targets by name. The displayed text is separate: the "Go" child holds a localised
    // string.
    const char* steps[] = {"3", "2", "1", "Go"};
    for (int i = 0; i < 4; ++i) {
        float at = i * 0.8f;
        // The numbers start at 0, 0.8 and 1.6 and get 0.8 seconds each. "Go" starts at 2.4 and
        // runs to kLength, which leaves it 0.6.
        float end = i == 3 ? ScreenLayerCountDown::kLength : at + 0.8f;
        clip.tracks.push_back({steps[i], ClipProperty::Active, Curve({{0, 0}, {at, 1}, {end - 0.01f, 1}, {end, 0}})});
        clip.tracks.push_back(
            {steps[i], ClipProperty::Scale,
             Curve({{at, 0.2f}, {at + 0.18f, 1.25f}, {at + 0.3f, 1}, {end - 0.15f, 1}, {end, 0.6f}})});
        clip.tracks.push_back(
            {steps[i], ClipProperty::Alpha, Curve({{at, 0}, {at + 0.1f, 1}, {end - 0.15f, 1}, {end, 0}})});
        // The event sits at the start of its step, so the sound comes with the pop. Its name has
        // to match a handler set in BuildLayout.
        clip.events.push_back({at, i == 3 ? "Go" : "Tick"});
    }
    return clip;
}

void BuildCountDown(SceneObject& object) {
    theme::Node node(object);
    node.Size(900, 600);
    for (const char* step : {"3", "2", "1"}) node.Label(step, step, theme::Title(420), {900, 600});
    node.Label("Go", ProjectLocalisationFacade::GetLocalisedText("ScreenGame.Go"), theme::Title(320), {900, 600});
    // Every step starts hidden, and the clip's Active tracks switch them on in turn.
    for (size_t i = 0; i < object.ChildCount(); ++i) object.Child(i).SetActive(false);
}

}  // namespace

void ScreenLayerCountDown::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = LayerCanvas::kBanners;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    Object().GetComponent<RectTransform>()->Stretch();
    theme::Node root(Object());
    for (int i = 0; i < 2; ++i) {
        SceneObject& counter = root.Child(i == 0 ? "CountDown" : "CountDown2").Object();
        BuildCountDown(counter);
        ClipPlayer& player = counter.AddComponent<ClipPlayer>();
        player.AddClip(CountDownClip());
        if (i == 0) {
            // Only the first counter gets sound handlers. Both play the same clip in a local
            // two-player round, so handlers on each would sound everything twice.
            player.On("Tick", [] { RoundAudio::PlayOneShot("GAME_COUNTDOWN_321"); });
            player.On("Go", [] { RoundAudio::PlayOneShot("GAME_COUNTDOWN_GO"); });
            _animCountDown = &player;
        } else {
            counter.SetLocalRotation(EulerDegrees(0, 0, 180));
            _animCountDown2 = &player;
        }
        counter.SetActive(false);
    }
}

void ScreenLayerCountDown::InitialiseCountDown(eGameMode gameMode, std::function<void()> onCountDownFinish) {
    _gameMode = gameMode;
    _onCountDownFinish = std::move(onCountDownFinish);
    // Puts a counter back to stopped and hidden, and changes only its height; x stays as it was.
    auto place = [](ClipPlayer* player, float y) {
        if (!player) return;
        player->Stop(true);
        player->Object().SetActive(false);
        RectTransform* rect = player->Object().GetComponent<RectTransform>();
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    };
    // A networked match counts down in the middle of the table, whatever its mode.
    switch (OnlineMatch::Get().InNetworkMatch() ? eGameMode::MULTIPLAYER : gameMode) {
        case eGameMode::SINGLE_PLAYER_STORY:
        case eGameMode::MINI_GAME: place(_animCountDown.Get(), 80), place(_animCountDown2.Get(), 80); break;
        case eGameMode::LOCAL_MULTIPLAYER: place(_animCountDown.Get(), -630), place(_animCountDown2.Get(), 630); break;
        case eGameMode::SEASON_EVENT: place(_animCountDown.Get(), 0), place(_animCountDown2.Get(), 0); break;
        default: place(_animCountDown.Get(), 0), place(_animCountDown2.Get(), 0); break;
    }
    // Drops a countdown that was still running: UpdateCountdown now returns early, so the newly
    // stored callback does not fire for the old clip.
    _countDownActive = false;
}

void ScreenLayerCountDown::StartCountDown() {
    ClipPlayer* main = _animCountDown.Get();
    if (!main) return;
    main->Object().SetActive(true);
    main->Stop(true);
    main->Play("CountDown");
    _countDownActive = true;
    if (_gameMode == eGameMode::LOCAL_MULTIPLAYER)
        if (ClipPlayer* second = _animCountDown2.Get()) {
            second->Object().SetActive(true);
            second->Stop(true);
            second->Play("CountDown");
        }
}

void ScreenLayerCountDown::OnUpdate() {
    ScreenBaseProject<ScreenLayerCountDown>::OnUpdate();
    UpdateCountdown();
}

void ScreenLayerCountDown::UpdateCountdown() {
    ClipPlayer* main = _animCountDown.Get();
    if (!_countDownActive || !main || main->IsPlaying()) return;
    // Cleared before the callback runs, so the callback already reads `_pCountDownActive` as
    // false, and a countdown it starts is not switched off again here.
    _countDownActive = false;
    main->Object().SetActive(false);
    if (ClipPlayer* second = _animCountDown2.Get()) second->Object().SetActive(false);
    if (_onCountDownFinish) _onCountDownFinish();
}
