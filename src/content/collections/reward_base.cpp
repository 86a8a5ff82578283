/*
 * Shows one reward as a visual with a picture, a rarity badge and captions, and flies it into its
 * slot. InitMovement hides the visual, StartMovement stores the path and the delay, and OnUpdate
 * runs the delay down and launches BeginFlyIn once. The fading group found or added at creation,
 * or by InitMovement if that comes first, carries the transparency throughout.
 */
#include "content/collections/reward_base.h"

#include "core/extensions/extension_methods.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"

#include <algorithm>

// --- Rarity badge ---

void RarityTag::SetRarity(eRarity rarity) {
    // Both tables are indexed by the rarity's integer value, so their order has to follow the enum
    // from 0 to 3. Any other value leaves the badge as it was.
    static constexpr const char* kKeys[] = {"Rarity.Common", "Rarity.Rare", "Rarity.Epic", "Rarity.Legendary"};
    const std::string* sprites[] = {&_sprCommon, &_sprRare, &_sprEpic, &_sprLegendary};
    const int index = EnumInt(rarity);
    if (index < 0 || index > 3 || !_imgRarity || !_txtRarity) return;
    _imgRarity->SetPicture(*sprites[index]);
    _txtRarity->SetText(ProjectLocalisationFacade::GetLocalisedText(kKeys[index]));
    // The tag grows with its word, which keeps clear of the tag's round ends: "Common" and "Legendary" are wider
    // than the shortest tag leaves room for.
    constexpr float kShortest = 250, kEnd = 40;
    RectTransform* tag = Object().GetComponent<RectTransform>();
    RectTransform* words = _txtRarity->Object().GetComponent<RectTransform>();
    if (!tag || !words || _txtRarity->Object().Parent() != &Object()) return;
    // The text must be set before it is measured. A word 200 wide gives a tag of 280 and a text
    // box of 270; a word 100 wide would give 180 and is raised to 250.
    const float width = std::max(kShortest, _txtRarity->Layout().bounds.width + 2 * kEnd);
    tag->SetSizeDelta({width, tag->SizeDelta().y});
    words->SetSizeDelta({width - 10, words->SizeDelta().y});
}

// --- Visual ---

void RewardBase::OnCreate() {
    if (!(_canvasGroup = Ref<CanvasGroup>(GetComponent<CanvasGroup>())))
        _canvasGroup = Ref<CanvasGroup>(&Object().AddComponent<CanvasGroup>());
}

void RewardBase::OnEnable() {
    // OnDisable empties the picture but leaves _assetAddressSprite alone, which is what allows it
    // to be restored here.
    if (_imgAssetAddress && !_assetAddressSprite.empty()) _imgAssetAddress->SetPicture(_assetAddressSprite);
}

void RewardBase::OnDisable() {
    // The picture is let go while nothing shows it, and drawn again when the visual comes back.
    if (_imgAssetAddress) _imgAssetAddress->SetPicture("");
}

void RewardBase::SetAssetAddressSprite(const std::string& picture, Picture* image) {
    if (!image || picture.empty()) return;
    _assetAddressSprite = picture;
    _imgAssetAddress = image;
    image->SetPicture(picture);
}

void RewardBase::InitMovement() {
    // A visual is made under the popup's hidden panel, before its first activation has given it its fading group:
    // it gets one here, or it would stand in its slot, fully drawn, from the moment the panel shows until its turn.
    if (!_canvasGroup)
        if (!(_canvasGroup = Ref<CanvasGroup>(GetComponent<CanvasGroup>())))
            _canvasGroup = Ref<CanvasGroup>(&Object().AddComponent<CanvasGroup>());
    _canvasGroup->SetAlpha(0);
    _doUpdateMovement = false;
    _started = false;
}

// Only arms the movement; nothing moves until OnUpdate has used up the delay. Resetting _started
// lets a visual that has already flown fly again.
void RewardBase::StartMovement(Vector2 startPos, Vector2 holdPos, float delay, bool fromBox) {
    _startPosition = startPos;
    _holdPosition = holdPos;
    _delay = delay;
    _fromBox = fromBox;
    _started = false;
    _doUpdateMovement = true;
}

void RewardBase::OnUpdate() {
    if (!_doUpdateMovement || _started) return;
    // The delay runs down 1.33 times as fast as the clock, so a delay of 2 is over after about
    // 1.5. A delay of zero or less starts the flight on the next update.
    _delay -= Time::Delta() * 1.33f;
    if (_delay > 0) return;
    _started = true;
    BeginFlyIn();
}

void RewardBase::BeginFlyIn() {
    // The callback and the first sound come before the check below, so they happen even when there
    // is nothing to animate.
    if (_fromBox && _onFlyInStarted) _onFlyInStarted(*this);
    SoundFacade::PlayOneShot("GUI_NEW_SYMBOL_MOVE");
    RectTransform* rect = _rectTransAnim.Get();
    if (!rect || !_canvasGroup) return;
    SceneObject& moving = rect->Object();
    // Tweens left from an earlier flight would go on pulling at the position and scale set next.
    Tweens::Kill(moving);
    rect->SetAnchoredPosition(_startPosition);
    moving.SetLocalScale(0.2f);
    _canvasGroup->SetAlpha(0);
    // The flight has two legs. In the first 0.3 the visual goes from start to hold position, grows
    // from 0.2 to 2 and fades in; the second waits that long, then takes 0.35 to settle at {0, 0}
    // and scale 1, ending at 0.65.
    Tweens::AnchorPosition(*rect, _holdPosition, 0.3).SetTarget(moving);
    Tweens::Scale(moving, 2, 0.3);
    Tweens::Fade(*_canvasGroup, 1, 0.3);
    Tweens::AnchorPosition(*rect, {0, 0}, 0.35).SetDelay(0.3).SetTarget(moving);
    Tweens::Scale(moving, 1, 0.35).SetDelay(0.3);
    SoundFacade::PlayOneShot("GUI_NEW_SYMBOL_APPEAR", 0.35f);
}

void RewardBase::SetRarity(bool showRarity, eRarity rarity) {
    if (_rarityTag) {
        _rarityTag->SetRarity(rarity);
        _rarityTag->Object().SetActive(showRarity);
    }
    // The sound group follows the rarity even when the badge is hidden or absent; COMMON and
    // unknown values get the default.
    switch (rarity) {
        case eRarity::RARE: _audioGroup = "GUI_REWARD_RARE"; break;
        case eRarity::EPIC: _audioGroup = "GUI_REWARD_EPIC"; break;
        case eRarity::LEGENDARY: _audioGroup = "GUI_REWARD_LEGENDARY"; break;
        default: _audioGroup = kDefaultAudio; break;
    }
}

// --- Texts ---

std::string RewardBase::GetFormattedItemNameAndType(const std::string& itemName, const std::string& itemType,
                                                    bool showItemName) {
    std::string text;
    if (showItemName) text = "<size=80%>" + itemName + "</size>\n";
    return text + itemType;
}

std::string RewardBase::GetFormattedItemAmountAndName(int itemAmount, const std::string& itemName, bool showItemName) {
    // The amount leads and the name goes below it in smaller type, the reverse of
    // GetFormattedItemNameAndType, where the name stands on top.
    std::string text = ExtensionMethods::ToStringShorthand(itemAmount);
    if (showItemName) text += "\n<size=50%>" + itemName + "</size>";
    return text;
}
