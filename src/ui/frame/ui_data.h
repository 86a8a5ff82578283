#pragma once
// The look that many screens share, set in one place: colours of card-symbol outlines, health bars, toggles and
// texts, chaos-attack icons, medal backgrounds, chat-style colours, deck-choice pictures and the visual of each kind
// of reward. Game code reads it through static properties that answer neutral defaults when no UIData exists, so
// callers never test for it.
//
// UIData also runs the shared effects: the coin explosion (pooled coins bursting from where coins were won and
// flying to the counter, the amount split between them), the flight of a collected season collectable to the
// counter or button on screen, and the floating season collectables that drift across a screen.
//
//     UIData::CoinExplosion(120, 6, from, counter, layer, {}, [] { strip.Refresh(); });
//     label.SetText(UIData::HighlightText("Go"));   // "<color=#FFC83C>Go</color>"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/graphics/material.h"
#include "platform/scene/component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class eMedalTier : int;
enum class eChatStyleColor : int;
class EventSeasonSaveData;
class FloatingCoin;
class FloatingCollectable;
class RewardDisplay;
class TemplatePool;

class UIData : public Component {
public:
    struct ChatStyleColors {
        eChatStyleColor _color{};
        Color _stroke = Color::Clear();
        Color _bubbleFill = Color::Clear();
    };

    static UIData* _pInstance() { return Instance().Get(); }

    // --- Shared look (editor data), with the defaults that the static properties answer without an instance ---
    Color _textHighlightColor = Color(1, 200 / 255.0f, 60 / 255.0f, 1);
    Material _matCardSymbol{*Shader::Find(Shader::kCardSymbol)};
    float _symbolOutlineWidth = 0.01f;
    Color _colorCardSymbolOutlineSelected = Color(0, 1, 0, 1);
    Color _colorCardSymbolOutlineBossSelected = Color(0, 0, 1, 1);
    Color _colorCardSymbolOutlineFrozen = Color(1, 0, 0, 1);
    Color _colorCardSymbolMpPending = Color(1, 235 / 255.0f, 4 / 255.0f, 1);
    std::string _sceneObjectCardWrongMatch;  // a template's name
    Color _colorTextToggleOn = Color(1, 1, 1, 1);
    Color _colorTextToggleOff = Color(0, 0, 0, 1);
    Color _colorHealthBar = Color(0, 1, 0, 1);
    Color _colorHealthBarLow = Color(1, 0, 0, 1);
    std::vector<std::string> _sprChaosIcons;  // picture names, one per chaos ability
    std::vector<Material> _materialChaosText;
    std::vector<Color> _colorChaosText;
    Color _colorResultsStarDark = Color(0, 0, 0, 1);
    std::string _medalBgSpriteBronze, _medalBgSpriteBronzeMini, _medalBgSpriteSilver, _medalBgSpriteSilverMini,
        _medalBgSpriteGold, _medalBgSpriteGoldMini, _medalBgSpriteDiamond, _medalBgSpriteDiamondMini;
    std::vector<ChatStyleColors> _chatStyleColors;
    std::string _spriteRandomDeck, _spriteUseOpponentsDeck;
    // The visual of each kind of reward, by template name: GetRewardTemplateInstance clones the kind's one.
    std::string _rewardTemplateCoins = "RewardCoins", _rewardTemplateKey = "RewardKey",
                _rewardTemplatePowerUp = "RewardPowerUp", _rewardTemplateAvatar = "RewardAvatar",
                _rewardTemplateFrame = "RewardFrame", _rewardTemplateBanner = "RewardBanner",
                _rewardTemplateEmoji = "RewardEmoji", _rewardTemplatePhrase = "RewardPhrase",
                _rewardTemplateChatStyle = "RewardChatStyle", _rewardTemplateDailySpin = "RewardDailySpin",
                _rewardTemplateDeck = "RewardDeck", _rewardTemplateCustomisationRandom = "RewardCustomisationRandom",
                _rewardTemplateSocialRandom = "RewardSocialRandom";
    std::string _collectableCollectedEffectTemplate = "CollectableCollectedEffect";
    Material _matUIRegular{*Shader::Find(Shader::kInterface)};
    Material _matUIGreyScale{*Shader::Find(Shader::kInterfaceGrey)};
    std::string _floatingCoinTemplate = "FloatingCoin";
    std::string _floatingCollectable = "FloatingCollectable";

    // The interface's plain and greyed materials and the card symbols' one; none without an instance (a graphic
    // given none draws plainly).
    static const Material* _pMatUIRegular();
    static const Material* _pMatUIGreyScale();
    static const Material* _pMatCardSymbol();
    static float _pSymbolOutlineWidth();
    static Color _pColorCardSymbolOutlineSelected();
    static Color _pColorCardSymbolOutlineBossSelected();
    static Color _pColorCardSymbolOutlineFrozen();
    static Color _pColorCardSymbolOutlineMpPending();
    static Color _pColorTextToggleOn();
    static Color _pColorTextToggleOff();
    static Color _pColorHealthBar();
    static Color _pColorHealthBarLow();
    static const std::vector<std::string>* _pSprChaosIcons();
    static const std::vector<Material>* _pMaterialChaosText();
    static const std::vector<Color>* _pColorChaosText();
    static Color _pColorResultsStarDark();
    static std::string _pSceneObjectCardWrongMatch();
    static std::string _pSpriteRandomDeck();
    static std::string _pSpriteUseOpponentsDeck();

    // The text wrapped in the highlight colour; the text itself without an instance.
    static std::string HighlightText(const std::string& text);
    // The picture of a medal tier's background, empty when there is none.
    static std::string GetMedalBackgroundSprite(eMedalTier tier, bool isMiniVersion = false);
    static ChatStyleColors GetChatStyleColors(eChatStyleColor color);
    // A configured visual of the reward under the parent, or none.
    static SceneObject* GetRewardTemplateInstance(const RewardDisplay* rewardDisplay, SceneObject& parent,
                                                  bool showItemName = true, bool showRarity = true);

    // Bursts `numCoins` pooled coins from `worldStart` and flies them to `worldEnd` under `parent`, the total split
    // between them (the last takes the remainder); fewer than one coin flies one with the whole total. Each coin's
    // arrival calls `onCoinComplete`; the last one's also `onAllCoinsComplete`.
    static void CoinExplosion(int totalCoinValue, int numCoins, Vector3 worldStart, Vector3 worldEnd,
                              SceneObject& parent, std::function<void(FloatingCoin&)> onCoinComplete = {},
                              std::function<void()> onAllCoinsComplete = {});

    // Flies a collected season collectable to the counter or button that is on screen; none without an instance.
    static SceneObject* DoCollectableCollectedEffect(const std::string& sprite, Vector2 worldStart,
                                                     std::function<void()> onComplete = {});
    // A season collectable drifting across the screen, under the navigation bar; none when it cannot be made.
    static FloatingCollectable* SpawnFloatingCollectable(EventSeasonSaveData* saveData, Component* parentScreen,
                                                         bool prewarmPosition, bool loopUntilCollected,
                                                         float delay = 0);

    TemplatePool* _pFloatingCoinPool() const { return _floatingCoinPool.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Ref<UIData>& Instance();

    std::string _textHighlightStringFormat;
    Ref<TemplatePool> _floatingCoinPool;
    std::vector<Vector2> _dummyVector2List;
};

namespace UIData_Extensions {
inline std::string GetBackgroundSprite(eMedalTier tier, bool isMiniVersion) {
    return UIData::GetMedalBackgroundSprite(tier, isMiniVersion);
}
}  // namespace UIData_Extensions
