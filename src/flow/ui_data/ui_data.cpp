/*
 * Serves shared interface data and effects through static calls on one live UIData object:
 * colours, sprite names, materials, highlighted text, reward visuals and bursts of coins. OnCreate
 * puts the object in the slot behind Instance() and prepares what later calls lean on, namely the
 * highlight format and the coin pool. While _pInstance() gives no object, the getters return a
 * default, an empty value or null, so callers must be ready for those. A coin burst takes its
 * coins from the pool, shares the total out among them and hands each one its path, its time and
 * the callbacks to run on arrival.
 */
#include "ui/frame/ui_data.h"

#include "content/collections/reward_base.h"
#include "content/collections/reward_factory.h"

#include "content/collections/collection_enums.h"
#include "content/collections/reward.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/frame/floating_coin.h"
#include "ui/pools/template_pool_helper.h"

#include <algorithm>
#include <cmath>

namespace {

// Sets just the capacity reserved for the burst offsets, not the number of coins in the pool: a
// burst of up to 100 coins fills the list without reallocating.
constexpr int kCoinPoolSize = 100;
// Coins made at start-up: one burst's worth (bursts fly 20). The pool grows by one when more fly at once; each coin
// made ahead costs some 100 KB of the launch's memory.
constexpr int kCoinsMadeAhead = 24;

// A world point in the parent's own space.
Vector2 ToLocal(SceneObject& parent, Vector3 world) {
    // The depth is dropped on both paths. A parent without a RectTransform has no conversion to
    // offer, so the world x and y pass through unchanged.
    auto* rect = parent.GetComponent<RectTransform>();
    return rect ? rect->WorldToLocal({world.x, world.y}) : Vector2(world.x, world.y);
}

}  // namespace

// Hands out the slot itself by reference, so that OnCreate and OnDestroy can assign to it. Being
// local to the function, it is constructed on the first call, whichever source file makes it.
Ref<UIData>& UIData::Instance() {
    static Ref<UIData> instance;
    return instance;
}

// A later UIData takes over the slot from an earlier one. The highlight colour is baked into the
// format here, so changing the colour afterwards has no effect on HighlightText. The tag takes the
// first seven characters of the hex text, the length of "#RRGGBB", and "{0}" marks the place of
// the text. If the template gives no object, or one without a FloatingCoin, the pool stays unset
// and CoinExplosion flies nothing.
void UIData::OnCreate() {
    Instance() = this;
    _textHighlightStringFormat = "<color=" + _textHighlightColor.ToHex().substr(0, 7) + ">{0}</color>";
    Scenes::KeepAcrossScenes(Object());
    _dummyVector2List.reserve(kCoinPoolSize);
    if (SceneObject* model = Templates::Instantiate(_floatingCoinTemplate, &Object()))
        if (auto* coin = model->GetComponent<FloatingCoin>())
            _floatingCoinPool = &TemplatePoolHelper::CreatePool(*coin, Object(), kCoinsMadeAhead);
}

void UIData::OnDestroy() {
    // When another UIData has already taken the slot, the end of this one must not empty it.
    if (Instance().Get() == this) Instance() = nullptr;
}

// Each use defines one getter that returns its field by value, or the given default while there is
// no UIData. The defaults live in this list, apart from the fields' own initial values.
#define QUIBBO_UI_DATA_PROPERTY(Type, Name, Field, Default)                           \
    Type UIData::Name() {                                                             \
        UIData* data = _pInstance();                                                  \
        /* a member's name cannot stand in parentheses */                             \
        return data ? data->Field : Default; /* NOLINT(bugprone-macro-parentheses) */ \
    }
QUIBBO_UI_DATA_PROPERTY(float, _pSymbolOutlineWidth, _symbolOutlineWidth, 0.01f)
QUIBBO_UI_DATA_PROPERTY(Color, _pColorCardSymbolOutlineSelected, _colorCardSymbolOutlineSelected, Color(0, 1, 0, 1))
QUIBBO_UI_DATA_PROPERTY(Color, _pColorCardSymbolOutlineBossSelected, _colorCardSymbolOutlineBossSelected,
                        Color(0, 0, 1, 1))
QUIBBO_UI_DATA_PROPERTY(Color, _pColorCardSymbolOutlineFrozen, _colorCardSymbolOutlineFrozen, Color(1, 0, 0, 1))
QUIBBO_UI_DATA_PROPERTY(Color, _pColorCardSymbolOutlineMpPending, _colorCardSymbolMpPending,
                        Color(1, 235 / 255.0f, 4 / 255.0f, 1))
QUIBBO_UI_DATA_PROPERTY(Color, _pColorTextToggleOn, _colorTextToggleOn, Color(1, 1, 1, 1))
QUIBBO_UI_DATA_PROPERTY(Color, _pColorTextToggleOff, _colorTextToggleOff, Color(0, 0, 0, 1))
QUIBBO_UI_DATA_PROPERTY(Color, _pColorHealthBar, _colorHealthBar, Color(0, 1, 0, 1))
QUIBBO_UI_DATA_PROPERTY(Color, _pColorHealthBarLow, _colorHealthBarLow, Color(1, 0, 0, 1))
QUIBBO_UI_DATA_PROPERTY(Color, _pColorResultsStarDark, _colorResultsStarDark, Color(0, 0, 0, 1))
QUIBBO_UI_DATA_PROPERTY(std::string, _pSceneObjectCardWrongMatch, _sceneObjectCardWrongMatch, std::string())
QUIBBO_UI_DATA_PROPERTY(std::string, _pSpriteRandomDeck, _spriteRandomDeck, std::string())
QUIBBO_UI_DATA_PROPERTY(std::string, _pSpriteUseOpponentsDeck, _spriteUseOpponentsDeck, std::string())
#undef QUIBBO_UI_DATA_PROPERTY

const std::vector<std::string>* UIData::_pSprChaosIcons() {
    // This getter and the four below return a pointer into the live UIData rather than a copy.
    // Callers must check it for null and not keep it beyond that object's life.
    UIData* data = _pInstance();
    return data ? &data->_sprChaosIcons : nullptr;
}

const Material* UIData::_pMatUIRegular() {
    UIData* data = _pInstance();
    return data ? &data->_matUIRegular : nullptr;
}

const Material* UIData::_pMatUIGreyScale() {
    UIData* data = _pInstance();
    return data ? &data->_matUIGreyScale : nullptr;
}

const Material* UIData::_pMatCardSymbol() {
    UIData* data = _pInstance();
    return data ? &data->_matCardSymbol : nullptr;
}

const std::vector<Material>* UIData::_pMaterialChaosText() {
    UIData* data = _pInstance();
    return data ? &data->_materialChaosText : nullptr;
}

const std::vector<Color>* UIData::_pColorChaosText() {
    UIData* data = _pInstance();
    return data ? &data->_colorChaosText : nullptr;
}

std::string UIData::HighlightText(const std::string& text) {
    UIData* data = _pInstance();
    if (!data) return text;
    // Works on a copy, so the stored format keeps its marker for the next call. The marker must be
    // there: replace throws if find comes back with npos. The text goes in as it is, and a "{0}"
    // inside it is not expanded again.
    std::string result = data->_textHighlightStringFormat;
    result.replace(result.find("{0}"), 3, text);
    return result;
}

std::string UIData::GetMedalBackgroundSprite(eMedalTier tier, bool isMiniVersion) {
    UIData* data = _pInstance();
    if (!data) return {};
    // A medal not yet owned shares the bronze background. There is no default case: a value
    // outside the listed tiers drops out of the switch, is logged and gives an empty name.
    switch (tier) {
        case eMedalTier::NOT_OWNED:
        case eMedalTier::BRONZE: return isMiniVersion ? data->_medalBgSpriteBronzeMini : data->_medalBgSpriteBronze;
        case eMedalTier::SILVER: return isMiniVersion ? data->_medalBgSpriteSilverMini : data->_medalBgSpriteSilver;
        case eMedalTier::GOLD: return isMiniVersion ? data->_medalBgSpriteGoldMini : data->_medalBgSpriteGold;
        case eMedalTier::DIAMOND: return isMiniVersion ? data->_medalBgSpriteDiamondMini : data->_medalBgSpriteDiamond;
    }
    Log::Error("GetMedalBackgroundSprite - Unhandled medal tier: {}", EnumName(tier));
    return {};
}

UIData::ChatStyleColors UIData::GetChatStyleColors(eChatStyleColor color) {
    UIData* data = _pInstance();
    if (!data) return {};
    // Searches from the back, so when two entries carry the same colour the later one wins. The
    // entry is returned by value; a colour with no entry is logged and gives a default-made
    // result.
    for (auto entry = data->_chatStyleColors.rbegin(); entry != data->_chatStyleColors.rend(); ++entry)
        if (entry->_color == color) return *entry;
    Log::Error("Couldn't get {0} for color {1}", "ChatStyleColors", EnumName(color));
    return {};
}

SceneObject* UIData::GetRewardTemplateInstance(const RewardDisplay* rewardDisplay, SceneObject& parent,
                                               bool showItemName, bool showRarity) {
    // A null result covers three cases: no reward to show, no UIData, or no visual made for this
    // reward.
    if (!rewardDisplay || !_pInstance()) return nullptr;
    RewardBase* visual = RewardVisuals::Make(*_pInstance(), *rewardDisplay, parent, showItemName, showRarity);
    return visual ? &visual->Object() : nullptr;
}

void UIData::CoinExplosion(int totalCoinValue, int numCoins, Vector3 worldStart, Vector3 worldEnd, SceneObject& parent,
                           std::function<void(FloatingCoin&)> onCoinComplete,
                           std::function<void()> onAllCoinsComplete) {
    // The sounds come before the checks, so they are asked for even when no coin can fly.
    SoundFacade::PlayOneShot("GUI_COIN_EXPLOSION");
    SoundFacade::PlayOneShot("GUI_COIN_EXPLOSION_2", 0.35f);
    UIData* data = _pInstance();
    if (!data || !data->_floatingCoinPool) return;
    // Fewer than one coin still flies one, carrying the whole total, so that both completions are heard.
    numCoins = std::max(numCoins, 1);
    const Vector2 localStart = ToLocal(parent, {worldStart.x, worldStart.y, 0});
    const Vector2 localEnd = ToLocal(parent, worldEnd);
    const Vector2 endToStart = localStart - localEnd;

    // Burst offsets, those that point towards the destination first.
    std::vector<Vector2>& offsets = data->_dummyVector2List;
    // The list belongs to the UIData and is reused from burst to burst to save allocations; its
    // contents matter only during this call.
    offsets.clear();
    for (int i = 0; i < numCoins; ++i) {
        // Dropping z from a point on the unit sphere leaves a point within the unit circle, so an
        // offset is at most 500 long and many are shorter.
        const Vector3 point = Random::OnUnitSphere();
        offsets.push_back({point.x * 500, point.y * 500});
    }
    // The dot product is lowest for offsets pointing away from endToStart. With the start at (0,
    // 0) and the end at (100, 0), endToStart is (-100, 0): offset (500, 0) scores -50000 and sorts
    // before (-500, 0) with 50000.
    auto towards = [endToStart](Vector2 offset) { return offset.x * endToStart.x + offset.y * endToStart.y; };
    std::sort(offsets.begin(), offsets.end(), [&](Vector2 a, Vector2 b) { return towards(a) < towards(b); });

    // The rounded share can miss the total, and the last coin makes up the difference: 11 over 4
    // coins gives 3, 3, 3, 2. A small total rounds to nothing: 3 over 20 coins gives nineteen
    // zeros and a last coin of 3.
    const int coinValue = static_cast<int>(std::nearbyint(float(totalCoinValue) / float(numCoins)));
    const Vector2 flight = localEnd - localStart;
    // Half a second plus the distance at 15000 units a second: 3000 units take 0.7 s. Each later
    // coin gets 0.05 s more, so the twentieth gets 1.65 s.
    const float flightTime = std::sqrt(flight.x * flight.x + flight.y * flight.y) / 15000 + 0.5f;
    int remaining = totalCoinValue;
    for (int i = 0; i < numCoins; ++i) {
        SceneObject* instance = data->_floatingCoinPool->AllocateFromPool({}, {}, &parent);
        FloatingCoin* coin = instance ? instance->GetComponent<FloatingCoin>() : nullptr;
        if (!coin) continue;
        // The share is capped by what is left, so rounding up cannot overpay: 30 over 20 coins has
        // a share of 2, which fifteen coins use up, and the other five carry 0.
        const int value = coinValue < remaining && i != numCoins - 1 ? coinValue : remaining;
        remaining -= value;
        const bool last = i == numCoins - 1;
        // The callbacks are captured by copy because the coins arrive after this call has
        // returned. The last coin has the longest time, which is why it is the one to report the
        // whole burst, after its own completion.
        coin->Configure(localStart, localEnd, offsets[size_t(i)], flightTime + 0.05f * float(i), value,
                        [onCoinComplete, onAllCoinsComplete, last](FloatingCoin& arrived) {
                            if (onCoinComplete) onCoinComplete(arrived);
                            if (last && onAllCoinsComplete) onAllCoinsComplete();
                        });
    }
}
