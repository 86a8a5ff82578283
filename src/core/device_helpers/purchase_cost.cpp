#include "core/device_helpers/purchase_cost.h"

#include "platform/base/programming_error.h"

std::string PurchaseCost::ToString() const {
    switch (_type) {
        case EType::NULL_: return "NULL";
        case EType::SOFT_CURRENCY: return "SOFT:" + std::to_string(_hardSoftCurrencyAmount);
        case EType::HARD_CURRENCY: return "HARD:" + std::to_string(_hardSoftCurrencyAmount);
        case EType::REWARD_VIDEO_AD: return "RVAD:" + _rewardAdPlacementId;
    }
    throw ProgrammingError("Unhandled type: " + EnumName(_type));
}
