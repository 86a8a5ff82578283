#pragma once
// The picture behind the table: the chapter's landscape, sharp while the countdown runs and cross-faded to its
// blurred twin when play starts, tinted towards the level's colour over half a second.
#include "gameplay/round/round_enums.h"
#include "ui/screens/screen_base_project.h"

class CanvasGroup;
class Picture;
struct RoundLevel;

class ScreenLayerGameBackground : public ScreenBaseProject<ScreenLayerGameBackground> {
public:
    static constexpr float BG_BLUR_CROSSFADE_DURATION = 0.5f;

    void Configure(eGameMode gameMode, const RoundLevel* level, bool showBackgroundLayer);
    void SetBackgroundBlurred(bool blurred, bool crossfade);
    bool _pDoBackgroundFade() const { return _doBackgroundFade; }
    void _pDoBackgroundFade(bool fade) { _doBackgroundFade = fade; }
    float _pBlurredAlpha() const;

    void BuildLayout();

protected:
    void OnUpdate() override;
    void OnExitScreen() override;

private:
    void LoadBackground(eGameMode gameMode, const RoundLevel* level);
    void UnloadBackground();
    void UpdateBackgroundFade(float dt);

    Ref<Picture> _imgBackground, _imgBackgroundBlurred;
    Ref<CanvasGroup> _cgBackground, _cgBackgroundBlurred;
    std::string _loadedBackground, _loadedBackgroundBlurred;
    Color _colorBG{1, 1, 1, 1};
    bool _doBackgroundFade = false;
    float _backgroundFade = 0;
};
