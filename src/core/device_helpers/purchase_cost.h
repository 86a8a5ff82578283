#pragma once
// What an item costs in the game's economy: soft currency, hard currency, or watching a reward video ad.
//
//     PurchaseCost cost(PurchaseCost::EType::SOFT_CURRENCY, 50);
//     cost.ToString();    // "SOFT:50"
#include "platform/base/describe.h"
#include "platform/base/enum.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Label;
class Picture;

class PurchaseCost {
public:
    QUIBBO_NESTED_ENUM(EType, std::int32_t, NULL_ = 0, SOFT_CURRENCY = 1, HARD_CURRENCY = 2, REWARD_VIDEO_AD = 4)

    PurchaseCost() = default;
    PurchaseCost(EType type, std::int32_t amount, std::string rewardAdPlacementId = {})
        : _type(type), _hardSoftCurrencyAmount(amount), _rewardAdPlacementId(std::move(rewardAdPlacementId)) {}
    // The empty cost.
    static PurchaseCost NULL_() { return {}; }

    EType _pType() const { return _type; }
    void _pType(EType type) { _type = type; }
    std::int32_t _pHardSoftCurrencyAmount() const { return _hardSoftCurrencyAmount; }
    void _pHardSoftCurrencyAmount(std::int32_t amount) { _hardSoftCurrencyAmount = amount; }
    const std::string& _pRewardAdPlacementId() const { return _rewardAdPlacementId; }
    void _pRewardAdPlacementId(std::string id) { _rewardAdPlacementId = std::move(id); }

    // "NULL", "SOFT:50", "HARD:5", "RVAD:" and the placement. A type outside the list is a programming error.
    std::string ToString() const;
    bool operator==(const PurchaseCost&) const = default;

    // The pictures of a buy button for each kind of cost, one name per button image ("" for none).
    using ButtonSprites = std::map<EType, std::vector<std::string>>;
    // Dresses a buy button: each image shows its picture for the cost's kind and is enabled only with one, and the
    // text shows the amount, or rvAdText for an ad. Any other kind is logged and clears the text.
    static void SetupPurchaseButtonHelper(const std::vector<Picture*>& buttonImages, const ButtonSprites& buttonSprites,
                                          Label* costText, const PurchaseCost& cost, const std::string& rvAdText = {});

    static void Describe(TypeBuilder<PurchaseCost>& type) {
        type.Field("_type", &PurchaseCost::_type);
        type.Field("_hardSoftCurrencyAmount", &PurchaseCost::_hardSoftCurrencyAmount);
        type.Field("_rewardAdPlacementId", &PurchaseCost::_rewardAdPlacementId);
    }

private:
    EType _type = EType::NULL_;
    std::int32_t _hardSoftCurrencyAmount = 0;
    std::string _rewardAdPlacementId;
};
