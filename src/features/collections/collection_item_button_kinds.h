#pragma once
// The item buttons of each collection kind. Most show the item's picture alone; an avatar sits on its coloured
// disc, a frame goes round the player's avatar, a phrase is shown in the player's chat style and a chat style as a
// bubble in its own; a deck shows how many of its symbols are found, and a medal its highest claimed tier and the
// overlay that says a tier waits to be claimed. A medal stays new until it is tapped or claimed, not only seen.
#include "features/collections/collection_item_button.h"

#include <string>

class ClipPlayer;
class Label;
class PhraseBubble;
struct CollectableDeck;
struct Medal;

class CollectionItemButton_Avatar : public CollectionItemButton {
public:
    Picture* _imgBackground = nullptr;
    eCollectionType _pCollectionType() const override { return eCollectionType::AVATAR; }
    void SetCollectionItem(const CollectionItem* item) override;
};

class CollectionItemButton_Banner : public CollectionItemButton {
public:
    eCollectionType _pCollectionType() const override { return eCollectionType::BANNER; }
};

class CollectionItemButton_ChatStyle : public CollectionItemButton {
public:
    PhraseBubble* _phraseBubble = nullptr;
    eCollectionType _pCollectionType() const override { return eCollectionType::SOCIAL_CHAT_STYLE; }
    void SetCollectionItem(const CollectionItem* item) override;
};

class CollectionItemButton_Emoji : public CollectionItemButton {
public:
    eCollectionType _pCollectionType() const override { return eCollectionType::SOCIAL_EMOJI; }
};

// Shown round the avatar the player has on now, on that avatar's disc.
class CollectionItemButton_Frame : public CollectionItemButton {
public:
    Picture* _imgAvatar = nullptr;
    Picture* _imgFrameShadow = nullptr;
    Picture* _imgBackground = nullptr;
    eCollectionType _pCollectionType() const override { return eCollectionType::FRAME; }
    void LoadAssets() override;
    void UnloadAssets() override;

protected:
    void OnEnable() override;
};

class CollectionItemButton_FX : public CollectionItemButton {
public:
    eCollectionType _pCollectionType() const override { return eCollectionType::SOCIAL_FX; }
};

// The phrase's words in the bubble of the chat style the player has on now.
class CollectionItemButton_Phrase : public CollectionItemButton {
public:
    PhraseBubble* _phraseBubble = nullptr;
    eCollectionType _pCollectionType() const override { return eCollectionType::SOCIAL_PHRASE; }
    void SetCollectionItem(const CollectionItem* item) override;

protected:
    void OnEnable() override;
};

class CollectionItemButton_Deck : public CollectionItemButton {
public:
    SceneObject* _goNumSymbolsMatched = nullptr;
    Label* _txtNumSymbolsMatched = nullptr;

    eCollectionType _pCollectionType() const override { return eCollectionType::DECK; }
    void UpdateOwned(bool doAnimate) override;

protected:
    void OnEnable() override;
};

class CollectionItemButton_Medal : public CollectionItemButton {
public:
    SceneObject* _claimOverlay = nullptr;
    // The overlay's clips: a pulse that loops while a tier waits, and a punch when the medal is tapped.
    ClipPlayer* _animClaimOverlay = nullptr;
    std::string _animClipClaimOverlayPulse;
    std::string _animClipClaimOverlayPunch;

    eCollectionType _pCollectionType() const override { return eCollectionType::MEDAL; }
    bool _pStopItemNotifyingOnShow() const override { return false; }
    // Only a medal: anything else is logged and the button switched off.
    void SetCollectionItem(const CollectionItem* item) override;
    const Medal* _pMedal() const;
    bool _pClaimOverlayShowing() const;
    void _pClaimOverlayShowing(bool showing);
    void SetToHighestClaimedTier();
    // Plays the punch from its start, and the pulse again after it.
    void PunchClaimOverlay();
    void LoadAssets() override;

protected:
    void OnEnable() override;

private:
    // The new mark shows only while Collect does not: Collect says all it would, and the two with the equipped
    // mark stood over the medal's picture at once.
    void ShowNewMark();

    bool _pulseQueued = false;
};
