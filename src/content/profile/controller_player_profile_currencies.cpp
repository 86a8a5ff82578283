// Balances, power-up counts, the full-game flag and the equipped cosmetics.
#include "content/permissions/controller_permissions.h"
#include "content/profile/content_hooks.h"
#include "content/profile/equipped_item_images.h"
#include "content/profile/profile_values.h"
#include "ui/buttons/project_button.h"

#include <algorithm>

// Changes the player's balances and equipped looks, and tells the rest of the game about it.
// Spending does not ask whether the player can pay, so callers check with the CanAfford methods
// first; the old balance is read before the write so that the report can carry it. Avatar, frame
// and banner setters share Equip, which swaps the held image, stores the id and then informs the
// listeners.
bool ControllerPlayerProfile::CanAffordCoins(int coins) {
    return _pCoins() >= coins;
}

void ControllerPlayerProfile::SpendCoins(int amount, eSpendCoinsPlacement placement, const std::string& itemID) {
    int before = _pCoins();
    // Stops at zero: spending 15 from a balance of 10 stores 0, while the report still carries the
    // amount 15 and the old balance 10.
    _pCoins(std::max(before - amount, 0));
    ContentHooks::Report(&ContentHooks::onSpendCoins, amount, before, placement, itemID);
}

bool ControllerPlayerProfile::CanAffordKeys(int amount) {
    return _pKeys() >= amount;
}

// Subtracts without a lower bound, so CanAffordKeys has to hold before the call.
void ControllerPlayerProfile::SpendKeys(int amount, eSpendKeysPlacement placement, const std::string& itemID) {
    int before = _pKeys();
    _pKeys(before - amount);
    ContentHooks::Report(&ContentHooks::onSpendKeys, amount, before, placement, itemID);
}

int ControllerPlayerProfile::_pKeys() {
    return V()._keys._pValue();
}

void ControllerPlayerProfile::_pKeys(const int& value) {
    V()._keys._pValue(value);
    // Spending down to zero does not withdraw the permission, since no write here sets it to
    // false.
    if (_pKeys() > 0) ControllerPermissions::SetPermission(eFeature::TREASURE_VAULT, true, true);
    // Raised for every write, also one that keeps the balance.
    _OnKeysChanged().Raise(value);
}

int ControllerPlayerProfile::GetPowerUpCount(const std::string& id) {
    int count = 0;
    return V()._powerUps.TryGetValue(id, count) ? count : 0;
}

// An id rejected by IsStorableText leaves the counts unchanged, also when it comes through
// IncreasePowerUpCount.
void ControllerPlayerProfile::SetPowerUpCount(const std::string& id, int value) {
    if (IsStorableText(id, true, "power-up id")) V()._powerUps.Set(id, value);
}

void ControllerPlayerProfile::IncreasePowerUpCount(const std::string& id, int numToAdd) {
    SetPowerUpCount(id, GetPowerUpCount(id) + numToAdd);
}

void ControllerPlayerProfile::UnlockFullGame() {
    _pFullGameUnlocked(true);
    ProjectButton::RemoveCoins();
}

void ControllerPlayerProfile::RelockFullGame() {
    _pFullGameUnlocked(false);
    ProjectButton::AddCoins();
}

namespace {

// The equip of an avatar, frame or banner: the image of the equipped item stays loaded while it is equipped, and
// the change is told to analytics, the friends' presence and the leaderboards.
void Equip(SaveDataStringValue& slot, const std::string& id, eCollectionType type) {
    // Equipping the same id again must not release and hold its image once more or repeat the
    // reports.
    if (slot._pValue() == id) return;
    // The release needs the old id, so it comes before the slot is written. The leaderboard push
    // reads the ids back through the getters, so it comes after.
    EquippedItemImages::Release(type, slot._pValue());
    EquippedItemImages::Hold(type, id);
    slot._pValue(id);
    ContentHooks::Report(&ContentHooks::onItemEquipped, id, type);
    ContentHooks::Report(&ContentHooks::onLookChanged);
    ControllerPlayerProfile::SaveUserToLeaderboards();
}

}  // namespace

std::string ControllerPlayerProfile::_pPlayerAvatarID() {
    return V()._playerAvatarID._pValue();
}
void ControllerPlayerProfile::_pPlayerAvatarID(const std::string& id) {
    Equip(V()._playerAvatarID, id, eCollectionType::AVATAR);
}
std::string ControllerPlayerProfile::_pPlayerFrameID() {
    return V()._playerFrameID._pValue();
}
void ControllerPlayerProfile::_pPlayerFrameID(const std::string& id) {
    Equip(V()._playerFrameID, id, eCollectionType::FRAME);
}
std::string ControllerPlayerProfile::_pPlayerBannerID() {
    return V()._playerBannerID._pValue();
}
void ControllerPlayerProfile::_pPlayerBannerID(const std::string& id) {
    Equip(V()._playerBannerID, id, eCollectionType::BANNER);
}
