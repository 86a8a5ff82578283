#pragma once
// The comic screen: plays one of the four comic strips. A fixed script pans across the comic's panels and zooms
// into them, brings the panel in focus to colour, fades in speech bubbles and sound words, plays sounds, and waits
// at each line of dialogue for the player's tap (or 6 seconds). A skip button leaves early; either way the player
// goes on to the story map through the card transition.
//
//     ScreenComicStrip::_pInstance()->ConfigureAndLoad(eComic::VARROW_POST, {});
//
// The template loads by address before the screen shows; a transition landing on the screen waits for it. A comic
// whose template cannot be loaded ends as if skipped.
#include "flow/comics/comic_data.h"
#include "platform/animation/ease.h"
#include "platform/scene/routine.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <string>
#include <vector>

class CanvasGroup;
class Picture;
class RectTransform;
class Voice;

class ScreenComicStrip : public ScreenBaseProject<ScreenComicStrip> {
public:
    static constexpr float SPEECH_WAIT_TIME = 6;
    static constexpr const char* BUBBLE_POP_SFX_STRING = "GAME_BUBBLEPOP";
    static constexpr const char* NULL_STRING = "";

    void ConfigureAndLoad(eComic comic, std::function<void()> onExit);
    void LoadComic();
    void OnBtnTap();
    void OnBtnSkip();

    // What the chapter select sets before it calls `LoadComic` itself.
    void _pComic(eComic comic) { _comic = comic; }
    void _pOnExit(std::function<void()> onExit) { _onExit = std::move(onExit); }
    eComic _pComic() const { return _comic; }
    bool _pIsClosed() const { return _closed; }
    bool _pIsTapShowing() const { return _tapShowing; }
    bool _pIsSkipShowing() const;
    bool _pIsPlaying() const { return _script.IsRunning(); }
    // The fade-in elements' alphas, for the driver and tests.
    float FadeInAlpha(size_t index) const;

    // --- What the scripts do ---
    void ColourPanel(int panel);
    // How far across a pan to `target` at `scale` must shift so that no panel in sight is cut off at one side.
    float WholePanelsShift(Vector2 target, float scale) const;
    void MoveToPanel(int panel, Vector2 offset, float time, float scale, Ease ease, float delay);
    void ShowFadeIn(int index, float time, float start, float end, const std::string& sfx);
    void ShowSound(int index, float time, const std::string& sfx);
    void ShakePanel(float time, float strength);
    void SetCloseActive(bool active);
    bool TappedOrExpiredTimer(float timer);
    void GoToMapScreen();
    void EndComic();

    void BuildLayout();

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    void OnUpdate() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

private:
    void InitialiseComic();
    void UpdateFade();
    void ClearComic();
    void OneShot(const std::string& id);
    void StartLoop(const std::string& id);
    void TweenLoopVolume(float volume, float time);
    void FadeMusicOut(float time);
    void SetRootPose();
    // The step's wait for a tap, tested once a frame.
    routine_detail::ConditionWait TapWait();
    // The scripts' common steps. A line of dialogue pops in with its sound.
    void Pop(int line);
    // The first page set at four times its size while the screen is black, then the fade lifts as it pans in
    // over `time` and takes its colour.
    Routine Opening(Vector2 offset, float time, float scale);
    // A line popped in, then the tap.
    Routine Say(int line);
    // A pan of a second, then a line and the tap.
    Routine PanAndSay(int panel, Vector2 offset, float scale, int line);
    // A panel coloured and swept across from the left, then a line and the tap.
    Routine Sweep(int panel, float toX, int line);
    // Unless the player closed the comic: the loop and music fade, the page pulls away and the map follows.
    Routine Closing(int panel, Vector2 offset);

    // The four scripts.
    Routine ComicStripIntro();
    Routine ComicStripPostVarrow();
    Routine ComicStripKelpmawPre();
    Routine ComicStripKelpmawPost();

    eComic _comic = eComic::INVALID;
    std::function<void()> _onExit;
    const AssetReference* _comicRef = nullptr;
    AssetHandle _comicLoad;
    bool _comicLoaded = false;
    bool _comicInitialised = false;
    std::string _loadedTemplate;
    Ref<SceneObject> _comicInstance;
    RectTransform* _rectTransComicRoot = nullptr;
    std::vector<RectTransform*> _rectTransPanels;
    std::vector<ComicPanel*> _comicPanels;
    std::vector<RectTransform*> _rectTransFadeIns;
    std::vector<RectTransform*> _rectTransSounds;
    float _fadeAlpha = 1;
    float _fadeAlphaDest = 1;
    bool _closed = false;
    bool _tapped = false;
    bool _tapShowing = false;
    float _tapTimer = 0;
    float _tapTimerInit = 1;
    Voice* _loopAudioSource = nullptr;
    RoutineHandle _script;
    // The root's pan and its shake, which add up to its anchored position.
    Vector2 _panPosition{0, 0};
    Vector2 _shakeOffset{0, 0};

    // Set by the layout.
    SceneObject* _transRoot = nullptr;
    Picture* _imgFade = nullptr;
    SceneObject* _tapPrompt = nullptr;
    SceneObject* _skipButton = nullptr;
    AssetReference _comicRefIntro, _comicRefVarrowPost, _comicRefKelpmawPre, _comicRefKelpmawPost;
};
