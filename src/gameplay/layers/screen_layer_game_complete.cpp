/*
 * Shows a banner with a given text at the end of a round and reports when it has gone.
 * StartComplete switches the banner on, plays its clip and raises `_completeActive`; OnUpdate
 * polls the clip and, once it has stopped, hides the banner and lowers the flag. BuildLayout has
 * to run first, since it makes the label and the clip player that the other methods look for and
 * skip when absent.
 */
#include "gameplay/layers/screen_layer_game_complete.h"

#include "gameplay/layers/layer_canvas.h"
#include "gameplay/round/round_audio.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/parts.h"

void ScreenLayerGameComplete::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = LayerCanvas::kBanners;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    Object().GetComponent<RectTransform>()->Stretch();
    theme::Node root(Object());
    theme::Node banner = root.Child("Complete");
    banner.Size(1300, 300).At(0, 120);
    theme::Slab(banner, theme::kTeal, {.radius = 80, .lip = 20});
    _txtComplete = &banner.Label("Text", "", theme::Title(120), {1200, 260});
    Clip clip{.name = "Complete", .length = 2.2f};
    // Over 2.2 seconds the banner grows past its size to 1.15, settles at 1 by 0.4, holds until
    // 1.9 and shrinks to nothing, so it is already invisible when UpdateComplete switches it off.
    clip.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0}, {0.25f, 1.15f}, {0.4f, 1}, {1.9f, 1}, {2.2f, 0}})});
    clip.tracks.push_back({"", ClipProperty::RotationZ, Curve({{0, -12}, {0.4f, 0}})});
    _animComplete = &banner.Object().AddComponent<ClipPlayer>();
    _animComplete->AddClip(clip);
    banner.Object().SetActive(false);
}

const std::string& ScreenLayerGameComplete::_pText() const {
    static const std::string none;
    return _txtComplete ? _txtComplete->Text() : none;
}

void ScreenLayerGameComplete::StartComplete(const std::string& stringComplete) {
    if (ClipPlayer* anim = _animComplete.Get()) {
        anim->Object().SetActive(true);
        anim->Stop(true);
        anim->Play("Complete");
        // Raised only where there is a clip player: UpdateComplete cannot lower the flag without
        // one, and anyone waiting on it would wait until the next OnShowScreen.
        _completeActive = true;
    }
    // The round hands over a text already looked up in the language (its result banner), not a key.
    if (Label* text = _txtComplete.Get()) text->SetText(stringComplete);
    Tweens::DelayedCall(0.5, [] { RoundAudio::PlayOneShot("GAME_WIN_FANFARE"); }).SetTarget(*this);
}

void ScreenLayerGameComplete::RotateComplete(bool rotate) {
    if (ClipPlayer* anim = _animComplete.Get()) anim->Object().SetLocalRotation(EulerDegrees(0, 0, rotate ? 180 : 0));
}

void ScreenLayerGameComplete::OnShowScreen() {
    ScreenBaseProject<ScreenLayerGameComplete>::OnShowScreen();
    if (ClipPlayer* anim = _animComplete.Get()) {
        anim->Stop(true);
        anim->Object().SetActive(false);
    }
    _completeActive = false;
    RotateComplete(false);
}

void ScreenLayerGameComplete::OnUpdate() {
    ScreenBaseProject<ScreenLayerGameComplete>::OnUpdate();
    UpdateComplete();
}

void ScreenLayerGameComplete::UpdateComplete() {
    ClipPlayer* anim = _animComplete.Get();
    if (!_completeActive || !anim || anim->IsPlaying()) return;
    anim->Object().SetActive(false);
    _completeActive = false;
}
