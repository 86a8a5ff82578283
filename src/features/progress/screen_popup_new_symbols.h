#pragma once
// The symbols the player matched for the first time, shown a page at a time: each pops up and flies to the
// chapter's stickers button, which is lifted above the popup while it shows. The popup closes itself after the last
// page; every other game button waits meanwhile.
//
//     popup->Configure(round->NewStickerDefinitions());
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"

#include <vector>

class NewSymbol;
struct ImageDefinition;

class ScreenPopupNewSymbols : public ScreenBaseProject<ScreenPopupNewSymbols> {
public:
    static constexpr const char* kStickersButton = "CHAPTERINFO_STICKERS";

    void Configure(const std::vector<const ImageDefinition*>& newStickersEarned);

    int _pPage() const { return _page; }
    int _pNewSymbolIndex() const { return _newSymbolIndex; }
    float _pTimerMax() const { return _timerMax; }
    size_t PageSize() const { return _symbols.size(); }

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnScreenExitComplete() override;

private:
    void BuildPage();

    std::vector<const ImageDefinition*> _newSymbols;
    float _timer = 0;
    float _timerMax = 0;
    int _newSymbolIndex = 0;
    int _page = 0;
    bool _generateNewPage = false;
    bool _doStickerButton = false;

    // Set by the layout.
    std::vector<NewSymbol*> _symbols;
};
