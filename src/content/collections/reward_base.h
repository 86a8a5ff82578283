#pragma once
// The base of every reward visual: the small card that shows one reward (coins, a key, a power-up, an avatar...)
// in the rewards popup, the chest preview and the deck popups. A visual has a moving part (`_pRectTransAnim`) that
// the rewards popup flies in from the box or the panel's centre, grows to twice its size and settles in its slot:
//
//     visual->InitMovement();                                   // hidden, waiting
//     visual->StartMovement(start, hold, 0.5f, fromBox);        // flies in after half a second
//
// Each kind (reward_kinds.h) adds its own `Configure`. The visuals choose the sound of their rarity
// (`_pAudioGroup`); what plays it is up to the screen that shows them.
#include "content/collections/collection_enums.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>

class CanvasGroup;
class Label;
class Picture;
class RectTransform;
class SceneObject;

// The rarity badge on a visual: the rarity's own tag picture with its name on it. Nothing changes for a value
// that is no rarity, or while the tag lacks its picture or its text.
class RarityTag : public Component {
public:
    void SetRarity(eRarity rarity);

    // Set by the template.
    Picture* _imgRarity = nullptr;
    std::string _sprCommon = "art/ui/rarity/common";
    std::string _sprRare = "art/ui/rarity/rare";
    std::string _sprEpic = "art/ui/rarity/epic";
    std::string _sprLegendary = "art/ui/rarity/legendary";
    Label* _txtRarity = nullptr;
};

class RewardBase : public Component {
public:
    static constexpr const char* kDefaultAudio = "GUI_REWARD";

    // Hidden, with the fly-in not armed.
    void InitMovement();
    // Arms the fly-in: after `delay` seconds (counted at 1.33 times game time) the moving part appears at `startPos`
    // at a fifth of its size, grows to twice its size at `holdPos` and then settles in its slot. Positions are in the
    // visual's own space.
    void StartMovement(Vector2 startPos, Vector2 holdPos, float delay, bool fromBox);
    void SetRarity(bool showRarity, eRarity rarity);
    // Shows a picture by name in the image, and keeps it to show again whenever the visual is enabled. Nothing for
    // a missing image or an empty name.
    void SetAssetAddressSprite(const std::string& picture, Picture* image);

    // "<size=80%>name</size>" and a line break when the name shows, then the type.
    static std::string GetFormattedItemNameAndType(const std::string& itemName, const std::string& itemType,
                                                   bool showItemName);
    // The amount in shorthand, then a line break and "<size=50%>name</size>" when the name shows.
    static std::string GetFormattedItemAmountAndName(int itemAmount, const std::string& itemName, bool showItemName);

    RectTransform* _pRectTransAnim() const { return _rectTransAnim.Get(); }
    const std::string& _pAudioGroup() const { return _audioGroup; }
    void _pAudioGroup(std::string id) { _audioGroup = std::move(id); }
    bool _pStarted() const { return _started; }
    bool _pIsArmed() const { return _doUpdateMovement; }

    // Raised once, as the fly-in starts; the rewards popup spawns its sparkle in the box then.
    std::function<void(RewardBase&)> _onFlyInStarted;

    // Set by the template.
    Ref<RectTransform> _rectTransAnim;
    RarityTag* _rarityTag = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void BeginFlyIn();

    std::string _audioGroup = kDefaultAudio;
    bool _doUpdateMovement = false;
    bool _fromBox = false;
    float _delay = 0;
    bool _started = false;
    Vector2 _startPosition;
    Vector2 _holdPosition;
    Ref<CanvasGroup> _canvasGroup;
    std::string _assetAddressSprite;
    Picture* _imgAssetAddress = nullptr;
};
