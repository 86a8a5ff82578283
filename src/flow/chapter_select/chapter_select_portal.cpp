/*
 * Fills a portal with one chapter's picture and circling symbols, and keeps the symbols and the
 * glow moving. SetChapter clears what the previous chapter left, builds the new visual, clones the
 * symbol template for each sticker and ends in ApplyLockState, which OnEnable runs again. Symbols
 * and glows then drive themselves from OnUpdate: wobble, pulse and glow are read from unscaled
 * elapsed time, while the orbit angle adds up frame by frame.
 */
#include "flow/chapter_select/chapter_select_portal.h"

#include "content/config/card_set_types.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTau = 6.28318530718f;

// The portals' own numbers, so that their wobbles never move the game's shared sequence.
RandomGenerator& PortalRandom() {
    // The seed is fixed and symbols and glows draw from the one sequence, so their phases depend
    // on the order in which they are set up.
    static RandomGenerator random(0x7031u);
    return random;
}

}  // namespace

// --- The visual ---

const ImageDefinition* ChapterSelectScreenPortalVisual::Symbol::_pImageDefinition() const {
    return GameData::GetImageDefinition(_imageSet, _imageId);
}

void ChapterSelectScreenPortalVisual::SetPortraitVisibility(bool visible) {
    if (_portraitCanvasGroup) _portraitCanvasGroup->SetAlpha(visible ? 1.0f : 0.25f);
}

// The extra canvas is made only when the front is first asked for; after that, calls just switch
// its override on and off.
void ChapterSelectScreenPortalVisual::SetRenderPortraitInFront(bool renderInFront) {
    if (!_portraitCanvasGroup) return;
    if (!_portraitCanvas) {
        if (!renderInFront) return;
        // A canvas of its own, one above the screen's, draws the portrait over the screen's other parts.
        Canvas* above = _portraitCanvasGroup->Object().GetComponentInParent<Canvas>();
        _portraitCanvas = &_portraitCanvasGroup->Object().AddComponent<Canvas>();
        if (above) {
            _portraitCanvas->SetSortingLayer(above->SortingCanvas().SortingLayer());
            // The order is copied once: over a canvas at 20 the portrait sorts at 21, and a later
            // change to that canvas is not followed.
            _portraitCanvas->SetSortingOrder(above->SortingCanvas().SortingOrder() + 1);
        }
    }
    _portraitCanvas->SetOverrideSorting(renderInFront);
}

bool ChapterSelectScreenPortalVisual::_pIsPortraitInFront() const {
    return _portraitCanvas && _portraitCanvas->OverrideSorting();
}

// --- The circling symbols ---

void ChapterPortalButtonOrbitingSymbol::Configure(const ChapterSelectScreenPortalVisual::Symbol& symbol,
                                                  float normOrbitPhase) {
    // Without a definition for the symbol's id, both pictures stay as the template drew them.
    if (const ImageDefinition* definition = symbol._pImageDefinition()) {
        if (_outline) _outline->SetPicture(definition->_pSpriteButton());
        if (_symbol) _symbol->SetPicture(definition->_pSprite());
    }
    // The phase is a fraction of a turn. The second of four symbols gets 0.25, about 1.571
    // radians, which Apply places at (400, 0); phase 0 sits at (0, 550).
    _angleRad = normOrbitPhase * kTau;
    // Separate offsets keep the symbols from swinging in step, and a symbol's wobble from matching
    // its own pulse.
    _rotationWobblePhaseOffset = PortalRandom().Range(0.0f, 0.999f);
    _scalePulsePhaseOffset = PortalRandom().Range(0.0f, 0.999f);
    Apply();
}

void ChapterPortalButtonOrbitingSymbol::OnEnable() {
    Apply();
}

void ChapterPortalButtonOrbitingSymbol::OnUpdate() {
    Apply();
}

void ChapterPortalButtonOrbitingSymbol::Apply() {
    // The position is set before the angle advances, so the first Apply after Configure lands
    // exactly on the given phase.
    if (auto* rect = Object().GetComponent<RectTransform>())
        rect->SetAnchoredPosition({std::sin(_angleRad) * RADIUS.x, std::cos(_angleRad) * RADIUS.y});
    _angleRad += Time::Delta() * kTau * ORBIT_RPS;
    const auto time = static_cast<float>(Time::UnscaledElapsed());
    const float wobble = std::sin((time * ROTATION_WOBBLE_FREQ + _rotationWobblePhaseOffset) * kTau);
    Object().SetLocalRotation(EulerDegrees(0, 0, wobble * ROTATION_WOBBLE_MAG));
    // The pulse keeps the wobble's frequency.
    const float pulse = std::sin((time * ROTATION_WOBBLE_FREQ + _scalePulsePhaseOffset) * kTau);
    // The scale is overwritten on each call, between 0.935 and 1.065, so a size set on the
    // symbol's own object would be lost; the orbit's scale is the one to change.
    Object().SetLocalScale(1 + pulse * SCALE_PULSE_MAG);
}

// --- The glow ---

void PortalButtonIdleFX::OnCreate() {
    // The offset is added to the time itself, up to about 998, so it shifts both the turn and the
    // pulse.
    _timeOffset = PortalRandom().Range(0.0f, 0.999f) * 999;
    if (_isBackground) {
        Object().SetLocalScale(1.1f);
        _rotationSpeed = 8;
        _pulseFreq = 0.2f;
        _pulseAlphaMin = 0.125f;
        _pulseAlphaMax = 0.5f;
    } else {
        _rotationSpeed = 10;
        _pulseFreq = 0.25f;
        _pulseAlphaMin = 0.25f;
        _pulseAlphaMax = 1;
    }
}

void PortalButtonIdleFX::OnEnable() {
    Apply();
}

void PortalButtonIdleFX::OnUpdate() {
    Apply();
}

void PortalButtonIdleFX::Apply() {
    const float time = static_cast<float>(Time::UnscaledElapsed()) + _timeOffset;
    Object().SetLocalRotation(EulerDegrees(0, 0, -time * _rotationSpeed));
    if (!_imgEffect) return;
    // The sine's -1 to 1 becomes 0 to 1. For a background glow a wave of 0.5 gives alpha 0.125 +
    // 0.375 * 0.5 = 0.3125.
    const float wave = std::clamp(std::sin(time * _pulseFreq * kTau) * 0.5f + 0.5f, 0.0f, 1.0f);
    _imgEffect->SetColor(_imgEffect->GetColor().WithAlpha(_pulseAlphaMin + (_pulseAlphaMax - _pulseAlphaMin) * wave));
}

// --- The portal ---

void ChapterSelectScreenPortal::SetChapter(const Chapter* chapter) {
    // Only the pointer is kept, so the chapter must outlive its use here.
    _chapter = chapter;
    if (!_visualParent) return;
    // The chapter's visual, behind everything else of the portal.
    if (_visual) _visual->Object().Destroy();
    // Cleared before the early return below, so that no pointer to the destroyed visual remains
    // when the new chapter has no picture.
    _visual = nullptr;
    for (const Ref<SceneObject>& copy : _symbolCopies)
        if (SceneObject* symbol = copy.Get()) symbol->Destroy();
    _symbolCopies.clear();
    if (!chapter || chapter->_pPortalVisual().empty()) return;
    theme::Node holder(*_visualParent);
    auto visualNode = holder.Child("Visual").Fill();
    visualNode.Object().SetSiblingIndex(0);
    auto& picture = visualNode.Object().AddComponent<Picture>(chapter->_pPortalVisual());
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    auto& visual = visualNode.Object().AddComponent<ChapterSelectScreenPortalVisual>();
    visual._portraitCanvasGroup = &visualNode.Object().AddComponent<CanvasGroup>();
    for (const Level::Sticker& sticker : chapter->_pChapterPreviewStickersForPopup())
        visual._orbitingSymbols.push_back({sticker._imageSet, sticker._imageId});
    _visual = &visual;

    // One circling symbol for each of the visual's, spread evenly round the orbit.
    if (_rectTransOrbitingSymbols && _orbitingSymbolTemplate) {
        SceneObject& orbit = _rectTransOrbitingSymbols->Object();
        SceneObject& original = _orbitingSymbolTemplate->Object();
        // The template is active only while it is cloned; left on, it would appear as one symbol
        // too many.
        original.SetActive(true);
        const size_t count = visual._orbitingSymbols.size();
        for (size_t i = 0; i < count; ++i)
            if (SceneObject* copy = Templates::Clone(original, &orbit)) {
                _symbolCopies.emplace_back(copy);
                copy->SetActive(true);
                if (auto* symbol = copy->GetComponent<ChapterPortalButtonOrbitingSymbol>())
                    symbol->Configure(visual._orbitingSymbols[i], static_cast<float>(i) / static_cast<float>(count));
            }
        original.SetActive(false);
    }
    // This comes last because the new visual has to exist before it can be faded.
    ApplyLockState();
}

void ChapterSelectScreenPortal::SetRenderPortraitInFront(bool renderInFront) {
    if (_visual) _visual->SetRenderPortraitInFront(renderInFront);
}

void ChapterSelectScreenPortal::OnEnable() {
    Focusable::OnEnable();
    ApplyLockState();
    SetRenderPortraitInFront(false);
}

// The lock is read only when this runs, so a chapter unlocked while its portal is showing changes
// its look at the next SetChapter or OnEnable. No chapter counts as unlocked.
void ChapterSelectScreenPortal::ApplyLockState() {
    const bool locked = _chapter && _chapter->_pIsLockedByOtherChapter();
    if (_lockedOverlay) _lockedOverlay->SetActive(locked);
    if (_rectTransOrbitingSymbols) _rectTransOrbitingSymbols->Object().SetActive(!locked);
    if (_visual) _visual->SetPortraitVisibility(!locked);
}
