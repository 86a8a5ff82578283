#pragma once
// The collections: the player's profile of everything there is to collect, by kind, where what is owned is
// equipped. The main page leads to each kind's page; other screens open a page (`ShowPanel`) or an item on its
// page, scrolled to and marked new (`ShowCollectionItem`).
//
//     ScreenCollections::ShowPanelStatic(ScreenCollections::ePanelId::DECKS, true);
#include "platform/base/enum.h"
#include "ui/screens/screen_base_project.h"

#include <optional>
#include <vector>

class CollectionButton;
class CollectionItem;
class CollectionPanel_Main;
class DeckSymbolsPanel;
class PanelManager;

class ScreenCollections : public ScreenBaseProject<ScreenCollections> {
public:
    QUIBBO_NESTED_ENUM(ePanelId, int, MAIN = 0, AVATARS = 1, FRAMES = 2, SOCIAL = 3, BANNERS = 4, DECKS = 5, MEDALS = 6,
                       EMOJIS = 7, PHRASES = 8, CHAT_STYLE = 9, FX = 10, DECK_SYMBOLS = 11)

    void ShowPanel(ePanelId panel, bool showScreenIfNotShowing);
    static void ShowPanelStatic(ePanelId panel, bool showScreenIfNotShowing);
    static void ShowCollectionItem(const CollectionItem& item, bool showScreenIfNotShowing);

    std::optional<ePanelId> _pCurrentPanelID() const;
    ePanelId _pPanelToShowOnNextShowScreen() const { return _panelToShowOnNextShowScreen; }
    void _pPanelToShowOnNextShowScreen(ePanelId panel) { _panelToShowOnNextShowScreen = panel; }
    DeckSymbolsPanel* _pDeckSymbolsPanel() const { return _deckSymbolsPanel; }
    static DeckSymbolsPanel* _pDeckSymbolsPanelStatic();
    CollectionPanel_Main* _pMainPanel() const { return _mainPanel; }
    PanelManager* _pPanelManager() const { return _panelManager; }
    // The main page's buttons that show and have new items.
    static std::vector<CollectionButton*> GetNotifyingCollectionButtons();

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;

private:
    Routine ShowFirstPanel(ePanelId panel);

    SceneObject* _header = nullptr;
    Vector2 _headerRest{0, 0};
    PanelManager* _panelManager = nullptr;
    CollectionPanel_Main* _mainPanel = nullptr;
    DeckSymbolsPanel* _deckSymbolsPanel = nullptr;
    std::vector<SceneObject*> _goSpacersForLandscape;
    // A page's items and the tray of its equipped slots, below the items upright and beside them in a landscape game,
    // where a tray below would leave room for little more than one row.
    struct EquipTray {
        RectTransform* items = nullptr;
        RectTransform* tray = nullptr;
        float below = 0;  // the items' room at the bottom of the page for the tray, upright
    };
    std::vector<EquipTray> _equipTrays;
    void PlaceEquipTrays(bool beside);
    ePanelId _panelToShowOnNextShowScreen = ePanelId::MAIN;
};
