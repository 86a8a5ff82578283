/*
 * Formats a cost as text and dresses a buy button to match it, both by switching on the cost's
 * type. The button helper handles images and text separately, so either may be absent.
 */
#include "core/device_helpers/purchase_cost.h"

#include "platform/base/log.h"
#include "platform/base/programming_error.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"

std::string PurchaseCost::ToString() const {
    switch (_type) {
        case EType::NULL_: return "NULL";
        case EType::SOFT_CURRENCY: return "SOFT:" + std::to_string(_hardSoftCurrencyAmount);
        case EType::HARD_CURRENCY: return "HARD:" + std::to_string(_hardSoftCurrencyAmount);
        case EType::REWARD_VIDEO_AD: return "RVAD:" + _rewardAdPlacementId;
    }
    // The switch has no default, so a value outside the enum, such as one cast from a number,
    // falls through to here.
    throw ProgrammingError("Unhandled type: " + EnumName(_type));
}

void PurchaseCost::SetupPurchaseButtonHelper(const std::vector<Picture*>& buttonImages,
                                             const ButtonSprites& buttonSprites, Label* costText,
                                             const PurchaseCost& cost, const std::string& rvAdText) {
    if (!buttonImages.empty()) {
        // Static, because the reference below may be bound to it when the map has no entry for
        // this type.
        static const std::vector<std::string> none;
        const auto found = buttonSprites.find(cost._type);
        const std::vector<std::string>& sprites = found != buttonSprites.end() ? found->second : none;
        for (size_t i = 0; i < buttonImages.size(); ++i) {
            Picture* image = buttonImages[i];
            if (!image) continue;
            // Images and names pair by index, and a null image still uses up its place. With three
            // images and two names, the third is cleared and disabled.
            const std::string sprite = i < sprites.size() ? sprites[i] : std::string();
            image->SetPicture(sprite);
            image->SetEnabled(!sprite.empty());
        }
    }
    if (!costText) return;
    switch (cost._type) {
        case EType::SOFT_CURRENCY:
        case EType::HARD_CURRENCY: costText->SetText(std::to_string(cost._hardSoftCurrencyAmount)); return;
        case EType::REWARD_VIDEO_AD: costText->SetText(rvAdText); return;
        // A cost of type NULL_ lands here too.
        default:
            Log::Error("[PurchaseCost] SetupPurchaseButtonHelper: Unexpected cost type: {}", EnumName(cost._type));
            costText->SetText({});
    }
}
