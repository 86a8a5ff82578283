/*
 * Shows the equipped emojis or phrases in a row of slots and lets the player take them off. The
 * slots hold no choice of their own: they are refilled from the player profile when the screen
 * shows and after each change. A removal deselects the item, refills the slots, then raises an
 * event so that the item grid can repaint.
 */
#include "features/collections/equip_panel.h"

#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_visual.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

void EquipSlot::OnEnable() {
    // The slots stand on a gentle curve, lower towards the ends.
    if (!_curveOffsetter) return;
    const float x = Object().LocalPosition().x;
    // The slot's x becomes an angle on a circle, held within half a turn either way. At x = 0 the
    // offset is 0; a quarter of the circumference gives half of pi and an offset of one radius.
    const float theta = std::clamp(x * 2 * std::numbers::pi_v<float> / CURVE_CIRCUMFERENCE, -std::numbers::pi_v<float>,
                                   std::numbers::pi_v<float>);
    _curveOffsetter->SetLocalPosition({0, (1 - std::cos(theta)) * CURVE_RADIUS, 0});
}

void EquipSlot::SetItem(const CollectionItem* item, bool doAnimate) {
    // The flag lets the first call through even with a null item, so an empty slot still gets its
    // unequipped look. Later calls with the same item do nothing, so only slots that changed are
    // punched.
    if (_shown && item == _item) return;
    _shown = true;
    _item = item;
    if (_content_Equipped) _content_Equipped->SetActive(item != nullptr);
    if (_content_Unequipped) _content_Unequipped->SetActive(item == nullptr);
    if (!item) return;
    // At the size the layout gave the picture's place, which keeps it clear of the button that takes it off.
    if (_imgSprite) {
        const auto* rect = _imgSprite->GetComponent<RectTransform>();
        CollectionItemVisual::Show(theme::Node(*_imgSprite), *item, rect ? rect->SizeDelta().x : 150);
    }
    if (_txtName) {
        std::string name = item->_pName();
        // The unsigned char parameter matters, because toupper is undefined for negative char
        // values other than EOF.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        _txtName->SetText(name);
    }
    if (doAnimate && _content_Equipped) Tweens::PunchScale(*_content_Equipped, Vector3(0.25f), 0.2, 10, 1);
}

// True while the punch started by SetItem is playing on the equipped content.
bool EquipSlot::_pSettling() const {
    return _content_Equipped && Tweens::IsTweening(*_content_Equipped);
}

void EquipPanel::OnRegisterScreen() {
    _slots = Object().GetComponentsInChildren<EquipSlot>(true);
    for (size_t i = 0; i < _slots.size(); ++i) {
        // The slot's index is its place in this list, the same index used to pick its id from the
        // profile.
        _slots[i]->_pIndex(static_cast<int>(i));
        _slots[i]->_OnRemoveClicked.Subscribe(*this, [this](EquipSlot* slot) { OnSlotRemoveClicked(slot); });
    }
}

void EquipPanel::OnShowScreen() {
    PopulateSlotsFromPlayerProfile(false);
}

void EquipPanel::PopulateSlotsFromPlayerProfile(bool doAnimate) {
    const bool emojis = _collection == eCollection::EMOJIS;
    const std::vector<std::string> ids =
        emojis ? ControllerPlayerProfile::_pEquippedEmojiIDs() : ControllerPlayerProfile::_pEquippedPhraseIDs();
    const CollectionDatas* collections = GameData::_pCollections();
    // Ids fill the slots from the front. With 2 ids and 4 slots the last two get null, and taking
    // off the first item moves the second into slot 0.
    for (size_t i = 0; i < _slots.size(); ++i) {
        const CollectionItem* item = nullptr;
        if (i < ids.size() && collections)
            item = collections->GetItem(ids[i], emojis ? eCollectionType::SOCIAL_EMOJI : eCollectionType::SOCIAL_PHRASE,
                                        true);
        _slots[i]->SetItem(item, doAnimate);
    }
}

void EquipPanel::SetShowing(bool showing, bool doAnimate) {
    if (!_animRoot) return;
    // A running slide is stopped first, so a quick show and hide do not pull the panel in two
    // directions.
    Tweens::Kill(*_animRoot);
    if (showing) Object().SetActive(true);
    const Vector2 shown{_animRoot->AnchoredPosition().x, 0};
    const Vector2 hidden{_animRoot->AnchoredPosition().x, -Y_HIDDEN};
    if (!doAnimate) {
        _animRoot->SetAnchoredPosition(showing ? shown : hidden);
        return;
    }
    // The slide starts from the opposite end, wherever an interrupted one had left the panel. Only
    // y moves; x stays as it is.
    _animRoot->SetAnchoredPosition(showing ? hidden : shown);
    Tweens::AnchorPosition(*_animRoot, showing ? shown : hidden, showing ? 0.45 : 0.2)
        .SetEase(showing ? Ease::OutBack : Ease::Linear)
        .SetTarget(*_animRoot)
        .SetUnscaled(true);
}

void EquipPanel::OnSlotRemoveClicked(EquipSlot* slot) {
    // While a slot's removal plays, the next item has slid into it under the same button: a second press there
    // (a double tap) takes nothing more off.
    if (slot && slot->_pSettling()) return;
    // The item is read before the refill, which may put another item into this slot.
    const CollectionItem* item = slot ? slot->_pEquippedItem() : nullptr;
    SoundFacade::PlayOneShot(item ? "GUI_UNEQUIP" : "GUI_BUTTON_DECLINE");
    if (!item) return;
    item->_pIsSelected(false);
    PopulateSlotsFromPlayerProfile(true);
    // Raised last, so listeners see the final selection. By now the slot may hold the next item,
    // so a listener must not take the slot's item for the one removed.
    _OnSlotUnequipped.Raise(slot);
}
