/*
 * Pops up a short banner for a quick match, a streak of matches or both, and throws stars for a
 * streak. FastMatch switches the banner on, starts its clip, picks the text and sizes the burst;
 * OnUpdate then watches the clip and hides the banner when it ends. OnShowScreen clears what an
 * earlier showing left. The objects are made in BuildLayout, and the other methods pass over those
 * they don't find.
 */
#include "gameplay/layers/screen_layer_game_fast_match.h"

#include "core/text/placeholders.h"
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/round/round_audio.h"
#include "platform/animation/clip.h"
#include "platform/animation/particles.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

#include <fmt/format.h>

namespace {

constexpr const char* kClip = "FastMatch";

}  // namespace

void ScreenLayerGameFastMatch::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = LayerCanvas::kMatchImages;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    Object().GetComponent<RectTransform>()->Stretch();
    theme::Node root(Object());
    theme::Node banner = root.Child("FastMatch");
    banner.Size(1300, 300).At(0, 230);
    _sceneObjectFastMatch = &banner.Object();
    // The sun-yellow words, outlined in ink, over a darker copy that gives them depth.
    TextStyle shadow = theme::Title(130);
    shadow.color = theme::kSun.lip;
    shadow.outlineColor = theme::kInk;
    // The shadow and the face share font size and box, so the offset of 10 units down is all that
    // parts them in place; FastMatch has to give both the same text.
    _txtFastMatch2 = &banner.Label("Shadow", "", shadow, {1300, 300});
    _txtFastMatch2->Object().GetComponent<RectTransform>()->SetAnchoredPosition({0, -10});
    TextStyle face = theme::Title(130);
    face.color = theme::kSun.face;
    face.outlineColor = theme::kInk;
    _txtFastMatch = &banner.Label("Text", "", face, {1300, 300});
    Clip clip{.name = kClip, .length = 1.6f};
    // The banner overshoots to 1.2 at 0.18 seconds, rests at 1 from 0.32 to 1.35 and is down to
    // 0.3 at 1.6. It does not shrink to zero, so it is UpdateFastMatch that takes it off the
    // screen.
    clip.tracks.push_back(
        {"", ClipProperty::Scale, Curve({{0, 0.2f}, {0.18f, 1.2f}, {0.32f, 1}, {1.35f, 1}, {1.6f, 0.3f}})});
    clip.tracks.push_back({"", ClipProperty::RotationZ, Curve({{0, -14}, {0.32f, -4}, {1.6f, -2}})});
    _animFastMatch = &banner.Object().AddComponent<ClipPlayer>();
    _animFastMatch->AddClip(clip);
    banner.Object().SetActive(false);

    theme::Node burst = root.Child("ConsecutiveMatch");
    burst.Size(100, 100).At(0, 230);
    ParticleSystem& stars = burst.Object().AddComponent<ParticleSystem>();
    _sceneObjectConsectutiveMatch = &stars;
    ParticleSettings& settings = stars.Settings();
    settings.picture = "art/stars/gold";
    settings.loop = false;
    settings.duration = 1.2f;
    settings.lifetime = {0.7f, 1.1f};
    settings.speed = {600, 1300};
    settings.size = {60, 110};
    settings.angularVelocity = {-200, 200};
    settings.gravity = {0, -1400};
    settings.drag = 0.6f;
    settings.shape = EmitterShape::Circle;
    settings.radius = 120;
    // A star keeps its full size for the first 80% of its life and then shrinks to nothing, so it
    // does not vanish abruptly.
    settings.sizeOverLife = Curve({{0, 1}, {0.8f, 1}, {1, 0}});
    burst.Object().SetActive(false);
}

void ScreenLayerGameFastMatch::Configure(float fastMatchY) {
    if (SceneObject* banner = _sceneObjectFastMatch.Get())
        banner->GetComponent<RectTransform>()->SetAnchoredPosition({0, fastMatchY});
}

bool ScreenLayerGameFastMatch::_pShowing() const {
    return _sceneObjectFastMatch && _sceneObjectFastMatch->IsActiveSelf();
}

const std::string& ScreenLayerGameFastMatch::_pText() const {
    static const std::string none;
    return _txtFastMatch ? _txtFastMatch->Text() : none;
}

void ScreenLayerGameFastMatch::FastMatch(bool fast, bool consecutive, int count) {
    if (SceneObject* banner = _sceneObjectFastMatch.Get()) {
        banner->SetActive(true);
        if (ClipPlayer* anim = _animFastMatch.Get()) {
            // A match taken while the banner still stands starts the clip over, so the new text
            // gets its full 1.6 seconds.
            anim->Stop(true);
            anim->Play(kClip);
        }
    }
    if (ParticleSystem* burst = _sceneObjectConsectutiveMatch.Get()) burst->Object().SetActive(true);
    std::string f = ProjectLocalisationFacade::GetLocalisedText("ScreenGame.FastMatch");
    std::string c = Replace(ProjectLocalisationFacade::GetLocalisedText("ScreenGame.ConsecutiveMatch"), "{0}",
                            fmt::format("{}", count));
    std::string text;
    int burst = 0;
    // With a count of 4, a fast streak shows both texts on two lines and throws 20 stars, a streak
    // alone shows its own text and throws 12, and a fast match alone throws none. A call with
    // neither flag set is handled as a streak.
    if (fast && consecutive) {
        text = f + "\n<size=80%>" + c;
        burst = 5 * count;
    } else if (fast) {
        text = f;
    } else {
        text = c;
        burst = 3 * count;
    }
    if (ParticleSystem* stars = _sceneObjectConsectutiveMatch.Get(); stars && burst > 0) {
        // Kept in the member as well, because `_pBurstCount` reads it; a fast match without a
        // streak leaves the earlier value standing.
        _emissionBurst = {.time = 0, .count = burst};
        stars->Settings().bursts = {_emissionBurst};
        stars->Play();
    }
    for (Label* label : {_txtFastMatch.Get(), _txtFastMatch2.Get()})
        if (label) label->SetText(text);
    Tweens::DelayedCall(0.4, [] { RoundAudio::PlayOneShot("GAME_BONUS_SCORE"); }).SetTarget(*this);
}

void ScreenLayerGameFastMatch::OnShowScreen() {
    ScreenBaseProject<ScreenLayerGameFastMatch>::OnShowScreen();
    if (SceneObject* banner = _sceneObjectFastMatch.Get()) banner->SetActive(false);
    if (ParticleSystem* burst = _sceneObjectConsectutiveMatch.Get()) burst->Object().SetActive(false);
}

void ScreenLayerGameFastMatch::OnUpdate() {
    ScreenBaseProject<ScreenLayerGameFastMatch>::OnUpdate();
    UpdateFastMatch();
}

void ScreenLayerGameFastMatch::UpdateFastMatch() {
    SceneObject* banner = _sceneObjectFastMatch.Get();
    ClipPlayer* anim = _animFastMatch.Get();
    if (banner && banner->IsActiveSelf() && anim && !anim->IsPlaying()) banner->SetActive(false);
}
