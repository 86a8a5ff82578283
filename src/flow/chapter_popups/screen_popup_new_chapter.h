#pragma once
// The announcement of a chapter that the level just won has opened: its portal grows out of the light, its name
// slides in, and the player either goes to the chapter select to enter it or keeps playing the map they are on.
//
//     popup->Configure(&nextChapter);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"

class CanvasGroup;
class Chapter;
class ChapterSelectScreenPortal;
class Label;
class Picture;
class RectTransform;

class ScreenPopupNewChapter : public ScreenBaseProject<ScreenPopupNewChapter> {
public:
    void Configure(const Chapter* chapter);
    void OnBtnGoToChapter();
    void OnBtnKeepPlaying();

    const Chapter* _pNewChapter() const { return _newChapter; }
    std::string DescriptionText() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnScreenExitComplete() override;

private:
    const Chapter* _newChapter = nullptr;

    // Set by the layout.
    // The chapter select's portal, kept hidden, and the copy of it made for the chapter shown.
    ChapterSelectScreenPortal* _portalTemplate = nullptr;
    Ref<ChapterSelectScreenPortal> _portal;
    CanvasGroup* _canvasGroupPortal = nullptr;
    CanvasGroup* _canvasGroupChapterName = nullptr;
    RectTransform* _rectTransPortal = nullptr;
    RectTransform* _rectTransChapterName = nullptr;
    RectTransform* _rectTransButtons = nullptr;
    RectTransform* _rectTransOrbitingSymbols = nullptr;
    Label* _txtBtnGoToChapter = nullptr;
    Label* _txtChapterName = nullptr;
    Label* _txtDescription = nullptr;
};
