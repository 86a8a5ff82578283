#pragma once
// The star bar along the bottom of a story round, with a marker and a star at each of the level's three score
// thresholds, and the vertical bar of survival levels that fills with the pairs won. Both move towards their
// target at twice the distance a second, so every change takes half a second; a star lights and pops with its
// sound as the bar passes its threshold.
#include "ui/screens/screen_base_project.h"

#include <array>

class Picture;
struct RoundLevel;
namespace theme {
class ProgressBar;
}

class ScreenLayerGameProgressBars : public ScreenBaseProject<ScreenLayerGameProgressBars> {
public:
    ScreenLayerGameProgressBars();
    ~ScreenLayerGameProgressBars() override;

    void Configure(const RoundLevel* level, bool showStarProgress);
    void InitialiseStarProgress(const RoundLevel* level);
    void SetDesiredScore(float scoreDesired);
    void UpdateStarProgress(bool force);
    void SetDesiredSurvivalMatches(float matches);
    void UpdateSurvivalProgress(bool force);
    bool IsScoreAtDesiredValue() const;
    bool IsSurvivalMatchesDesiredValue() const { return _survivalMatches == _survivalMatchesDesired; }
    // Which threshold a match worth `score` points crosses (1 to 3), 0 for none.
    int GetNumStarTrails(bool isVertical, int score) const;
    // Canvas points: the end of a bar's filled part, and the third marker.
    Vector2 GetStarSliderScreenPosition(bool isVertical) const;
    Vector2 GetStarMarkerScreenPosition() const;
    void SetStars(int numStars);
    // Stands the star bar beside the player's portrait, below the name ribbon: along the middle of the window's
    // foot, or at its left edge (a landscape memory match keeps the middle for its grid). Kept until changed.
    void SetStarProgressAtLeft(bool atLeft);

    SceneObject* _pSliderStarProgressBar() const;
    const std::array<float, 3>& _pStarScores() const { return _starScores; }
    float _pFill() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    void SetStarReached(int index);
    void PlaceStarProgress();
    static float Sliver(float fill) { return fill > 0 && fill < 0.04f ? 0.04f : fill; }

    std::unique_ptr<theme::ProgressBar> _sliderStarProgressBar, _sliderStarProgressBarVertical;
    std::array<Ref<RectTransform>, 3> _rectTransStarMarkers;
    std::array<Ref<Picture>, 3> _imgStars;
    std::vector<Ref<Picture>> _imgStarsMatch;
    std::string _sprStarDark = "art/stars/dark";
    std::string _sprStarLarge = "art/stars/gold";
    std::string _sprStarLargeDark = "art/stars/dark";
    std::array<float, 3> _starScores{0, 0, 0};
    float _maxScore = 1;
    float _scoreDesired = 0, _scoreDelta = 0;
    float _survivalMatches = 0, _survivalMatchesDesired = 0, _survivalMatchesDelta = 0;
    bool _isInitialised = false;
    bool _starProgressAtLeft = false;
};
