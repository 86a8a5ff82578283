/*
 * Announces a newly opened chapter with a portal of its own, a timed entrance and two ways out.
 * Configure must come before the popup is shown, as it makes the portal copy and sets the texts
 * that OnShowScreen then animates. The copy lives until the next Configure with a chapter or the
 * end of the exit, whichever comes first, while the hidden template stays for reuse. Going to the
 * chapter hands over to the cloud transition, which opens the chapter select; keeping on playing
 * just closes the popup.
 */
#include "flow/chapter_popups/screen_popup_new_chapter.h"

#include "content/config/chapter.h"
#include "core/text/placeholders.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/tweens.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/screens/screen_facade.h"

void ScreenPopupNewChapter::Configure(const Chapter* chapter) {
    // The template is hidden even when there is no chapter, since it serves as a source for copies
    // and is not meant to be seen.
    if (_portalTemplate) _portalTemplate->Object().SetActive(false);
    _newChapter = chapter;
    if (!chapter) return;
    // A copy of the portal beside the hidden one, given the chapter, with its circling symbols.
    if (ChapterSelectScreenPortal* old = _portal.Get()) old->Object().Destroy();
    _portal.Reset();
    // This points into the copy just destroyed, and OnShowScreen animates whatever it finds here,
    // so it must be cleared even if no new copy gets made.
    _rectTransOrbitingSymbols = nullptr;
    if (_portalTemplate && !chapter->_pPortalVisual().empty())
        if (SceneObject* copy = Templates::Clone(_portalTemplate->Object(), _portalTemplate->Object().Parent())) {
            copy->SetLocalScale(_portalTemplate->Object().LocalScale());
            if (auto* portal = copy->GetComponent<ChapterSelectScreenPortal>()) {
                // The copy gets its chapter before its symbols are looked up and before it is
                // switched on, so it does not appear without its content.
                portal->SetChapter(chapter);
                _portal = portal;
                _rectTransOrbitingSymbols = portal->_pRectTransOrbitingSymbols();
            }
            copy->SetActive(true);
        }
    const std::string name = chapter->_pName();
    if (_txtBtnGoToChapter)
        _txtBtnGoToChapter->SetText(Replace(Text("ScreenPopupNewChapter.Go"), "{NEWCHAPTER}", name));
    std::string description = Replace(Text("ScreenPopupNewChapter.Description"), "{NEWCHAPTER}", name);
    if (const Chapter* current = ScreenMap::_pChapter())
        description = Replace(description, "{CHAPTER}", current->_pName());
    if (_txtDescription) _txtDescription->SetText(description);
    if (_txtChapterName) _txtChapterName->SetText(name);
}

std::string ScreenPopupNewChapter::DescriptionText() const {
    return _txtDescription ? _txtDescription->Text() : std::string();
}

void ScreenPopupNewChapter::OnShowScreen() {
    ScreenBaseProject<ScreenPopupNewChapter>::OnShowScreen();
    PlaySFX("GUI_FULLSCREEN_POPUP_APPEAR");
    // The sound is due half a second later, when the popup may be closed or gone, so the callback
    // holds a Ref and checks again before playing.
    Ref<ScreenPopupNewChapter> self(this);
    Tweens::DelayedCall(0.5, [self] {
        if (ScreenPopupNewChapter* popup = self.Get(); popup && popup->_pIsShowing())
            popup->PlaySFX("GUI_UNLOCK_PORTAL");
    });
    // Each part below is put in its starting state at once and only its tween is delayed,
    // otherwise it would stand finished on screen and then jump back. The portal moves from 0.5 to
    // 1.5 seconds, its symbols until 2.5, the name from 1 to 1.5 and the buttons from 1.5 to 2.
    if (_canvasGroupPortal) {
        _canvasGroupPortal->SetAlpha(0);
        Tweens::Fade(*_canvasGroupPortal, 1, 1).SetDelay(0.5);
    }
    if (_rectTransPortal) {
        _rectTransPortal->Object().SetLocalScale(3.0f);
        Tweens::Scale(_rectTransPortal->Object(), 1, 1).SetDelay(0.5).SetEase(Ease::OutCubic);
    }
    if (_rectTransOrbitingSymbols) {
        _rectTransOrbitingSymbols->Object().SetLocalScale(2.5f);
        Tweens::Scale(_rectTransOrbitingSymbols->Object(), 1, 2).SetDelay(0.5).SetEase(Ease::OutCubic);
    }
    if (_canvasGroupChapterName) {
        _canvasGroupChapterName->SetAlpha(0);
        Tweens::Fade(*_canvasGroupChapterName, 1, 0.5).SetDelay(1);
    }
    if (_rectTransChapterName) {
        RectTransform* rect = _rectTransChapterName;
        // The name starts 2000 units to the right and slides to x = 0. The height is read again at
        // each step, so the tween changes only x.
        rect->SetAnchoredPosition({2000, rect->AnchoredPosition().y});
        Tweens::To([rect] { return rect->AnchoredPosition().x; },
                   [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }, 0, 0.5)
            .SetDelay(1)
            .SetTarget(rect->Object());
    }
    if (_txtDescription) {
        _txtDescription->SetAlpha(0);
        Tweens::Fade(*_txtDescription, 1, 0.5).SetDelay(0.5);
    }
    if (_rectTransButtons) {
        RectTransform* rect = _rectTransButtons;
        // The end point is taken from where the buttons stand now, so it has to be read before
        // they are moved: a rest height of -700 means a start at -1700 and a return to -700. This
        // counts on the buttons being at rest when the popup is shown.
        const float restY = rect->AnchoredPosition().y;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, restY - 1000});
        Tweens::To([rect] { return rect->AnchoredPosition().y; },
                   [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, restY, 0.5)
            .SetDelay(1.5)
            .SetEase(Ease::InCubic)
            .SetTarget(rect->Object());
    }
}

void ScreenPopupNewChapter::OnUpdate() {
    ScreenBaseProject<ScreenPopupNewChapter>::OnUpdate();
    // Keys count only while the popup is fully up, so a press during the exit does not ask it to
    // close a second time.
    if (!_pIsShowing() || _pIsPopupExiting()) return;
    // The keyboard's Q closes it, as a shortcut past the announcement.
    for (const std::string& key : Input::KeysPressed())
        if (key == "Q") ClosePopup();
}

void ScreenPopupNewChapter::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupNewChapter>::OnScreenExitComplete();
    // Only the copy is destroyed. Its symbols go with it, so both the Ref and the raw pointer are
    // cleared before the popup can be shown again.
    if (ChapterSelectScreenPortal* portal = _portal.Get()) portal->Object().Destroy();
    _portal.Reset();
    _rectTransOrbitingSymbols = nullptr;
}

void ScreenPopupNewChapter::OnBtnGoToChapter() {
    if (!IsPopupInteractable() || !_newChapter) return;
    // The chapter is set ahead of the transition, so the chapter select already knows its target
    // when the callback shows it.
    if (ScreenChapterSelect* select = ScreenChapterSelect::_pInstance()) select->SetForcedChapter(_newChapter->_pID());
    auto* clouds = ScreenPopupTransitionClouds::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    // Without the clouds or the facade the press opens nothing, and this popup stays as it is.
    if (!clouds || !facade) return;
    // The callback runs after this function has handed over, so it captures nothing and looks up
    // the facade and the chapter select afresh, doing nothing if either is gone by then.
    clouds->Configure(
        std::nullopt,
        [] {
            if (ScreenFacade* screens = ScreenFacade::Instance())
                if (ScreenChapterSelect* select = ScreenChapterSelect::_pInstance())
                    screens->ShowScreen(select, false, true);
        },
        true);
    facade->ShowPopupOverlay(clouds);
}

void ScreenPopupNewChapter::OnBtnKeepPlaying() {
    if (IsPopupInteractable()) ClosePopup();
}
