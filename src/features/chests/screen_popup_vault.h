#pragma once
// The treasure vault: a row of chests the player opens with keys. Each opened chest draws a vault reward by its
// chance weight and reveals it in the rewards popup; once all three are open and that popup closes, the chests come
// back closed. The keys left show above them and follow every change of the count.
#include "ui/screens/screen_base_project.h"

#include <vector>

class Label;
class VaultChest;

class ScreenPopupVault : public ScreenBaseProject<ScreenPopupVault> {
public:
    void OnBtnChest(VaultChest* chest);
    void OnBtnClose();
    void OnBtnInfo() {}
    void UpdateKeysRemaining(int numKeys);
    void InitialiseChests(float baseDelay);
    void ClaimChest(VaultChest* chest);

    int _pNumOpened() const { return _numOpened; }
    std::string KeysText() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnScreenExitComplete() override;

private:
    int _numOpened = 0;

    // Set by the layout.
    Label* _txtKeysRemaining = nullptr;
    std::vector<VaultChest*> _chestButtons;
};
