#pragma once
// A chapter's portal as the chapter select and the new-chapter popup show it: the chapter's portrait in its ring,
// a slow glow turning behind it, and the chapter's symbols circling it. A chapter that another chapter still locks
// shows its portrait faded under a lock, without the circling symbols.
//
//     auto& portal = ChapterSelectScreenPortal::Build(parentNode, 980);
//     portal.SetChapter(&chapter);
#include "content/config/game_enums.h"
#include "ui/carousels/snappable_scroll_rect.h"
#include "ui/theme/node.h"

#include <string>
#include <vector>

class CanvasGroup;
class Chapter;
class Picture;
class RectTransform;
struct ImageDefinition;

// One chapter's portal picture and the symbols that circle it.
class ChapterSelectScreenPortalVisual : public Component {
public:
    struct Symbol {
        eImageSet _imageSet = eImageSet::INVALID;
        std::string _imageId;
        const ImageDefinition* _pImageDefinition() const;
    };

    const std::vector<Symbol>& _pOrbitingSymbols() const { return _orbitingSymbols; }
    void SetPortraitVisibility(bool visible);
    void SetRenderPortraitInFront(bool renderInFront);
    bool _pIsPortraitInFront() const;

    // Set when the visual is made for its chapter.
    CanvasGroup* _portraitCanvasGroup = nullptr;
    std::vector<Symbol> _orbitingSymbols;

private:
    class Canvas* _portraitCanvas = nullptr;
};

// A symbol circling a portal, wobbling and pulsing as it goes.
class ChapterPortalButtonOrbitingSymbol : public Component {
public:
    static constexpr Vector2 RADIUS{400, 550};
    static constexpr float ORBIT_RPS = 0.018f;
    static constexpr float ROTATION_WOBBLE_FREQ = 0.2f;
    static constexpr float ROTATION_WOBBLE_MAG = 10;
    static constexpr float SCALE_PULSE_MAG = 0.065f;

    void Configure(const ChapterSelectScreenPortalVisual::Symbol& symbol, float normOrbitPhase);
    float _pAngle() const { return _angleRad; }

    // Set by the template.
    Picture* _outline = nullptr;
    Picture* _symbol = nullptr;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Apply();

    float _angleRad = 0;
    float _rotationWobblePhaseOffset = 0;
    float _scalePulsePhaseOffset = 0;
};

// A glow that turns slowly and pulses on a portal, behind it or over it.
class PortalButtonIdleFX : public Component {
public:
    bool _isBackground = false;
    Picture* _imgEffect = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Apply();

    float _timeOffset = 0;
    float _rotationSpeed = 10;
    float _pulseFreq = 0.25f;
    float _pulseAlphaMin = 0.25f;
    float _pulseAlphaMax = 1;
};

class ChapterSelectScreenPortal : public Focusable {
public:
    static constexpr const char* kTemplate = "ChapterSelectScreenPortal";
    static constexpr const char* kSymbolTemplate = "ChapterPortalButtonOrbitingSymbol";
    // The portal's own size; a portal shown larger or smaller is scaled.
    static constexpr float kSize = 1000;

    // A portal under `parent`, scaled to `size` units across, with its glow and its circling symbols' template.
    static ChapterSelectScreenPortal* Make(SceneObject& parent, float size);
    // Registers the portal's and its symbols' templates, once.
    static void RegisterTemplates();

    void SetChapter(const Chapter* chapter);
    void SetRenderPortraitInFront(bool renderInFront);
    const Chapter* _pChapter() const { return _chapter; }
    RectTransform* _pRectTransOrbitingSymbols() const { return _rectTransOrbitingSymbols; }
    ChapterSelectScreenPortalVisual* _pVisual() const { return _visual; }
    int OrbitingSymbolCount() const { return static_cast<int>(_symbolCopies.size()); }

    // Set by the layout.
    SceneObject* _lockedOverlay = nullptr;
    ChapterPortalButtonOrbitingSymbol* _orbitingSymbolTemplate = nullptr;
    RectTransform* _rectTransOrbitingSymbols = nullptr;
    SceneObject* _visualParent = nullptr;

    static void BuildTemplate(SceneObject& root);
    static void BuildSymbolTemplate(SceneObject& root);

protected:
    void OnEnable() override;

private:
    void ApplyLockState();

    const Chapter* _chapter = nullptr;
    ChapterSelectScreenPortalVisual* _visual = nullptr;
    std::vector<Ref<SceneObject>> _symbolCopies;
};
