#pragma once
// The shop's pages and its two tabs. The featured page holds the daily deals and the mystery box; the star shop
// leads to the catalogue pages (one per collection kind, and the social page that leads to four of them) and to
// the power-ups, which show once one of them is unlocked.
#include "features/shop/shop_panel.h"
#include "platform/base/math.h"

#include <vector>

class CollectionItemButton;
class DailyDealButton;
class Label;
class MysteryBoxButton;
class ProjectButton;
struct PowerUp;
enum class eCollectionType : int;

class ShopTabButton : public Component {
public:
    ProjectButton* _button = nullptr;
    SceneObject* _bgUnselected = nullptr;
    SceneObject* _bgSelected = nullptr;
    Label* _txtLabel = nullptr;
    Color _labelColorUnselected = Color::White();
    Color _labelColorSelected = Color::White();
    bool _pIsSelected() const { return _isSelected; }
    void _pIsSelected(bool selected);

private:
    bool _isSelected = false;
};

class ShopPanel_Featured : public ShopPanel {
public:
    std::string _pId() const override { return "FEATURED"; }
    MysteryBoxButton* _btnMysteryBox = nullptr;
    std::vector<DailyDealButton*> _dailyDeals;
    void OnBtnDailyDeal(DailyDealButton* button);
    void OnBtnMysteryBox();
};

class ShopPanel_StarShop : public ShopPanel {
public:
    std::string _pId() const override { return "STAR_SHOP"; }
    ProjectButton* _btnPowerups = nullptr;
    void OnBtn(int panelId);

protected:
    void OnPreShow(bool doAnimate) override;
};

class ShopPanel_Social : public ShopPanel {
public:
    std::string _pId() const override { return "SOCIAL"; }
    std::optional<std::string> _pPrevPanelId() const override { return "STAR_SHOP"; }
    void OnBtn(int panelId);
};

class ShopPanel_Collection : public ShopPanel {
public:
    std::string _panelId;
    std::string _prevPanelId;
    eCollectionType _collectionType{};
    // Makes one item button under the grid; set by the layout.
    std::function<CollectionItemButton&(const CollectionItem&)> _makeButton;

    std::string _pId() const override { return _panelId; }
    std::optional<std::string> _pPrevPanelId() const override { return _prevPanelId; }
    eCollectionType _pCollectionType() const { return _collectionType; }
    // The item buttons, built once from the collection present when they are first asked for or the panel first
    // shows: a panel that is never opened holds none.
    const std::vector<CollectionItemButton*>& _pButtons() {
        BuildButtons();
        return _buttons;
    }
    void OnCollectionItemButtonClicked(CollectionItemButton* button);

protected:
    void OnPreShow(bool doAnimate) override;
    void OnHideComplete(bool didAnimate) override;

private:
    void BuildButtons();

    std::vector<CollectionItemButton*> _buttons;
    bool _buttonsBuilt = false;
};

class ShopPowerUpButton : public ProjectButton {
public:
    Label* _txtName = nullptr;
    SceneObject* _imgIcon = nullptr;
    const PowerUp* _pPowerUp() const { return _powerUp; }
    void SetPowerup(const PowerUp& powerUp);

private:
    const PowerUp* _powerUp = nullptr;
};

class ShopPanel_PowerUps : public ShopPanel {
public:
    std::string _pId() const override { return "POWERUPS"; }
    std::optional<std::string> _pPrevPanelId() const override { return "STAR_SHOP"; }
    ProjectButton* _btnFtueBundle = nullptr;
    std::function<ShopPowerUpButton&(const PowerUp&)> _makeButton;
    ProjectButton* _pBtnFtueBundle() const { return _btnFtueBundle; }
    void OnRegisterScreen() override;
    void OnPowerUpButtonClicked(ShopPowerUpButton* button);
    void OnFtueFreeBundleClicked();

protected:
    void OnPreShow(bool doAnimate) override;

private:
    std::vector<ShopPowerUpButton*> _btnPowerUps;
    std::vector<PowerUp> _powerUps;
};
