/*
 * Copies chapters, describes their fields to the type system, resolves their stored ids to records
 * and applies served values to their levels. Deck, medal and previous chapter are kept as ids and
 * looked up in GameData at each call, so a chapter holds no pointers to them. Its levels, in turn,
 * are linked back to the chapter object by address, which is why OnEnable has to follow a copy.
 * Configure changes the levels in place and then registers one debug page for the chapter.
 */
#include "content/config/chapter.h"

#include "content/collections/collection_datas.h"
#include "content/collections/reward.h"
#include "content/config/content_text.h"
#include "content/config/game_data.h"
#include "content/config/remote_key.h"
#include "services/remote_config/remote_config_debug_pages.h"

// The members are default-built and then assigned, so the relinking in operator= serves copy
// construction too. Declaring the copy operations also leaves the class without implicit moves, so
// a growing vector of chapters copies and relinks its elements.
Chapter::Chapter(const Chapter& other) {
    *this = other;
}

Chapter& Chapter::operator=(const Chapter& other) {
    if (this == &other) return *this;
    // The list is kept by hand: a field added to the class has to be added here, or copies lose
    // its value.
    _id = other._id;
    _nameLocNode = other._nameLocNode;
    _deck = other._deck;
    _medal = other._medal;
    _lockedByChapter = other._lockedByChapter;
    _unlockedAtOtherChapterLevelNumber = other._unlockedAtOtherChapterLevelNumber;
    _mapContentAssetRef = other._mapContentAssetRef;
    _portalVisual = other._portalVisual;
    _chapterPreviewSticker = other._chapterPreviewSticker;
    _chapterPreviewStickersForPopup = other._chapterPreviewStickersForPopup;
    _chestPreview = other._chestPreview;
    _backgroundTextureAssetRef = other._backgroundTextureAssetRef;
    _backgroundBlurredTextureAssetRef = other._backgroundBlurredTextureAssetRef;
    _bossBackgroundTextureAssetRef = other._bossBackgroundTextureAssetRef;
    _bossBackgroundBlurredTextureAssetRef = other._bossBackgroundBlurredTextureAssetRef;
    _boss = other._boss;
    _introComic = other._introComic;
    _levels = other._levels;
    // Links the copied levels to this object. A link taken over from the source would lead to the
    // other chapter and dangle once that is gone.
    OnEnable();
    return *this;
}

void Chapter::Describe(TypeBuilder<Chapter>& type) {
    type.Field("_id", &Chapter::_id);
    type.Field("_nameLocNode", &Chapter::_nameLocNode);
    type.Field("_deck", &Chapter::_deck);
    type.Field("_medal", &Chapter::_medal);
    type.Field("_lockedByChapter", &Chapter::_lockedByChapter).Attribute(ChapterIDAttribute());
    type.Field("_unlockedAtOtherChapterLevelNumber", &Chapter::_unlockedAtOtherChapterLevelNumber);
    type.Field("_mapContentAssetRef", &Chapter::_mapContentAssetRef);
    type.Field("_portalVisual", &Chapter::_portalVisual);
    type.Field("_chapterPreviewSticker", &Chapter::_chapterPreviewSticker);
    type.Field("_chapterPreviewStickersForPopup", &Chapter::_chapterPreviewStickersForPopup);
    type.Field("_chestPreview", &Chapter::_chestPreview);
    type.Field("_backgroundTextureAssetRef", &Chapter::_backgroundTextureAssetRef);
    type.Field("_backgroundBlurredTextureAssetRef", &Chapter::_backgroundBlurredTextureAssetRef);
    type.Field("_bossBackgroundTextureAssetRef", &Chapter::_bossBackgroundTextureAssetRef);
    type.Field("_bossBackgroundBlurredTextureAssetRef", &Chapter::_bossBackgroundBlurredTextureAssetRef);
    type.Field("_boss", &Chapter::_boss);
    type.Field("_introComic", &Chapter::_introComic);
    type.Field("_levels", &Chapter::_levels);
}

const CollectableDeck* Chapter::_pDeck() const {
    // Without collections the result is null, so a caller must check the pointer even when the
    // chapter's deck id is right.
    const CollectionDatas* collections = GameData::_pCollections();
    return collections ? collections->GetDeck(_deck, true) : nullptr;
}

const Medal* Chapter::_pMedal() const {
    const CollectionDatas* collections = GameData::_pCollections();
    return collections ? collections->GetMedal(_medal, true) : nullptr;
}

const Chapter* Chapter::_pLockedByChapter() const {
    if (_lockedByChapter.empty()) return nullptr;
    return GameData::GetChapter(_lockedByChapter);
}

std::string Chapter::_pName() const {
    return ContentText::Localised(_nameLocNode);
}

int Chapter::_pNumStarsTotal() const {
    // Three stars a level, so 40 levels give 120.
    return static_cast<int>(_levels.size()) * 3;
}

int Chapter::_pNumRewardsTotal() const {
    int total = 0;
    // Counts reward ids, not the items inside each reward: levels with 1 and 2 ids give 3.
    for (const Level& level : _levels) total += static_cast<int>(level._completionRewardIDs.size());
    return total;
}

void Chapter::OnEnable() {
    for (size_t i = 0; i < _levels.size(); ++i) _levels[i].SetParentChapterAndLevelIndex(this, static_cast<int>(i));
}

std::vector<RewardDisplay> Chapter::GetRewardDisplays(int maxCount) const {
    std::vector<RewardDisplay> displays;
    for (const Level& level : _levels)
        for (const std::string& id : level._completionRewardIDs) {
            const Reward* reward = GameData::GetReward(id, true);
            if (!reward) continue;
            for (const RewardDisplay& display : reward->GetRewardDisplays(eRewardSource::INVALID, true)) {
                const int type = EnumInt(display._pRewardType());
                // Keeps the kinds from CUSTOMISATION_AVATAR to CUSTOMISATION_SOCIAL_ANY, both ends
                // included. The test goes by enumeration order, so a reward type inserted between
                // the two would be let through as well.
                if (type < EnumInt(eRewardType::CUSTOMISATION_AVATAR) ||
                    type > EnumInt(eRewardType::CUSTOMISATION_SOCIAL_ANY))
                    continue;
                // When the list is full the loops run on but add nothing, so the earliest items
                // stay. A maxCount of 0 or less gives an empty list.
                if (static_cast<int>(displays.size()) < maxCount) displays.push_back(display);
            }
        }
    return displays;
}

void Chapter::Configure(const JsonPtr& rows) {
    if (!rows || !rows->IsArray()) return;
    // The shorter side sets the limit: 50 rows for 40 levels apply 40, and 10 rows reach the first
    // 10. A row that is not an object is skipped without shifting the rows behind it.
    const size_t count = std::min(rows->Count(), _levels.size());
    for (size_t i = 0; i < count; ++i)
        if (JsonPtr row = rows->At(i); row && row->IsObject())
            RemoteValues::ApplyObject(TypeOf<Level>(), &_levels[i], *row);
    // The page edits the published chapter's levels in place, as the served configuration does.
    const std::string id = _id;
    // Configured again (a new document), the chapter keeps its page.
    if (RemoteConfigDebugMenu::FindDebugMenuIndexByName(id + " LEVELS") >= 0) return;
    // The callback captures the id rather than this, so it finds the chapter among those published
    // when it is called. If there is none by then, it returns an empty Boxed.
    RemoteConfigDebugMenu::CreateConfigurableFieldsMenu<RemoteKey>(id + " LEVELS", "Levels", [id] {
        auto* chapter = const_cast<Chapter*>(GameData::GetChapter(id));
        return chapter ? Boxed::Ref(chapter->_levels) : Boxed();
    });
}
