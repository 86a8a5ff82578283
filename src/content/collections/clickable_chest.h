#pragma once
// A chest standing for rewards not earned yet, on a map marker, a collection category or a board's row. Tapped, it
// pops open and grows while a speech bubble above it previews what it holds; closing the bubble shuts it again.
//
//     ClickableChest& chest = ClickableChest::Build(row, "Chest", 140, "BOARD_CHEST_3");
//     chest._pRewardID("QUIBBYSVILLAGE_LEVEL_5");
//     chest.SetChestVisual("wooden");
//     chest._pButton()->_OnClick.Subscribe(chest, [&chest] { chest.OnBtnClicked(); });
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

class ClipPlayer;
class Picture;
class ProjectButton;
class RectTransform;
class SceneObject;
struct ChestVisual;
namespace theme {
class Node;
}

class ClickableChest : public Component {
public:
    // A chest `size` units square under `parent`, closed, idling, its button named `id`. What a press does is the
    // holder's to say.
    static ClickableChest& Build(const theme::Node& parent, std::string_view name, float size, std::string id);

    void SetChestVisual(const std::string& chestID);
    void SetChestClosed();
    void SetChestOpen();
    // Previews the chest's reward; nothing without one.
    void ShowContents();
    void SetAnimEnabled(bool enabled);
    void OnBtnClicked() { ShowContents(); }

    int _pCoins() const { return _coins; }
    void _pCoins(int coins) { _coins = coins; }
    void _pRewardID(std::string id) { _rewardID = std::move(id); }
    const std::string& _pRewardID() const { return _rewardID; }
    void _pSprTin(std::string picture) { _sprTin = std::move(picture); }
    const std::string& _pSprTin() const { return _sprTin; }
    void _pSprCard1(std::string picture) { _sprCard1 = std::move(picture); }
    const std::string& _pSprCard1() const { return _sprCard1; }
    void _pSprCard2(std::string picture) { _sprCard2 = std::move(picture); }
    const std::string& _pSprCard2() const { return _sprCard2; }
    ProjectButton* _pButton() const { return _button; }
    Picture* _pImgGlow() const { return _imgGlow; }
    float _pScale() const { return _scale; }

    // The popup that previews a chest's contents. It is a feature's screen above this folder, so the app installs
    // it: `show` opens it on the chest, `previews` answers whether it shows the chest under that object now. Until
    // then a tapped chest only opens its lid.
    struct ContentsPreview {
        std::function<void(ClickableChest& chest)> show;
        std::function<bool(const SceneObject* chest)> previews;
    };
    static void SetContentsPreview(ContentsPreview preview);

    // Set by the template.
    SceneObject* _sceneObject = nullptr;
    RectTransform* _rectTransScale = nullptr;
    Picture* _imgChestOpen = nullptr;
    Picture* _imgChestClosed = nullptr;
    Picture* _imgGlow = nullptr;
    ProjectButton* _button = nullptr;
    ClipPlayer* _animation = nullptr;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::string _rewardID;
    std::string _sprTin, _sprCard1, _sprCard2;
    int _coins = 0;
    const ChestVisual* _chestVisual = nullptr;
    Vector3 _baseScale{1};
    bool _baseScaleKnown = false;
    float _scale = 1;
};
