/*
 * Fills the three result chips in one call, each behind its own holder: a chip without a holder is
 * skipped whole, and a hidden chip still gets its text.
 */
#include "features/results/results_screen_icons.h"

#include "content/config/card_set_types.h"
#include "content/config/chapter.h"
#include "content/config/level.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"

void ResultsScreenIcons::Configure(bool showCoins, int coins, bool showGoldenMarker, int goldenMarkerLevel,
                                   bool showNewSymbols, int newSymbolsCount) {
    if (_sceneObjectCoins) {
        _sceneObjectCoins->SetActive(showCoins);
        if (_txtCoins) _txtCoins->SetText(std::to_string(coins));
    }
    if (_sceneObjectGoldenMarker) {
        _sceneObjectGoldenMarker->SetActive(showGoldenMarker);
        // The level arrives counted from 0 and is shown counted from 1, so 4 reads as 5 after the
        // small shorthand.
        if (_txtGoldenMarkerLevel)
            _txtGoldenMarkerLevel->SetText("<size=70%>" +
                                           ProjectLocalisationFacade::GetLocalisedText("LevelShorthand") + "</size> " +
                                           std::to_string(goldenMarkerLevel + 1));
    }
    if (_sceneObjectNewSymbols) {
        _sceneObjectNewSymbols->SetActive(showNewSymbols);
        // The sticker comes from the chapter held by the level info popup, not from an argument.
        // Without a chapter or an image the pictures keep what they had, and the count is still
        // written.
        const Chapter* chapter = ScreenPopupLevelInfo::_pChapter();
        if (_imgNewSymbol && _imgNewSymbolOutline && chapter)
            if (const ImageDefinition* symbol = chapter->_pChapterPreviewSticker()._pImageDefinition()) {
                _imgNewSymbolOutline->SetPicture(symbol->_pSpriteButton());
                _imgNewSymbol->SetPicture(symbol->_pSprite());
            }
        if (_txtNewSymbols) _txtNewSymbols->SetText(std::to_string(newSymbolsCount));
    }
}

RectTransform* ResultsScreenIcons::_pTransCoins() const {
    // Null without a coins holder, so callers need a fallback target.
    return _sceneObjectCoins ? _sceneObjectCoins->GetComponent<RectTransform>() : nullptr;
}
