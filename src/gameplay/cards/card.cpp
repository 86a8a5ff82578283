/*
 * Keeps the state of one playing card and shows it: which symbol is selected, which outlines are
 * up, and whether the card is shaking, golden or under the wrong-match overlay. Taps and remote
 * players' taps change the selection and the outlines at once, while shakes, expiring wrong taps,
 * the overlay's fade and the golden shine are recorded as state that OnUpdate plays out frame by
 * frame. OnStart must have run for the overlay to exist, and InitialiseWrongMatch chooses the
 * parent that shakes. Symbols are addressed by position, by id or by image index, three different
 * keys that must not be mixed.
 */
#include "gameplay/cards/card.h"

#include "content/config/game_data.h"
#include "gameplay/cards/card_decorations.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/round/round_audio.h"
#include "platform/animation/noise.h"
#include "platform/animation/tweens.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>

// The common guard for positions: null for an index out of range and for an entry that holds no
// image, so callers need a single test.
CardImage* Card::ImageAt(int index) const {
    return index >= 0 && index < SymbolCount() ? _cardImages[index].Get() : nullptr;
}

// --- Taps ---

void Card::OnBtnImageTapped(const std::string& id) {
    // Does not stop at the first hit: if two symbols share the id, both are tapped and the later
    // one stays selected. An unknown id leaves the selection alone.
    for (int i = 0; i < SymbolCount(); ++i)
        if (CardImage* image = ImageAt(i); image && image->_pID() == id) OnBtnImageTapped(i);
}

void Card::OnBtnImageTapped(int index) {
    // A frozen card ignores taps and keeps its selection.
    if (_freeze || _cardImages.empty()) return;
    // Tapping the selected symbol again makes no click, but it still bounces below.
    if (index != _selectedIndex) RoundAudio::PlayOneShot("GAME_CLICK_SYMBOL");
    _selectedIndex = index;
    if (index >= 0 && index < SymbolCount()) {
        CardImage* image = ImageAt(index);
        if (!image) return;
        _selectedImageIndex = image->_pImageIndex();
        _selectedSymbolID = image->_pID();
        image->BounceScale();
    } else {
        // An index outside the card, such as -1, clears the selection. The id then reads
        // "INVALID", whereas ResetSelected leaves it empty, so a test for no selection by id must
        // allow for both.
        _selectedImageIndex = -1;
        _selectedSymbolID = "INVALID";
    }
}

// Clears the selection, the outlines, the grey and the wrong-match state. The freeze and the
// timers of recorded wrong taps are left as they are.
void Card::ResetSelected() {
    _selectedIndex = -1;
    _selectedImageIndex = -1;
    _selectedSymbolID.clear();
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get()) {
            image->SetOutline(0, Color::White());
            image->SetGreyScale(0, 0);
        }
    _wrongMatch = false;
}

void Card::EnableTapping(bool enabled) {
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get()) image->SetButtonInteractable(enabled);
}

void Card::EnableTappingOnlyOnMatchingSymbol(const std::string& symbol) {
    // Sets both ways: matching symbols become tappable and the rest do not. An id that is not on
    // the card disables them all, until EnableTapping(true).
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get()) image->SetButtonInteractable(image->_pID() == symbol);
}

// The remote player's symbol becomes this card's selection, as after a local tap, but without
// click or bounce and regardless of the freeze.
void Card::OnRemotePlayerCorrectTap(float width, Color colour, int index) {
    CardImage* image = ImageAt(index);
    if (!image) return;
    image->SetOutline(width, colour);
    _selectedIndex = index;
    _selectedImageIndex = image->_pImageIndex();
    _selectedSymbolID = image->_pID();
}

void Card::OnRemotePlayerWrongTap(float width, Color colour, int index, int playerNumber) {
    // A wrong tap on the symbol already selected here is dropped, so it cannot recolour the
    // selection's outline.
    if (index < 0 || index == _selectedIndex || index >= SymbolCount()) return;
    if (CardImage* image = ImageAt(index)) image->SetOutline(width, colour);
    // The entry is a countdown: OnUpdate takes the outline away once the wrong-symbol freeze time
    // has run out.
    _wrongTaps.emplace_back(index, GameData::_pWrongSymbolFreezeTime(), colour, playerNumber);
    WobbleSelectedImage();
}

// --- Queries ---

std::string Card::CalculateMatchingSymbol(const Card* otherCard) const {
    if (!otherCard) return {};
    // This card's order decides, not the other's: symbols a, b, c against c, b give b.
    for (auto& mine : _cardImages) {
        CardImage* a = mine.Get();
        if (!a) continue;
        for (auto& theirs : otherCard->_cardImages)
            if (CardImage* b = theirs.Get(); b && b->_pID() == a->_pID()) return a->_pID();
    }
    return {};
}

// Compares image indices, while CalculateMatchingSymbol compares ids. Pairs are counted, not
// distinct symbols: 4 and 4 on one card against a single 4 on the other make two pairs, hence
// false. The second pair ends the search early.
bool Card::SharesOneMatch(const Card* src, const Card* dst) {
    if (!src || !dst || src->_cardImages.empty()) return false;
    int matches = 0;
    for (auto& s : src->_cardImages) {
        CardImage* a = s.Get();
        if (!a) continue;
        for (auto& d : dst->_cardImages) {
            CardImage* b = d.Get();
            if (b && a->_pImageIndex() == b->_pImageIndex() && ++matches > 1) return false;
        }
    }
    return matches == 1;
}

std::string Card::GetSymbolIdFromIndex(int index) const {
    CardImage* image = ImageAt(index);
    return image ? image->_pID() : "INVALID";
}

int Card::GetSymbolIndexFromId(const std::string& id) const {
    for (int i = 0; i < SymbolCount(); ++i)
        if (CardImage* image = ImageAt(i); image && image->_pID() == id) return i;
    // A miss gives a number far beyond a card's positions rather than -1; ImageAt turns it into
    // null like other indices out of range.
    return kNoSymbolIndex;
}

int Card::GetIconIndexFromImageIndex(int imageIndex) const {
    for (int i = 0; i < SymbolCount(); ++i)
        if (CardImage* image = ImageAt(i); image && image->_pImageIndex() == imageIndex) return i;
    // A miss gives 0, which is also the first symbol's position, so the result alone does not show
    // whether the image was found.
    return 0;
}

SceneObject* Card::GetTransformForSymbol(const std::string& id) const {
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get(); image && image->_pID() == id) return &image->Object();
    return nullptr;
}

namespace {
// Looks at the symbol's own active flag, so symbols on a card that is itself inactive still count.
// The world scale is used, so shrinking a parent to nothing hides them too. The limit is on the
// squared length: a uniform scale of 0.00001 gives 3e-10 and counts, 0.000001 gives 3e-12 and does
// not.
bool Counts(const CardImage& image, bool includeZeroScale) {
    if (!image.Object().IsActiveSelf()) return false;
    if (includeZeroScale) return true;
    Vector3 scale = image.Object().LossyScale();
    return glm::dot(scale, scale) >= 1e-10f;
}
}  // namespace

int Card::GetActiveSymbolCount(bool includeZeroScale) const {
    int count = 0;
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get(); image && Counts(*image, includeZeroScale)) ++count;
    return count;
}

void Card::GetAllSymbols(std::vector<std::string>& symbols, const std::string& correctSymbolID,
                         bool includeZeroScale) const {
    // Appends without clearing, so symbols of several cards can be gathered in one list; the
    // caller empties it. An id appears once for each image that carries it.
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get(); image && image->_pID() != correctSymbolID && Counts(*image, includeZeroScale))
            symbols.push_back(image->_pID());
}

void Card::GetAllCardImages(std::vector<CardImage*>& cardImages) const {
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get()) cardImages.push_back(image);
}

// --- Symbol effects ---

void Card::RemoveSymbol(const std::string& symbolID) {
    // Only deactivates the image. The entry stays in the list, so the other symbols keep their
    // positions, and InitialiseImages brings it back.
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get(); image && image->_pID() == symbolID) image->Object().SetActive(false);
}

void Card::SetSymbolScale(const std::string& symbolID, Vector3 scale) {
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get(); image && image->_pID() == symbolID) image->SetDesiredScale(scale, true);
}

void Card::ResetSymbolScales() {
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get()) image->ResetDesiredScale();
}

void Card::PulseSymbol(const std::string& symbolID) {
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get(); image && image->_pID() == symbolID) {
            image->BounceScale();
            RoundAudio::PlayOneShot("GAME_SYMBOL_PULSE");
        }
}

void Card::WobbleSelectedImage() {
    // With nothing selected the index is -1, ImageAt gives null and nothing wobbles.
    if (CardImage* image = ImageAt(_selectedIndex)) image->ShakeRotation();
}

void Card::WobbleImageByIndex(int index) {
    if (CardImage* image = ImageAt(index)) image->ShakeRotation();
}

void Card::SetOutlineOnSelectedImage(float width, Color colour) {
    // Checked first, so that without a selected image the outlines already on the card stay. With
    // one, its outline is the only one left.
    if (!ImageAt(_selectedIndex)) return;
    for (int i = 0; i < SymbolCount(); ++i)
        if (CardImage* image = ImageAt(i))
            i == _selectedIndex ? image->SetOutline(width, colour) : image->SetOutline(0, Color::White());
}

void Card::SetOutlineOnImageByIconIndex(float width, Color colour, int indexIcon) {
    if (CardImage* image = ImageAt(indexIcon)) image->SetOutline(width, colour);
}

void Card::InitialiseWhirlpool() {
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get(); image && !image->_pRestrictRotation()) image->InitialiseWhirlpool();
}

// --- Card effects ---

void Card::ShakeCard(float time, float amount) {
    // Only stores the values; OnUpdate does the moving. A new shake replaces the one in progress
    // instead of adding to it.
    _shakeTime = time;
    _shakeAmount = amount;
}

void Card::PunchScaleCard() {
    // Acts on the parent taken by InitialiseWrongMatch, not on the card's own transform; without
    // one there is no punch.
    if (RectTransform* target = _rectTransShake.Get()) Tweens::PunchScale(target->Object(), Vector3(0.1f), 0.4, 0, 0);
}

void Card::WrongMatchStart(bool allowTapWrongMatchOverlay) {
    // Stays set after the one-second shake is over, keeping the overlay up until WrongMatchEnd or
    // ResetSelected.
    _wrongMatch = true;
    ShakeCard(1, 150);
    _allowTapWrongMatchOverlay = allowTapWrongMatchOverlay;
}

void Card::InitialiseWrongMatch() {
    // Puts the old target back at rest before a new base is read. If the parent is the same and a
    // shake is running, its momentary offset would otherwise become the new resting position.
    if (RectTransform* old = _rectTransShake.Get()) {
        old->SetAnchoredPosition(_baseAnchorPosShake);
        old->Object().SetLocalRotation(Quaternion(1, 0, 0, 0));
    }
    // Cleared first, so that a card without a parent, or whose parent has no RectTransform, has
    // nothing to shake.
    _rectTransShake = nullptr;
    SceneObject* parent = Object().Parent();
    if (RectTransform* rect = parent ? parent->GetComponent<RectTransform>() : nullptr) {
        _rectTransShake = rect;
        _baseAnchorPosShake = rect->AnchoredPosition();
    }
}

void Card::_pGoldenCardActive(bool active) {
    // The face's tint starts changing here over a quarter of a second; the GoldenCard hears of the
    // flag in the next OnUpdate.
    _goldenCardActive = active;
    if (Picture* face = _imgCard.Get()) Tweens::ColorTo(*face, active ? COLOR_CARD_GOLD : COLOR_CARD_REGULAR, 0.25);
}

void Card::InitialiseGoldenCard(GoldenCard* goldenCard) {
    _goldenCard = goldenCard;
    if (goldenCard) goldenCard->Initialise();
}

// --- Set-up ---

void Card::InitialiseImages() {
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get()) {
            // Undoes RemoveSymbol, so a card can be used again with all its symbols.
            image->Object().SetActive(true);
            image->Initialise();
            image->ResetDesiredScale();
        }
}

void Card::Initialise(const CardMotion* motion) {
    ResetSelected();
    InitialiseImages();
    // Without settings the card is merely reset, and no rotation or pulse is started.
    if (!motion) return;

    std::vector<CardImage*> rotating;
    for (auto& ref : _cardImages)
        if (CardImage* image = ref.Get(); image && !image->_pRestrictRotation()) rotating.push_back(image);
    // The first symbol's flag is drawn at random and then flips from symbol to symbol, so
    // neighbours in the draw differ.
    bool flag = Random::Range(0.0f, 1.0f) > 0.5f;
    int count = motion->rotatingSymbols;
    // Asking for more rotating symbols than are free to rotate is allowed: the loop ends when the
    // list runs out. Picked images leave the list, so none is drawn twice.
    for (int i = 0; i < count && !rotating.empty(); ++i) {
        int at = Random::Range(0, static_cast<int>(rotating.size()));
        // Spreads the symbols evenly from 0 to 1: three get 0, 0.5 and 1. A single one takes the
        // middle, which also avoids dividing by zero.
        float lerp = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        rotating[at]->InitialiseRotation(static_cast<eSymbolRotationSpeed>(motion->rotationSpeed),
                                         static_cast<eSymbolRotationDirection>(motion->rotationDirection), lerp, flag);
        rotating.erase(rotating.begin() + at);
        flag = !flag;
    }

    // Pulsing draws from a fresh list of all images, so a symbol may both rotate and pulse, and
    // those barred from rotating can pulse.
    std::vector<CardImage*> all;
    GetAllCardImages(all);
    int pulsing = motion->pulsingSymbols;
    // Asking for more pulsing symbols than there are images starts none at all, unlike rotation.
    // The check also keeps the loop from drawing out of an empty list.
    if (pulsing > static_cast<int>(all.size())) return;
    for (int i = 0; i < pulsing; ++i) {
        int at = Random::Range(0, static_cast<int>(all.size()));
        // Divides by the full count, so 1 is not reached: four symbols get 0, 0.25, 0.5 and 0.75.
        float lerp = pulsing < 2 ? 0.5f : static_cast<float>(i) / static_cast<float>(pulsing);
        all[at]->InitialisePulsing(static_cast<eSymbolPulseSpeed>(motion->pulseSpeed), lerp);
        all.erase(all.begin() + at);
    }
}

// --- Frames ---

void Card::OnStart() {
    InitialiseWrongMatch();
    WrongMatch& overlay = WrongMatch::Create(Object(), *this);
    _WrongMatchOverlay = &overlay;
    _canvasGroupCardWrongMatchOverlay = overlay.GetComponent<CanvasGroup>();
    overlay.SetButtonActive(false);
    // Drops a shake asked for before the card started.
    _shakeTime = 0;
    _goldenCardActive = false;
}

void Card::OnUpdate() {
    float dt = Time::Delta();
    // Runs backwards because expired entries are erased on the way: an erase shifts only entries
    // that have already been handled.
    for (int i = static_cast<int>(_wrongTaps.size()) - 1; i >= 0; --i) {
        WrongTap& tap = _wrongTaps[i];
        tap._timer -= dt;
        if (tap._timer > 0) continue;
        // If the symbol has become the selection in the meantime, its outline now belongs to the
        // selection and must stay.
        if (tap._imageIndex != _selectedIndex)
            if (CardImage* image = ImageAt(tap._imageIndex)) image->SetOutline(0, Color::White());
        _wrongTaps.erase(_wrongTaps.begin() + i);
    }

    // Held at zero, so the strength below becomes zero as well and the parent comes to rest
    // exactly on its base. The position is written every frame, shaking or not, so moving the
    // parent elsewhere does not last unless InitialiseWrongMatch takes the new base.
    _shakeTime = std::max(_shakeTime - dt, 0.0f);
    if (RectTransform* target = _rectTransShake.Get()) {
        float t = static_cast<float>(Time::Elapsed());
        // Off the noise's lattice lines, where every sample would read the same middle value.
        float p = Noise::Perlin(27.31f, 10 * t), q = Noise::Perlin(47.63f, 10 * t), r = Noise::Perlin(37.17f, 10 * t);
        // Fades with the time left. For a wrong match, 150 for 1 s, a sample 0.5 off the middle
        // moves the card 75 units and turns it 15 degrees at the start, and half as much after
        // half a second.
        float strength = _shakeAmount * _shakeTime;
        target->SetAnchoredPosition(_baseAnchorPosShake + Vector2(strength * (p - 0.5f), strength * (q - 0.5f)));
        target->Object().SetLocalRotation(EulerDegrees(0, 0, strength * 0.2f * (r - 0.5f)));
    }

    // Moves the alpha by 4 a second, so a full fade either way takes a quarter of a second.
    if (CanvasGroup* group = _canvasGroupCardWrongMatchOverlay.Get())
        group->SetAlpha(Mathf::MoveTowards(group->Alpha(), _wrongMatch ? 1.0f : 0.0f, 4 * dt));
    // The button follows the flags at once and does not wait for the fade.
    if (WrongMatch* overlay = _WrongMatchOverlay.Get())
        overlay->SetButtonActive(_wrongMatch && _allowTapWrongMatchOverlay);

    if (GoldenCard* golden = _goldenCard.Get()) {
        golden->_pActive(_goldenCardActive);
        // Passes the card's turn with the sign reversed: a card rotated by 30 degrees gives -30,
        // countering its own rotation.
        golden->SetShineRotation(-ToEulerDegrees(Object().LocalRotation()).z);
    }
}
