#pragma once
// A button of the collections' main page for one or more collection kinds: how many of their items the player
// owns, and a pip counting the new ones.
#include "ui/buttons/project_button.h"

#include <vector>

class Label;
enum class eCollectionType : int;

class CollectionButton : public ProjectButton {
public:
    bool _showNotifications = true;
    bool _countCollectionItemsShowingInStarShop = false;
    std::vector<eCollectionType> _collectionTypes;
    Label* _txtNumOwned = nullptr;

    eCollectionType _pCollectionType() const;
    void Refresh();

protected:
    void OnEnable() override;
};
