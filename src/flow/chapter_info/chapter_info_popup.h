#pragma once
// What the five chapter-info popups share: a message about one chapter's goal, a bar of the player's progress
// towards it, and a button that takes the player where that goal is pursued (hidden when there is nowhere to go).
// Coming back from there opens the popup again.
//
//     auto* popup = ScreenPopupChapterMedal::_pInstance();
//     popup->SetChapter(&chapter);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"
#include "ui/theme/parts.h"

#include <optional>
#include <string>

class Chapter;
class Label;
class ProjectButton;
enum class eCallToActionArea : int;

class ChapterInfoPopup : public ScreenBaseProject<> {
public:
    virtual void SetChapter(const Chapter* chapter);
    virtual std::string GetMessage() const = 0;
    virtual void GetProgress(int& current, int& total) const = 0;
    virtual eCallToActionArea GetCtaArea() const = 0;

    void OnBtnClose();
    void OnBtnCallToAction();

    const Chapter* _pChapter() const { return _chapter; }
    std::string MessageText() const;
    std::string ProgressText() const;
    bool _pShowsCallToAction() const;

protected:
    // The popup's frame: title, an empty stage for the popup's own visual, the message, the progress and the
    // buttons. `idPrefix` names the buttons for the tutorial and the driver (`<prefix>_CLOSE`, `<prefix>_GO`).
    // The shared frame; its sand stage, `stageHeight` tall, is returned for the popup's own picture.
    theme::Node BuildInfoLayout(const std::string& titleKey, const std::string& idPrefix, float stageHeight = 600);
    // Shows this popup again over whatever shows.
    void ShowAgain();
    // The panel's height for a stage `stageHeight` tall, with the button or without it.
    static float PanelHeight(float stageHeight, bool withButton);

    const Chapter* _chapter = nullptr;
    float _stageHeight = 0;
    Label* _txtMessage = nullptr;
    Label* _txtCTA = nullptr;
    Label* _txtProgress = nullptr;
    std::optional<theme::ProgressBar> _progressBar;
    ProjectButton* _btnCTA = nullptr;
};

// The one registered popup of class T.
template <typename T>
class ScreenPopupChapterInfo_Base : public ChapterInfoPopup {
public:
    static T* _pInstance() {
        T* screen = Instance().Get();
        if (screen) screen->EnsureBuilt();
        return screen;
    }
    void OnRegisterScreen() override {
        ChapterInfoPopup::OnRegisterScreen();
        Instance() = dynamic_cast<T*>(this);
    }

protected:
    void BindInstance() override {
        ChapterInfoPopup::BindInstance();
        Instance() = dynamic_cast<T*>(this);
    }

private:
    static Ref<T>& Instance() {
        static Ref<T> instance;
        return instance;
    }
};
