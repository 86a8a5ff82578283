#pragma once
// The scenery of a survival level: a tall tree that the player climbs one step per won card, with the level's
// reward chest at the top. The tree is sized to the level's matches, grows branches on alternate sides, zooms its
// layers into place when the round begins, scrolls them by parallax each time the top card moves down, and with
// the winning match brings the chest down into the top card's place, to open at the end of the round.
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class ClipPlayer;
class Level;
class Picture;
class RectTransform;
class SceneObject;
struct RoundLevel;

// One branch: foliage and a decoration drawn at random, and a beehive that hangs nearly upright.
class SurvivalTreeBranch : public Component {
public:
    static constexpr const char* ANIM_BEEHIVE = "SurvivalTreeBeeshive";

    std::vector<Ref<SceneObject>> _foliage;
    std::vector<Ref<SceneObject>> _decorations;
    Ref<RectTransform> _rectTransBeehive;
    Ref<ClipPlayer> _animBeehive;

    void Initialise(float angle);
};

// The chest the climb leads to, closed or already open.
class SurvivalChest : public Component {
public:
    Ref<Picture> _imgChestClosed, _imgChestOpen;

    void Configure(bool open, const RoundLevel* level);
    void OpenChest();
};

class SurvivalTree : public Component {
public:
    static constexpr const char* kTemplate = "SurvivalTree";

    // --- Set by the template ---
    Ref<SceneObject> _templates;
    Ref<RectTransform> _rectTransSurvivalTree, _rectTransSurvivalTreeBehind, _rectTransSurvivalMid,
        _rectTransSurvivalHorizon, _rectTransSurvivalFar;
    std::string _sceneObjectSurvivalChest;  // the chest's template
    Ref<Picture> _imgSurvivalTree;
    std::vector<std::string> _templateBranches;
    Ref<SceneObject> _transSurvivalTreeBranches;

    void Init(const RoundLevel* level, float cardYSpacing);
    void CreateSurvivalTreeBranches();
    void MoveTopCardDown(bool instanceChest, SceneObject* transCardTopTransform, bool chestOpened);
    void OpenChest();

    float _pSurvivalBackgroundYOffset() const { return _survivalBackgroundYOffset; }
    SurvivalChest* _pSurvivalChest() const { return _survivalChest.Get(); }

    // Registers the tree's, the branches' and the chest's templates.
    static void RegisterTemplates();

protected:
    void OnDestroy() override;

private:
    float _survivalBackgroundYOffset = 0;
    Ref<SurvivalChest> _survivalChest;
    float _cardYSpacing = 0;
    const RoundLevel* _level = nullptr;
};
