/*
 * The earned symbols form a queue that is played in pages. OnShowScreen rewinds the counters,
 * OnUpdate runs the page timer, and BuildPage fills the slots from _newSymbolIndex onwards and
 * sets how long the page lasts. Game buttons are disabled on showing and enabled again only when
 * the exit completes, so both ends must run.
 */
#include "features/progress/screen_popup_new_symbols.h"

#include "content/config/card_set_types.h"
#include "features/progress/new_symbol.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "ui/buttons/project_button.h"

// Null entries are dropped because BuildPage dereferences each one. Only pointers are kept, so the
// definitions must outlive the showing.
void ScreenPopupNewSymbols::Configure(const std::vector<const ImageDefinition*>& newStickersEarned) {
    _newSymbols.clear();
    for (const ImageDefinition* symbol : newStickersEarned)
        if (symbol) _newSymbols.push_back(symbol);
}

void ScreenPopupNewSymbols::OnShowScreen() {
    ScreenBaseProject<ScreenPopupNewSymbols>::OnShowScreen();
    _timer = 0;
    _timerMax = 0;
    _newSymbolIndex = 0;
    _page = 0;
    _generateNewPage = _doStickerButton = true;
    ProjectButton::DisableAllButtons(static_cast<ProjectButton*>(nullptr));
    PlaySFX("GUI_FULLSCREEN_POPUP_APPEAR");
}

void ScreenPopupNewSymbols::OnUpdate() {
    ScreenBaseProject<ScreenPopupNewSymbols>::OnUpdate();
    if (!_pIsShowing() || _pIsPopupExiting()) return;
    if (_doStickerButton) {
        _doStickerButton = false;
        ProjectButton::HighlightForFtue(kStickersButton, true, false);
    }
    if (_generateNewPage) {
        _generateNewPage = false;
        BuildPage();
    }
    _timer += Time::Delta();
    if (_timer <= _timerMax) return;
    _timer = 0;
    // The index already stands past the current page's symbols, so reaching the end means the last
    // page has had its time. Otherwise the next update builds a new page.
    if (_newSymbolIndex >= static_cast<int>(_newSymbols.size()))
        ClosePopup();
    else
        _generateNewPage = true;
}

void ScreenPopupNewSymbols::BuildPage() {
    for (NewSymbol* symbol : _symbols) symbol->Object().SetActive(false);
    const Vector2 target = ProjectButton::GetButtonScreenPosition(kStickersButton);
    for (size_t slot = 0; slot < _symbols.size() && _newSymbolIndex < static_cast<int>(_newSymbols.size()); ++slot) {
        const ImageDefinition& symbol = *_newSymbols[static_cast<size_t>(_newSymbolIndex)];
        _symbols[slot]->SetImage(symbol._pSprite(), symbol._pSpriteButton());
        // The first page waits a second for the popup to settle.
        const float delay = static_cast<float>(slot) * 0.15f + (_page == 0 ? 1.0f : 0.0f);
        _symbols[slot]->StartAnimation(delay, target);
        // Overwritten for each slot, so the last delay stands. A full first page of twelve ends at
        // 11 * 0.15 + 1 = 2.65 s and lasts 5.65 s; a later full page lasts 4.65 s. With no symbols
        // at all, the popup closes after three seconds.
        _timerMax = delay;
        ++_newSymbolIndex;
    }
    // Each page stays up three seconds after its last symbol starts.
    _timerMax += 3;
    ++_page;
}

void ScreenPopupNewSymbols::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupNewSymbols>::OnScreenExitComplete();
    ProjectButton::HighlightForFtue(kStickersButton, false, false);
    ProjectButton::EnableAllButtons();
}
