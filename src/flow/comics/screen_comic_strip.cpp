/*
 * Plays one comic at a time as a scripted pan over a page of panels, then leaves for the map
 * behind a transition. `ConfigureAndLoad` picks the comic and starts loading its template; once
 * the load has answered and the screen shows, `OnUpdate` builds the page, hides its bubbles and
 * sound words and starts the comic's script as a routine. The scripts move the page through the
 * helpers further down, which share the pan position, the shake offset and the lists of the page's
 * parts. Leaving goes through `OnBtnSkip`, which acts once per show. On exit `EndComic` has to
 * stop the script, the tweens and the loop while the parts still exist, before `ClearComic` drops
 * them.
 */
#include "flow/comics/screen_comic_strip.h"

#include "core/routines/routine_helper.h"
#include "flow/comics/comic_templates.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/tweens.h"
#include "platform/audio/voice.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/sound/sound_facade.h"
#include "ui/loading/asset_address_loader.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kLoopTweenId = "ComicLoopVolume";

// The shakes' own numbers, so that a comic never moves the game's shared sequence.
RandomGenerator& ShakeRandom() {
    // One generator serves all the shakes and is seeded with a constant, made at the first shake.
    static RandomGenerator random(0x51u);
    return random;
}

// Shakes a point about zero for `time`, `vibrations` times, each kick turned up to `randomness` degrees from the
// last and fading out to nothing; `apply` is given each offset.
Tween& Shake(float time, float strength, int vibrations, float randomness, std::function<void(Vector2)> apply) {
    struct State {
        int segment = -1;
        Vector2 from{0, 0}, to{0, 0};
        float angle = 0;
    };
    // Shared, because the tween keeps a copy of the lambda: the kick reached so far must outlive
    // this call and be the same for any further copy.
    auto state = std::make_shared<State>();
    state->angle = ShakeRandom().Range(0.0f, 360.0f);
    return Tweens::To([] { return 0.0f; },
                      [state, strength, vibrations, randomness, apply](float t) {
                          // The tween runs from 0 to 1, so this counts kicks: with 10 vibrations,
                          // t = 0.25 gives 2.5, halfway through the third. At t = 1 the count
                          // would be one too many, hence the `min` below.
                          const float position = t * static_cast<float>(vibrations);
                          const int segment = std::min(vibrations - 1, static_cast<int>(position));
                          if (segment != state->segment) {
                              state->segment = segment;
                              state->from = state->to;
                              // Half a turn, give or take `randomness`, throws each kick roughly
                              // across to the other side of zero.
                              state->angle += 180 + ShakeRandom().Range(-randomness, randomness);
                              // The reach falls in even steps: with strength 100 and 10 vibrations
                              // the kicks go out 90, 80, 70 and so on, and the last one has reach
                              // 0, so the point glides home.
                              const float fade = 1 - static_cast<float>(segment + 1) / static_cast<float>(vibrations);
                              const float radians = state->angle * 3.14159265f / 180;
                              state->to = Vector2(std::cos(radians), std::sin(radians)) * (strength * fade);
                          }
                          const float within = std::clamp(position - static_cast<float>(segment), 0.0f, 1.0f);
                          // The end is forced to exactly zero, so no rounding is left in the
                          // position of whatever was shaken.
                          apply(t >= 1 ? Vector2(0, 0) : state->from + (state->to - state->from) * within);
                      },
                      1.0f, std::max(0.0f, time))
        .From(0.0f)
        .SetEase(Ease::Linear);
}

// The sound word's pictures, its outline and its fill, which fill in together.
std::vector<Picture*> SoundFills(RectTransform& word) {
    return word.Object().GetComponentsInChildren<Picture>(true);
}

}  // namespace

void ScreenComicStrip::OnRegisterScreen() {
    ScreenBaseProject<ScreenComicStrip>::OnRegisterScreen();
    // The references below hold nothing but template names, so the templates are registered under
    // those names first. `Register` skips names that exist, so running it again adds nothing.
    ComicTemplates::Register();
    _comicRefIntro = AssetReference(EAssetReferenceKind::TEMPLATE, ComicTemplates::TemplateName(eComic::INTRO));
    _comicRefVarrowPost =
        AssetReference(EAssetReferenceKind::TEMPLATE, ComicTemplates::TemplateName(eComic::VARROW_POST));
    _comicRefKelpmawPre =
        AssetReference(EAssetReferenceKind::TEMPLATE, ComicTemplates::TemplateName(eComic::KELPMAW_PRE));
    _comicRefKelpmawPost =
        AssetReference(EAssetReferenceKind::TEMPLATE, ComicTemplates::TemplateName(eComic::KELPMAW_POST));
}

void ScreenComicStrip::ConfigureAndLoad(eComic comic, std::function<void()> onExit) {
    _comic = comic;
    _onExit = std::move(onExit);
    LoadComic();
}

void ScreenComicStrip::LoadComic() {
    if (!_transRoot) return;
    // The page built from the old template is destroyed before that template is unloaded.
    ClearComic();
    if (_comicRef) AssetAddressLoader::UnloadAddressedAsset(_comicRef);
    _comicRef = nullptr;
    _loadedTemplate.clear();
    _comicLoaded = false;
    _comicInitialised = false;
    switch (_comic) {
        case eComic::INTRO: _comicRef = &_comicRefIntro; break;
        case eComic::VARROW_POST: _comicRef = &_comicRefVarrowPost; break;
        case eComic::KELPMAW_PRE: _comicRef = &_comicRefKelpmawPre; break;
        case eComic::KELPMAW_POST: _comicRef = &_comicRefKelpmawPost; break;
        default: Log::Error("Unhandled comic ID: {}", EnumName(_comic));
    }
    // Without a template there is nothing to wait for: the comic starts, finds no panels and ends as skipped.
    if (!_comicRef) {
        _comicLoaded = true;
        return;
    }
    _pIsLoadingAddressedAsset(true);
    // The load may answer after the screen has gone, so the callback goes through a reference that
    // it can test instead of a bare `this`.
    Ref<ScreenComicStrip> self(this);
    _comicLoad = AssetAddressLoader::LoadAddressedAsset(
        _comicRef, AssetAddressLoader::DOnLoadedName([self](const std::string* name) {
            ScreenComicStrip* screen = self.Get();
            if (!screen) return;
            // A failed load arrives as a null name and is kept as an empty one. It still counts as
            // loaded, so that `InitialiseComic` runs and ends the comic instead of leaving the
            // player waiting.
            screen->_loadedTemplate = name ? *name : std::string();
            screen->_comicLoaded = true;
        }));
    // With no load under way no callback may ever come, so the wait is ended here.
    if (!_comicLoad) _comicLoaded = true;
}

void ScreenComicStrip::OnShowScreen() {
    ScreenBaseProject<ScreenComicStrip>::OnShowScreen();
    // A shake cut short by `EndComic` leaves its last offset behind, so both halves of the page's
    // position start again from zero.
    _panPosition = {0, 0};
    _shakeOffset = {0, 0};
    if (_rectTransComicRoot) _rectTransComicRoot->SetAnchoredPosition({0, 0});
    // The fade picture starts opaque, and as its goal is opaque too it stays so until
    // `_fadeAlphaDest` is lowered.
    _fadeAlpha = 1;
    _fadeAlphaDest = 1;
    if (_imgFade) _imgFade->SetColor(_imgFade->GetColor().WithAlpha(1));
    _loopAudioSource = nullptr;
    _closed = false;
    _tapped = false;
    _tapShowing = false;
    _tapTimer = 0;
    _tapTimerInit = 1;
    if (_tapPrompt) _tapPrompt->SetActive(false);
    if (_skipButton) _skipButton->SetActive(false);
    FadeMusicOut(0.5f);
    // The comic's music starts when the half-second fade of the old music is over. The call is
    // tied to this screen so that `EndComic` cancels it if the comic is left sooner.
    Tweens::DelayedCall(0.5, [] {
        if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_COMIC", 0, false);
    }).SetTarget(*this);
}

void ScreenComicStrip::OnUpdate() {
    ScreenBaseProject<ScreenComicStrip>::OnUpdate();
    if (!_pIsShowing()) return;
    // The load can finish before or after the screen shows. Testing both here, frame by frame,
    // starts the comic at whichever comes last.
    if (_comicLoaded && !_comicInitialised) InitialiseComic();
    UpdateFade();
}

void ScreenComicStrip::InitialiseComic() {
    // Set before anything can fail, so that a comic without a page is given up once and not tried
    // again every frame.
    _comicInitialised = true;
    SceneObject* instance =
        !_loadedTemplate.empty() && _transRoot ? Templates::Instantiate(_loadedTemplate, _transRoot) : nullptr;
    ComicData* data = instance ? instance->GetComponentInChildren<ComicData>(true) : nullptr;
    _pIsLoadingAddressedAsset(false);
    if (!data) {
        // Nothing to play: a comic that could not be loaded ends as though the player skipped it.
        if (instance) instance->Destroy();
        // Without a reference the unknown comic was already logged by `LoadComic`.
        if (_comicRef) Log::Error("ScreenComicStrip - the comic {} could not be loaded", EnumName(_comic));
        OnBtnSkip();
        return;
    }
    _comicInstance = instance;
    _rectTransComicRoot = data->_pRectTransRoot();
    _rectTransPanels = data->_pRectTransPanels();
    _comicPanels = data->_pComicPanels();
    _rectTransFadeIns = data->_pRectTransFadeIns();
    _rectTransSounds = data->_pRectTransSounds();
    // Each fade-in needs a group to carry its alpha, since `ShowFadeIn` does nothing for an
    // element without one.
    for (RectTransform* element : _rectTransFadeIns) {
        auto* group = element->Object().GetComponent<CanvasGroup>();
        if (!group) group = &element->Object().AddComponent<CanvasGroup>();
        group->SetAlpha(0);
    }
    for (RectTransform* word : _rectTransSounds)
        for (Picture* fill : SoundFills(*word)) fill->SetFillAmount(0);
    Routine script;
    switch (_comic) {
        case eComic::INTRO: script = ComicStripIntro(); break;
        case eComic::VARROW_POST: script = ComicStripPostVarrow(); break;
        case eComic::KELPMAW_PRE: script = ComicStripKelpmawPre(); break;
        case eComic::KELPMAW_POST: script = ComicStripKelpmawPost(); break;
        default: Log::Error("Unhandled comic ID: {}", EnumName(_comic)); return;
    }
    if (RoutineHelper* runner = RoutineHelper::_pInstance()) _script = runner->BeginRoutine(std::move(script));
}

void ScreenComicStrip::UpdateFade() {
    const float before = _fadeAlpha;
    // Half the range a second: from opaque to clear takes two seconds. The `min` and `max` stop
    // the last step from going past the goal.
    const float step = Time::Delta() * 0.5f;
    _fadeAlpha = _fadeAlpha < _fadeAlphaDest ? std::min(_fadeAlphaDest, _fadeAlpha + step)
                                             : std::max(_fadeAlphaDest, _fadeAlpha - step);
    if (_imgFade && _fadeAlpha != before) _imgFade->SetColor(_imgFade->GetColor().WithAlpha(_fadeAlpha));
}

void ScreenComicStrip::OnScreenExitComplete() {
    ScreenBaseProject<ScreenComicStrip>::OnScreenExitComplete();
    // The order matters: `EndComic` finds the tweens to kill through the lists that `ClearComic`
    // empties, and the template is unloaded only when no page made from it is left.
    EndComic();
    ClearComic();
    if (_comicRef) AssetAddressLoader::UnloadAddressedAsset(_comicRef);
    _comicRef = nullptr;
    _comicLoad.reset();
    _loadedTemplate.clear();
    _comicLoaded = false;
    _comicInitialised = false;
    _pIsLoadingAddressedAsset(false);
}

void ScreenComicStrip::ClearComic() {
    if (SceneObject* instance = _comicInstance.Get()) instance->Destroy();
    _comicInstance.Reset();
    // These all point into the page just destroyed, so they are dropped together with it.
    _rectTransComicRoot = nullptr;
    _rectTransPanels.clear();
    _comicPanels.clear();
    _rectTransFadeIns.clear();
    _rectTransSounds.clear();
}

void ScreenComicStrip::OnBtnTap() {
    // Only leaves a note for `TappedOrExpiredTimer`, which forgets any tap made before the prompt
    // came up.
    _tapped = true;
}

void ScreenComicStrip::OnBtnSkip() {
    // A second press, or a skip while the comic is already leaving, must not run `_onExit` or
    // raise the cover again.
    if (_closed) return;
    _closed = true;
    if (_tapPrompt) _tapPrompt->SetActive(false);
    FadeMusicOut(1);
    GoToMapScreen();
}

bool ScreenComicStrip::_pIsSkipShowing() const {
    return _skipButton && _skipButton->IsActiveSelf();
}

void ScreenComicStrip::OnDeviceBackButtonPressed(bool& isHandled) {
    // The back key never leaves a comic on its own; it skips only while the skip button shows.
    isHandled = true;
    if (_pIsShowing() && _pIsSkipShowing() && IsPopupInteractable()) OnBtnSkip();
}

void ScreenComicStrip::GoToMapScreen() {
    // Runs before the checks below, so the caller's exit step happens even when there is no cover
    // to show.
    if (_onExit) _onExit();
    ControllerGameFlow::_pHACK_ShowPopupsAfterBossComic(true);
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenMap::_pInstance());
    auto* cover = ScreenPopupTransition::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!cover || !facade) return;
    Ref<ScreenComicStrip> self(this);
    // The script, the tweens and the loop are not stopped here but in the cover's callback, so the
    // comic goes on moving until the cover calls back.
    cover->Configure(
        eGameFlowState::FRONTEND,
        [self] {
            if (ScreenComicStrip* screen = self.Get()) screen->EndComic();
        },
        true);
    facade->ShowPopupOverlay(cover);
}

void ScreenComicStrip::EndComic() {
    if (RoutineHelper* runner = RoutineHelper::_pInstance()) runner->EndRoutine(_script);
    // The volume tween writes straight to the voice, so it ends before the voice is stopped.
    Tweens::Kill(kLoopTweenId);
    if (_loopAudioSource)
        if (SoundFacade* sound = SoundFacade::_pInstance()) sound->StopLoopingAudioByAudioSource(_loopAudioSource);
    // Cleared because this method runs both from the cover's callback and at the screen's exit,
    // and the second run must not stop the voice again.
    _loopAudioSource = nullptr;
    if (_rectTransComicRoot) Tweens::Kill(*_rectTransComicRoot);
    // Takes the delayed start of the music and the shakes from `ShakePanel`, which have the screen
    // as their target.
    Tweens::Kill(*this);
    for (RectTransform* element : _rectTransFadeIns)
        if (auto* group = element->Object().GetComponent<CanvasGroup>()) Tweens::Kill(*group);
    for (RectTransform* word : _rectTransSounds) {
        Tweens::Kill(*word);
        for (Picture* fill : SoundFills(*word)) Tweens::Kill(*fill);
    }
}

float ScreenComicStrip::FadeInAlpha(size_t index) const {
    if (index >= _rectTransFadeIns.size()) return 0;
    const auto* group = _rectTransFadeIns[index]->Object().GetComponent<CanvasGroup>();
    return group ? group->Alpha() : 1;
}

// --- What the scripts do ---

void ScreenComicStrip::ColourPanel(int panel) {
    // An index that matches no panel, such as -1, greys them all.
    for (size_t i = 0; i < _comicPanels.size(); ++i)
        _comicPanels[i]->SetDestValue(static_cast<int>(i) == panel ? 0.0f : 1.0f);
}

void ScreenComicStrip::SetRootPose() {
    // Pan and shake are kept apart and added here, so that a shake during a pan neither stops it
    // nor is overwritten by it.
    if (_rectTransComicRoot) _rectTransComicRoot->SetAnchoredPosition(_panPosition + _shakeOffset);
}

float ScreenComicStrip::WholePanelsShift(Vector2 target, float scale) const {
    // The pans are written for a phone's width. On any window, each panel in sight, with the words and bubbles that
    // stand out past its edges, stays whole inside the window when it fits across and fills it from edge to edge
    // when it is wider, so that no pan comes to rest on a panel cut off at one side: the smallest shift across that
    // does so for all of them, or none when none can. A panel of which only a strip shows at the top or the foot
    // does not count.
    if (!UiSystem::Exists()) return 0;
    const Rect window = UiSystem::Current().Frame().visible;
    // The range of shifts that suits every panel counted so far. It starts as good as unbounded,
    // so with no panel counted the answer is 0.
    float low = -1e9f, high = 1e9f;
    for (const RectTransform* panel : _rectTransPanels) {
        const Vector2 size = panel->SizeDelta() * scale;
        const Vector2 centre = target + panel->AnchoredPosition() * scale;
        // The height of the panel inside the window, negative when it lies wholly above or below.
        // Under a quarter of the window's height it is left out.
        const float seen =
            std::min(centre.y + size.y / 2, window.height / 2) - std::max(centre.y - size.y / 2, -window.height / 2);
        if (seen < window.height / 4) continue;
        float left = -size.x / 2, right = size.x / 2;
        const SceneObject& object = panel->Object();
        for (size_t i = 0; i < object.ChildCount(); ++i)
            if (const auto* part = object.Child(i).GetComponent<RectTransform>()) {
                // Only the panel's direct children widen its span. Their positions are in the
                // panel's units, so they are scaled like the panel itself.
                const float at = object.Child(i).LocalPosition().x;
                left = std::min(left, (at + part->LocalRect().Min().x) * scale);
                right = std::max(right, (at + part->LocalRect().Max().x) * scale);
            }
        // The shifts that lay the left edge on the window's left and the right edge on its right.
        // In a window 1000 wide, a panel 600 wide centred at 300 gives -500 and -100, and any
        // shift between them keeps it whole. For a panel wider than the window the two swap order,
        // hence the `min` and `max` below.
        const float alignLeft = -window.width / 2 - left - centre.x;
        const float alignRight = window.width / 2 - right - centre.x;
        low = std::max(low, std::min(alignLeft, alignRight));
        high = std::min(high, std::max(alignLeft, alignRight));
    }
    // Takes the shift nearest to none: the range -500 to -100 gives -100, which brings the panel's
    // right edge from 600 to the window's edge at 500. If the panels' demands have no shift in
    // common, the pan stays as written.
    return low <= high ? std::clamp(0.0f, low, high) : 0;
}

void ScreenComicStrip::MoveToPanel(int panel, Vector2 offset, float time, float scale, Ease ease, float delay) {
    if (panel < 0 || panel >= static_cast<int>(_rectTransPanels.size()) || !_rectTransComicRoot) return;
    // The root scales about its own origin, so a point p of the page shows at p times the scale,
    // and the root moves by the opposite of that to centre it. Panel 1 rests at y = -2580, so at
    // scale 0.5 the root goes to y = 1290. `offset` is in page units, before scaling.
    Vector2 target = (_rectTransPanels[static_cast<size_t>(panel)]->AnchoredPosition() + offset) * -scale;
    target.x += WholePanelsShift(target, scale);
    RectTransform& root = *_rectTransComicRoot;
    // Stops the pan and zoom before this one, which would go on writing the same values. A panel
    // shake has the screen as its target and carries on.
    Tweens::Kill(root);
    if (time <= 0) {
        _panPosition = target;
        SetRootPose();
        root.Object().SetLocalScale(scale);
    } else {
        // Tweens the stored pan and not the root's position, which also holds the shake. The zoom
        // below has the same time, ease and delay, so both land together.
        Tweens::To([this] { return _panPosition; },
                   [this](Vector2 position) {
                       _panPosition = position;
                       SetRootPose();
                   },
                   target, time)
            .SetEase(ease)
            .SetDelay(delay)
            .SetTarget(root);
        Tweens::Scale(root.Object(), scale, time).SetEase(ease).SetDelay(delay).SetTarget(root);
    }
    // Sounds at once, even when the move itself is delayed; a jump with no time counts as short.
    OneShot(time <= 1 ? "COMIC_PANEL_PAN_SHORT" : "COMIC_PANEL_PAN_LONG");
}

void ScreenComicStrip::ShowFadeIn(int index, float time, float start, float end, const std::string& sfx) {
    if (index < 0 || index >= static_cast<int>(_rectTransFadeIns.size())) return;
    auto* group = _rectTransFadeIns[static_cast<size_t>(index)]->Object().GetComponent<CanvasGroup>();
    if (!group) return;
    // An earlier fade of this element would otherwise fight the new one over the alpha.
    Tweens::Kill(*group);
    group->SetAlpha(start);
    Tweens::Fade(*group, end, time);
    if (!sfx.empty()) OneShot(sfx);
}

void ScreenComicStrip::ShowSound(int index, float time, const std::string& sfx) {
    if (index < 0 || index >= static_cast<int>(_rectTransSounds.size())) return;
    RectTransform* word = _rectTransSounds[static_cast<size_t>(index)];
    for (Picture* fill : SoundFills(*word)) {
        Tweens::Kill(*fill);
        Ref<Picture> target(fill);
        // Fills on from the present amount. Should the picture be gone, the start reads as 1, the
        // goal itself, and nothing is written.
        Tweens::To([target] { return target ? target->Fill().amount : 1.0f; },
                   [target](float amount) {
                       if (target) target->SetFillAmount(amount);
                   },
                   1.0f, time)
            .SetTarget(*fill);
    }
    // Taken once, and every offset is added to it and not to the current position, so the word
    // cannot drift and ends where it stood.
    const Vector2 base = word->AnchoredPosition();
    Ref<RectTransform> target(word);
    Shake(time, 100, 10, 90, [target, base](Vector2 offset) {
        if (target) target->SetAnchoredPosition(base + offset);
    }).SetTarget(*word);
    if (!sfx.empty()) OneShot(sfx);
}

void ScreenComicStrip::ShakePanel(float time, float strength) {
    if (!_rectTransComicRoot) return;
    Shake(time, strength, 20, 90, [this](Vector2 offset) {
        _shakeOffset = offset;
        // The target is the screen and not the root, because `MoveToPanel` kills the root's tweens
        // and would cut the shake off.
        SetRootPose();
    }).SetTarget(*this);
}

void ScreenComicStrip::SetCloseActive(bool active) {
    if (_skipButton) _skipButton->SetActive(active);
}

bool ScreenComicStrip::TappedOrExpiredTimer(float timer) {
    const float delta = Time::Delta();
    // A script asks this again every frame until it answers true. First comes a lead-in of one
    // second without a prompt, during which `timer` is not read.
    if (_tapTimerInit > 0) {
        _tapTimerInit = std::max(0.0f, _tapTimerInit - delta);
        return false;
    }
    if (!_tapShowing) {
        if (_tapPrompt) _tapPrompt->SetActive(true);
        // Drops a tap left over from the lead-in, so that only one made while the prompt shows
        // moves the comic on. With a timer of 3, the wait ends 3 seconds after this point or at
        // the first tap.
        _tapped = false;
        _tapShowing = true;
        _tapTimer = timer;
        return false;
    }
    _tapTimer -= delta;
    if (_tapTimer > 0 && !_tapped) return false;
    if (_tapPrompt) _tapPrompt->SetActive(false);
    // Set back for the next wait, which begins again with its own lead-in.
    _tapShowing = false;
    _tapTimerInit = 1;
    return true;
}

// --- Sound ---

void ScreenComicStrip::OneShot(const std::string& id) {
    if (!id.empty()) SoundFacade::PlayOneShot(id);
}

void ScreenComicStrip::StartLoop(const std::string& id) {
    SoundFacade* sound = SoundFacade::_pInstance();
    _loopAudioSource = sound ? sound->PlayLoopingSFX(id) : nullptr;
    // The loop starts silent and is brought up by `TweenLoopVolume`.
    if (_loopAudioSource) _loopAudioSource->SetVolume(0);
}

void ScreenComicStrip::TweenLoopVolume(float volume, float time) {
    Voice* voice = _loopAudioSource;
    if (!voice) return;
    // Fades of the loop share one id, so a new one replaces the fade still running and starts from
    // the volume it had reached.
    Tweens::Kill(kLoopTweenId);
    Tweens::To([voice] { return voice->Volume(); }, [voice](float value) { voice->SetVolume(value); }, volume, time)
        .SetId(kLoopTweenId)
        .SetTarget(*this);
}

void ScreenComicStrip::FadeMusicOut(float time) {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->FadeMusicOut(time);
}
