/*
 * Builds the card for a pending or previewed reward by switching on its type: each case
 * instantiates that kind's template from the UI data, fetches the kind's component and lets its
 * `Configure` fill in the count or the item. Control passes from `Make` through `Build` to the
 * visual and back out as the shared base pointer. Null comes back when the template gives no
 * object, when the object lacks the expected component, or when the type has no case.
 */
#include "content/collections/reward_factory.h"

#include "content/collections/reward.h"
#include "content/collections/reward_kinds.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "ui/frame/ui_data.h"

namespace {

// `T` must be the component that sits on the template's top object, because the lookup asks that
// object alone. Null stands for both a failed instantiation and a missing component, so callers
// need one test.
template <typename T>
T* Build(const std::string& name, SceneObject* parent) {
    SceneObject* object = Templates::Instantiate(name, parent);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

namespace RewardVisuals {

// `Configure` returns nothing, so the cases use the comma operator: the visual is configured first
// and then becomes the returned value. A new reward type needs a case here as well as a template
// name in the UI data.
RewardBase* Make(const UIData& data, const RewardDisplay& reward, SceneObject& parentObject, bool showItemName,
                 bool showRarity) {
    SceneObject* parent = &parentObject;
    const std::string& id = reward._pCollectionItemID();
    const int count = reward._pCount();
    switch (reward._pRewardType()) {
        case eRewardType::COINS:
            if (auto* visual = Build<RewardCoins>(data._rewardTemplateCoins, parent))
                return visual->Configure(count, showItemName), visual;
            return nullptr;
        case eRewardType::KEY:
            if (auto* visual = Build<RewardKey>(data._rewardTemplateKey, parent))
                return visual->Configure(count), visual;
            return nullptr;
        case eRewardType::POWERUP_HAMMER:
        case eRewardType::POWERUP_WAND:
        case eRewardType::POWERUP_FREEZE: {
            // The three power-ups share one template, and the text ID picks the icon and name.
            // These IDs must match, letter for letter, the ones `RewardPowerUp::Configure`
            // compares against, or the card shows its unknown picture.
            const eRewardType type = reward._pRewardType();
            const char* powerUp = type == eRewardType::POWERUP_HAMMER ? "HAMMER"
                                  : type == eRewardType::POWERUP_WAND ? "WAND"
                                                                      : "FREEZE";
            if (auto* visual = Build<RewardPowerUp>(data._rewardTemplatePowerUp, parent))
                return visual->Configure(count, powerUp, showItemName), visual;
            return nullptr;
        }
        case eRewardType::CUSTOMISATION_AVATAR:
            if (auto* visual = Build<RewardAvatar>(data._rewardTemplateAvatar, parent))
                return visual->Configure(id, showItemName, showRarity), visual;
            return nullptr;
        case eRewardType::CUSTOMISATION_FRAME:
            if (auto* visual = Build<RewardFrame>(data._rewardTemplateFrame, parent))
                return visual->Configure(id, showItemName, showRarity), visual;
            return nullptr;
        case eRewardType::CUSTOMISATION_BANNER:
            if (auto* visual = Build<RewardBanner>(data._rewardTemplateBanner, parent))
                return visual->Configure(id, showItemName, showRarity), visual;
            return nullptr;
        // The two undecided kinds have nothing to configure, so the built template is returned
        // directly.
        case eRewardType::CUSTOMISATION_ANY:
            return Build<RewardCustomisationRandom>(data._rewardTemplateCustomisationRandom, parent);
        case eRewardType::SOCIAL_EMOJI:
            if (auto* visual = Build<RewardEmoji>(data._rewardTemplateEmoji, parent))
                return visual->Configure(id, showItemName, showRarity), visual;
            return nullptr;
        case eRewardType::SOCIAL_PHRASE:
            if (auto* visual = Build<RewardPhrase>(data._rewardTemplatePhrase, parent))
                return visual->Configure(id, showRarity), visual;
            return nullptr;
        case eRewardType::SOCIAL_CHAT_STYLE:
            if (auto* visual = Build<RewardChatStyle>(data._rewardTemplateChatStyle, parent))
                return visual->Configure(id, showItemName, showRarity), visual;
            return nullptr;
        case eRewardType::SOCIAL_ANY: return Build<RewardSocialRandom>(data._rewardTemplateSocialRandom, parent);
        case eRewardType::DECK:
            if (auto* visual = Build<RewardDeck>(data._rewardTemplateDeck, parent))
                return visual->Configure(id, showItemName), visual;
            return nullptr;
        case eRewardType::DAILY_SPIN:
            if (auto* visual = Build<RewardDailySpin>(data._rewardTemplateDailySpin, parent))
                return visual->Configure(count), visual;
            return nullptr;
        // Types such as tickets and chat effects end here: the caller gets null and must leave
        // that card out.
        default:
            Log::Error("GameData - {}() - Unhandled {}: {}", "GetRewardTemplateInstance", "eRewardType",
                       reward._pRewardType());
            return nullptr;
    }
}

}  // namespace RewardVisuals
