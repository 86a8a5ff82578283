/*
 * Shows a medal's icon, its tier's background and, while it is not owned, a padlock. SetMedal and
 * SetTier work separately: the first chooses the icon, the second the background, padlock and
 * fading.
 */
#include "features/progress/medal_ui.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "ui/frame/ui_data.h"

void MedalUI::SetMedal(const Medal* medal, bool andLoadIcon) {
    // Keeps the pointer and not a copy, so the medal must outlive its use here.
    _medal = medal;
    if (andLoadIcon) LoadIcon();
}

void MedalUI::LoadIcon() {
    if (_imgIcon && _medal && !_medal->_pSpriteAssetRef().empty()) _imgIcon->SetPicture(_medal->_pSpriteAssetRef());
}

void MedalUI::UnloadIcon() {
    if (_imgIcon) _imgIcon->SetPicture("");
}

void MedalUI::SetTier(eMedalTier tier) {
    if (_imgBackground) {
        const std::string sprite = UIData_Extensions::GetBackgroundSprite(tier, _isMini);
        if (!sprite.empty()) _imgBackground->SetPicture(sprite);
    }
    if (_padlock) _padlock->SetActive(tier == eMedalTier::NOT_OWNED);
    // Fading goes by the sign of the tier's number, the padlock by NOT_OWNED alone.
    const float alpha = EnumInt(tier) < 0 ? ALPHA_NOT_OWNED : 1;
    for (Picture* picture : {_imgBackground, _imgIcon})
        if (picture) picture->SetAlpha(alpha);
}

const Medal* MedalUI::ParentMedal(const MedalTier& tier) {
    const CollectionDatas* collections = GameData::_pCollections();
    if (!collections) return nullptr;
    // Compares addresses, not values: the tier must be a reference into the collections' own list,
    // and a copy of one finds no parent.
    for (const Medal& medal : collections->_pMedals()->_pItems())
        for (const MedalTier& candidate : medal._pTiers())
            if (&candidate == &tier) return &medal;
    return nullptr;
}
