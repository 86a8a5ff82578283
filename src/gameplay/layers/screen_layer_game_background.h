#pragma once
// The picture behind the table, sharp while the countdown runs and cross-faded to its blurred twin when play
// starts, tinted towards the level's colour over half a second. A story level stands in its chapter's landscape
// (its boss arena for a boss level); every timed level shares one background, and every survival level another;
// a season's boss round stands in the season's; games between players stand in the landscape of their deck.
#include "content/config/card_set_types.h"
#include "content/config/round_enums.h"
#include "ui/screens/screen_base_project.h"

#include <string>
#include <vector>

class CanvasGroup;
class Picture;
struct RoundLevel;

class ScreenLayerGameBackground : public ScreenBaseProject<ScreenLayerGameBackground> {
public:
    static constexpr float BG_BLUR_CROSSFADE_DURATION = 0.5f;

    // The pair of pictures that games between players use with one deck; either may be empty.
    struct MultiplayerBackground {
        eImageSet _imageSet = eImageSet::INVALID;
        std::string _assetRef, _assetRefBlurred;
    };

    void Configure(eGameMode gameMode, const RoundLevel* level, bool showBackgroundLayer);
    void SetBackgroundBlurred(bool blurred, bool crossfade);
    bool _pDoBackgroundFade() const { return _doBackgroundFade; }
    void _pDoBackgroundFade(bool fade) { _doBackgroundFade = fade; }
    float _pBlurredAlpha() const;
    // The pictures loaded into the sharp and the blurred image; empty for none.
    const std::string& _pLoadedBackground() const { return _loadedBackground; }
    const std::string& _pLoadedBackgroundBlurred() const { return _loadedBackgroundBlurred; }
    bool _pBlurredShown() const;

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnUpdate() override;
    void OnExitScreen() override;

private:
    void LoadBackground(eGameMode gameMode, const RoundLevel* level);
    void UnloadBackground();
    void UpdateBackgroundFade(float dt);

    Ref<Picture> _imgBackground, _imgBackgroundBlurred, _imgBackgroundLoadingPlaceholder;
    // Set by the layout.
    std::string _backgroundTimedAssetRef, _backgroundBlurredTimedAssetRef;
    std::string _backgroundSurvivalAssetRef, _backgroundBlurredSurvivalAssetRef;
    std::string _multiplayerBackgroundFallback, _multiplayerBackgroundFallbackBlurred;
    std::vector<MultiplayerBackground> _multiplayerBackgrounds;
    Ref<CanvasGroup> _cgBackground, _cgBackgroundBlurred;
    std::string _loadedBackground, _loadedBackgroundBlurred;
    Color _colorBG{1, 1, 1, 1};
    bool _doBackgroundFade = false;
    float _backgroundFade = 0;
};
