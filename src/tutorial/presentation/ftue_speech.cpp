#include "tutorial/presentation/ftue_speech.h"
#include "tutorial/presentation/ftue_own_size.h"

#include "content/config/game_data.h"
#include "platform/animation/clip.h"
#include "platform/graphics/fonts.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "tutorial/presentation/ftue_text.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"
#include "ui/theme/parts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kIn = "FtueSpeech_In";
constexpr const char* kOut = "FtueSpeech_Out";

}  // namespace

FtueSpeech* FtueSpeech::Show(SceneObject* trans, Vector2 offset, const std::string& text, float fontSize, float width,
                             bool flipX, bool flipY) {
    if (!trans) return nullptr;
    const std::string* configured = GameData::_pFtueSpeech();
    std::string name = configured && !configured->empty() ? *configured : kTemplate;
    if (!Templates::Exists(name)) return nullptr;
    SceneObject* clone = Templates::Instantiate(name, trans);
    if (!clone) return nullptr;
    FtueSpeech* bubble = clone->GetComponent<FtueSpeech>();
    if (!bubble) return nullptr;
    FtueOwnSize::Keep(*clone, *trans);
    SoundFacade::PlayOneShot("GUI_FTUE_SPEECH_BUBBLE");
    bubble->_pOffset(offset);
    bubble->SetText(FtueText::Fill(text));
    bubble->SetFontSize(fontSize);
    bubble->SetWidth(width);
    bubble->SetOrientation(flipX, flipY);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->SetToPopupLayerAndBringToFront(clone);
    return bubble;
}

void FtueSpeech::_pOffset(Vector2 offset) {
    if (_rectTransPosition) _rectTransPosition->SetAnchoredPosition(offset);
}

void FtueSpeech::SetText(const std::string& text) {
    _text = text;
    if (_txtSpeech) _txtSpeech->SetText(_text);
    FitHeight();
}

void FtueSpeech::AppendText(const std::string& str) {
    SetText(_text + "\n\n" + ProjectLocalisationFacade::GetLocalisedText(str));
}

void FtueSpeech::SetFontSize(float size) {
    if (_txtSpeech) _txtSpeech->SetFontSize(size);
    FitHeight();
}

void FtueSpeech::SetWidth(float width) {
    if (!_rectTransSpeechBubble) return;
    Vector2 size = _rectTransSpeechBubble->SizeDelta();
    _rectTransSpeechBubble->SetSizeDelta({width, size.y});
    FitHeight();
}

void FtueSpeech::FitHeight() {
    // The bubble is never shorter than its template, and grows to hold a longer text (a paragraph appended by a
    // second lesson, say), which would otherwise run out of its foot.
    if (!_rectTransSpeechBubble || !_txtSpeech || !UiSystem::Exists()) return;
    const Vector2 size = _rectTransSpeechBubble->SizeDelta();
    const float text =
        UiSystem::Current().FontSet().Measure(_txtSpeech->Text(), _txtSpeech->Style(), size.x - 2 * kTextInsetX).y;
    _rectTransSpeechBubble->SetSizeDelta({size.x, std::max(kBubbleHeight, text + 2 * kTextInsetY)});
}

void FtueSpeech::SetOrientation(bool flipX, bool flipY) {
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    for (RectTransform* rect : {_rectTransSpeechBubble.Get(), _rectTransTxtSpeech.Get()}) {
        if (!rect) continue;
        Vector3 scale = rect->Object().LocalScale();
        rect->Object().SetLocalScale(Vector3(sx, sy, scale.z));
    }
}

void FtueSpeech::OnEnable() {
    _active = true;
    if (_anim) _anim->Play(kIn);
}

void FtueSpeech::Dismiss() {
    _active = false;
    if (_anim) _anim->Play(kOut);
}

void FtueSpeech::OnUpdate() {
    if (_done || _active) return;
    if (!_anim || !_anim->IsPlaying(kOut)) {
        _done = true;
        Object().Destroy();
    }
}

void FtueSpeech::OnLateUpdate() {
    if (!_active) return;
    KeepInsideTheWindow();
    PlaceTail();
}

void FtueSpeech::TailToward(RectTransform* target, Vector2 at) {
    _tailTarget = target;
    _tailAt = at;
    PlaceTail();
}

void FtueSpeech::PlaceTail() {
    // Worked out in the bubble's own units, where a flipped bubble is already turned: the tail stands out of the
    // edge the target lies beyond, as near the target along it as the rounded corners let it.
    RectTransform* bubble = _rectTransSpeechBubble.Get();
    RectTransform* tail = _rectTransTail.Get();
    RectTransform* target = _tailTarget.Get();
    if (!bubble || !tail || !target) return;
    const Rect shown = target->WorldBounds();
    const Vector2 point = bubble->WorldToLocal({shown.x + _tailAt.x * shown.width, shown.y + _tailAt.y * shown.height});
    const Rect face = bubble->LocalRect();
    const Vector2 centre{face.x + face.width / 2, face.y + face.height / 2};
    const float dx = point.x - std::clamp(point.x, face.x, face.x + face.width);
    const float dy = point.y - std::clamp(point.y, face.y, face.y + face.height);
    if (dx == 0 && dy == 0) return;
    auto along = [](float at, float low, float size) {
        if (size <= 2 * kTailFromCorner) return low + size / 2;
        return std::clamp(at, low + kTailFromCorner, low + size - kTailFromCorner);
    };
    // The tail is a square turned on its corner, centred this far inside the edge, so that its point shows.
    const float inside = kTailSize * std::sqrt(0.5f) - kTailOut;
    Vector2 at;
    if (std::abs(dy) >= std::abs(dx))
        at = {along(point.x, face.x, face.width), dy < 0 ? face.y + inside : face.y + face.height - inside};
    else
        at = {dx < 0 ? face.x + inside : face.x + face.width - inside, along(point.y, face.y, face.height)};
    tail->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    tail->SetPivot({0.5f, 0.5f});
    tail->SetAnchoredPosition(at - centre);
}

void FtueSpeech::KeepInsideTheWindow() {
    // A bubble placed beside something near the window's edge would be cut off there: it is moved back inside,
    // with a margin, by as much as it stands out. The bubble springs in from its anchor, so its size at rest is
    // worked out from its size now and the spring's scale.
    RectTransform* bubble = _rectTransSpeechBubble.Get();
    RectTransform* position = _rectTransPosition.Get();
    if (!bubble || !position || !UiSystem::Exists()) return;
    const float spring = position->Object().LocalScale().x;
    const Rect now = bubble->WorldBounds();
    if (spring < 0.05f || bubble->SizeDelta().x <= 0 || now.width <= 0) return;
    const Vector3 pivot = position->Object().Position();
    const Rect rest{pivot.x + (now.x - pivot.x) / spring, pivot.y + (now.y - pivot.y) / spring, now.width / spring,
                    now.height / spring};
    const Rect& window = UiSystem::Current().Frame().visible;
    auto shift = [](float low, float size, float from, float to) {
        if (size > to - from) return (from + to) / 2 - (low + size / 2);
        if (low < from) return from - low;
        if (low + size > to) return to - (low + size);
        return 0.0f;
    };
    // The face's outline stands outside the bubble's own rectangle.
    constexpr float kMargin = kWindowMargin + theme::kOutline;
    const Vector2 move{shift(rest.x, rest.width, window.x + kMargin, window.x + window.width - kMargin),
                       shift(rest.y, rest.height, window.y + kMargin, window.y + window.height - kMargin)};
    if (std::abs(move.x) < 0.5f && std::abs(move.y) < 0.5f) return;
    // World units to the bubble's own units at rest.
    const float perUnit = now.width / spring / bubble->SizeDelta().x;
    bubble->SetAnchoredPosition(bubble->AnchoredPosition() + move / perUnit);
}

void FtueSpeech::OnDisable() {
    if (!_done) Object().Destroy();
}

void FtueSpeech::BuildTemplate(SceneObject& root) {
    root.AddComponent<RectTransform>();
    theme::Node node(root);
    auto position = node.Child("Position").Size(0, 0);
    auto bubble = position.Child("Bubble").Size(900, kBubbleHeight);
    // The tail sits behind the face, so that only its point shows; flipping the bubble turns it too.
    auto tail = bubble.Child("Tail").Pin({0.5f, 0}, {0, -38}).Size(kTailSize, kTailSize);
    tail.Object().SetLocalRotation(EulerDegrees(0, 0, 45));
    theme::Slab(tail, theme::kCream, {.radius = 14, .lip = 0, .gloss = false, .shadow = false});
    auto face = bubble.Child("Face");
    face.Fill();
    theme::Slab(face, theme::kCream, {.radius = 60, .lip = 14});
    auto textNode = bubble.Child("Text");
    textNode.Fill(kTextInsetX, kTextInsetY, kTextInsetX, kTextInsetY);
    auto& label = textNode.Object().AddComponent<Label>("", theme::Body(56, TextAlign::Center));

    Clip in{.name = kIn, .length = 0.3f};
    in.tracks.push_back({"Position", ClipProperty::Scale, Curve({{0, 0}, {0.2f, 1.08f}, {0.3f, 1}})});
    Clip out{.name = kOut, .length = 0.2f};
    out.tracks.push_back({"Position", ClipProperty::Scale, Curve({{0, 1}, {0.2f, 0}})});
    auto& player = root.AddComponent<ClipPlayer>();
    player.AddClip(in);
    player.AddClip(out);

    auto& speech = root.AddComponent<FtueSpeech>();
    speech._anim = &player;
    speech._rectTransPosition = &position.Rect();
    speech._rectTransSpeechBubble = &bubble.Rect();
    speech._rectTransTxtSpeech = &textNode.Rect();
    speech._rectTransTail = &tail.Rect();
    speech._txtSpeech = &label;
}
