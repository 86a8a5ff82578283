#pragma once
// The player's side of a collection item, reached from the item: each call goes through the profile's record of
// the item, which it makes on first use.
//
//     if (!CollectionItemSaveData_Extensions::IsOwned(avatar)) ShowLock();
//     CollectionItemSaveData_Extensions::SetOwned(avatar, true, false);
#include <string>

class CollectionItem;
class CollectionItemSaveData;
class CollectionItemSaveData_Deck;
struct CollectableDeck;

namespace CollectionItemSaveData_Extensions {

CollectionItemSaveData& GetSaveData(const CollectionItem& item);
bool IsOwned(const CollectionItem& item);
// False for an item that shows while not owned.
bool IsHiddenDueToNotBeingOwned(const CollectionItem& item);
void SetOwned(const CollectionItem& item, bool owned, bool andSetNotifying);
bool IsNotifying(const CollectionItem& item);
void SetNotifying(const CollectionItem& item, bool notifying);
// Forgets the record and its key.
void ResetProgress(const CollectionItem& item);

}  // namespace CollectionItemSaveData_Extensions

namespace CollectionItemSaveData_Deck_Extensions {

// None when the item's record is not a deck's.
CollectionItemSaveData_Deck* GetSaveData(const CollectableDeck& deck);
int NumSymbolsMatched(const CollectableDeck& deck);
bool GetSymbolMatched(const CollectableDeck& deck, const std::string& symbolID);
void SetSymbolMatched(const CollectableDeck& deck, const std::string& symbolID, bool matched);

}  // namespace CollectionItemSaveData_Deck_Extensions
