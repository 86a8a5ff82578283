#pragma once
// The pages of the collections screen. The main page leads to one page per collection kind, and to the social
// page that leads to four of them; every item page lists all its collection's items in a grid, owned or locked,
// with a pip on new ones. Tapping an owned item equips or unequips it; tapping a locked one offers its video, or
// the popup that tells how to get it. Emojis and phrases fill a row of slots; an owned deck opens its symbols; a
// medal with a tier to claim is claimed from its button.
#include "content/collections/collection_enums.h"
#include "features/collections/collection_panel_category.h"
#include "ui/panels/panel.h"

#include <vector>

class CollectionButton;
class CollectionItemButton;
class CollectionItemButton_Medal;
class EquipPanel;
struct Medal;

class CollectionPanel : public Panel {
public:
    // Every item goes into the built-in "misc" category.
    static constexpr bool USE_CATEGORIES = false;

    CollectionPanelCategory* _categoryTemplate = nullptr;

    std::optional<std::string> _pPrevPanelId() const override { return "MAIN"; }
    virtual eCollectionType _pCollectionType() const = 0;
    virtual bool _pToggleCollectionItemSelectedOnClicked() const { return true; }
    virtual bool _pShowItemLockedPopupOnClicked() const { return true; }
    virtual bool ShouldShowButton(const CollectionItemButton& button) const;
    virtual void OnCollectionItemButtonClicked(CollectionItemButton* button);

    void UpdateButtonsSelected(bool doAnimate);
    void SetButtonsVisibility();
    // The item buttons and their categories, built once from the collection present when they are first asked
    // for or the page first shows: a page that is never opened holds none.
    const std::vector<CollectionItemButton*>& _pButtons() {
        BuildButtons();
        return _buttons;
    }
    const std::vector<CollectionPanelCategory*>& _pCategories() {
        BuildButtons();
        return _categories;
    }

protected:
    void OnPreShow(bool doAnimate) override;
    void OnHideComplete(bool didAnimate) override;
    // What an unlock of a button's item refreshes: its owned look and every category's count.
    void RefreshAfterUnlock(CollectionItemButton* button);
    void BuildButtons();

    std::vector<CollectionPanelCategory*> _categories;
    std::vector<CollectionItemButton*> _buttons;
    bool _buttonsBuilt = false;
};

template <eCollectionType Type>
class CollectionPanelOf : public CollectionPanel {
public:
    eCollectionType _pCollectionType() const override { return Type; }
};

class CollectionPanel_Main : public Panel {
public:
    std::string _pId() const override { return "MAIN"; }
    std::vector<CollectionButton*> _collectionButtons;
    void OnBtnAvatars() { Show(1); }
    void OnBtnFrames() { Show(2); }
    void OnBtnSocial() { Show(3); }
    void OnBtnBanners() { Show(4); }
    void OnBtnDecks() { Show(5); }
    void OnBtnMedals() { Show(6); }
    void OnBtnPowerups();

private:
    void Show(int panelId);
};

class CollectionPanel_Social : public Panel {
public:
    std::string _pId() const override { return "SOCIAL"; }
    std::optional<std::string> _pPrevPanelId() const override { return "MAIN"; }
    void OnBtnEmojis() { Show(7); }
    void OnBtnPhrases() { Show(8); }
    void OnBtnChatStyle() { Show(9); }
    void OnBtnFX() { Show(10); }

private:
    void Show(int panelId);
};

// Avatars, frames and banners: the player info strip shows the new look a moment after it is equipped.
template <eCollectionType Type>
class CollectionPanelLook : public CollectionPanelOf<Type> {
public:
    void OnCollectionItemButtonClicked(CollectionItemButton* button) override;
};

class CollectionPanel_Avatars : public CollectionPanelLook<eCollectionType::AVATAR> {
public:
    std::string _pId() const override { return "AVATARS"; }
};
class CollectionPanel_Frames : public CollectionPanelLook<eCollectionType::FRAME> {
public:
    std::string _pId() const override { return "FRAMES"; }
};
class CollectionPanel_Banners : public CollectionPanelLook<eCollectionType::BANNER> {
public:
    std::string _pId() const override { return "BANNERS"; }
};
class CollectionPanel_ChatStyles : public CollectionPanelOf<eCollectionType::SOCIAL_CHAT_STYLE> {
public:
    std::string _pId() const override { return "CHAT_STYLE"; }
    std::optional<std::string> _pPrevPanelId() const override { return "SOCIAL"; }
};
class CollectionPanel_FX : public CollectionPanelOf<eCollectionType::SOCIAL_FX> {
public:
    std::string _pId() const override { return "FX"; }
    std::optional<std::string> _pPrevPanelId() const override { return "SOCIAL"; }
};

// Emojis and phrases: a limited number are equipped, into the slots of the equip panel.
template <eCollectionType Type>
class CollectionPanelEquippable : public CollectionPanelOf<Type> {
public:
    EquipPanel* _equipPanel = nullptr;
    std::optional<std::string> _pPrevPanelId() const override { return "SOCIAL"; }
    void OnRegisterScreen() override;
    void OnCollectionItemButtonClicked(CollectionItemButton* button) override;

protected:
    void OnPreSetShowing(bool showing, bool doAnimate) override;
};

class CollectionPanel_Emojis : public CollectionPanelEquippable<eCollectionType::SOCIAL_EMOJI> {
public:
    std::string _pId() const override { return "EMOJIS"; }
};
class CollectionPanel_Phrases : public CollectionPanelEquippable<eCollectionType::SOCIAL_PHRASE> {
public:
    std::string _pId() const override { return "PHRASES"; }
};

class CollectionPanel_Decks : public CollectionPanelOf<eCollectionType::DECK> {
public:
    std::string _pId() const override { return "DECKS"; }
    bool _pToggleCollectionItemSelectedOnClicked() const override { return false; }
    bool ShouldShowButton(const CollectionItemButton& button) const override;
    void OnCollectionItemButtonClicked(CollectionItemButton* button) override;
};

class CollectionPanel_Medals : public CollectionPanelOf<eCollectionType::MEDAL> {
public:
    std::string _pId() const override { return "MEDALS"; }
    bool _pToggleCollectionItemSelectedOnClicked() const override { return false; }
    bool _pShowItemLockedPopupOnClicked() const override { return false; }
    void OnCollectionItemButtonClicked(CollectionItemButton* button) override;

private:
    Routine OfferNextTierAfterRewards(Ref<CollectionItemButton_Medal> button, const Medal* medal);
};
