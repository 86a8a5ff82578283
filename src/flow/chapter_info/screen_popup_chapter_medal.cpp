/*
 * Shows the chapter's medal on the disc of the tier the player has reached, with progress through
 * its tiers. SetChapter sets the disc at once, while the icon is an addressed sprite held only for
 * showing: LoadIcon fetches it on show or on a chapter change while showing, and the exit releases
 * it. The medal itself is not stored, so each method gets it again from _chapter.
 */
#include "content/collections/collectable_deck.h"
#include "content/config/chapter.h"
#include "content/config/game_enums.h"
#include "content/medals/medal_extensions.h"
#include "core/text/placeholders.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/ui_data.h"
#include "ui/loading/asset_address_loader.h"

#include <algorithm>

void ScreenPopupChapterMedal::SetChapter(const Chapter* chapter) {
    ChapterInfoPopup::SetChapter(chapter);
    const Medal* medal = chapter ? chapter->_pMedal() : nullptr;
    if (!medal) return;
    // Anything below -1 is raised to -1 before the cast to eMedalTier, while a tier of 2 stays 2.
    const int tier = std::max(-1, CollectionItemSaveData_Medal_Extensions::CurrentTier(*medal));
    // An empty sprite name leaves the disc with the picture it already has.
    if (_imgMedalBG)
        if (const std::string sprite = UIData_Extensions::GetBackgroundSprite(static_cast<eMedalTier>(tier), false);
            !sprite.empty())
            _imgMedalBG->SetPicture(sprite);
    if (_pIsShowing()) LoadIcon();
}

std::string ScreenPopupChapterMedal::GetMessage() const {
    const Medal* medal = _chapter ? _chapter->_pMedal() : nullptr;
    return Replace(ProjectLocalisationFacade::GetLocalisedText("ScreenPopupChapterMedals.Message"), "{MEDAL_NAME}",
                   medal ? medal->_pName() : "");
}

void ScreenPopupChapterMedal::GetProgress(int& current, int& total) const {
    const Medal* medal = _chapter ? _chapter->_pMedal() : nullptr;
    // A negative progress is reported as 0, so the count never starts below nothing.
    current = medal ? std::max(0, CollectionItemSaveData_Medal_Extensions::TotalProgress(*medal)) : 0;
    total = medal ? static_cast<int>(medal->_pTiers().size()) : 0;
}

eCallToActionArea ScreenPopupChapterMedal::GetCtaArea() const {
    return eCallToActionArea::MEDALS;
}

void ScreenPopupChapterMedal::OnShowScreen() {
    ScreenPopupChapterInfo_Base<ScreenPopupChapterMedal>::OnShowScreen();
    LoadIcon();
}

void ScreenPopupChapterMedal::OnScreenExitComplete() {
    ScreenPopupChapterInfo_Base<ScreenPopupChapterMedal>::OnScreenExitComplete();
    AssetAddressLoader::UnsetAddressedSprite(_imgMedalIcon);
}

void ScreenPopupChapterMedal::LoadIcon() {
    // The old icon is released before the checks, so a medal without a sprite does not keep the
    // previous medal's icon loaded.
    AssetAddressLoader::UnsetAddressedSprite(_imgMedalIcon);
    const Medal* medal = _chapter ? _chapter->_pMedal() : nullptr;
    if (!medal || !_imgMedalIcon || medal->_pSpriteAssetRef().empty()) return;
    _refIcon = AssetReference(EAssetReferenceKind::SPRITE, medal->_pSpriteAssetRef());
    AssetAddressLoader::SetAddressedSprite(_imgMedalIcon, &_refIcon);
}
