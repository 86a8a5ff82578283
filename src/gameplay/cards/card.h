#pragma once
// A playing card: a round face carrying its symbols (`CardImage`s, in authored order: a symbol's position on
// the card is its index here). A tap on a symbol becomes the card's selection; the card never judges it. The
// round reads the selection each frame and compares it with the one symbol that the two cards in play share,
// which `CalculateMatchingSymbol` finds.
//
// The card also shows what happened: the selected symbol bounces, a wrong one wobbles, a wrong match shakes
// the card under a spinning overlay, outlines mark symbols, and a golden tint marks the golden-card bonus.
// Cards in play are copies of card templates (`ControllerDeck`): `_pCard` is the template, `_pDeckIndex` the
// number that names the card for the whole round.
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class CanvasGroup;
class CardImage;
class GoldenCard;
class Picture;
class RectTransform;
class WrongMatch;

// How a level moves one card's symbols: how many rotate and how fast, how many pulse and how fast.
struct CardMotion {
    int rotatingSymbols = 0;
    int rotationSpeed = 0;      // an `eSymbolRotationSpeed`
    int rotationDirection = 2;  // an `eSymbolRotationDirection`
    int pulsingSymbols = 0;
    int pulseSpeed = 0;  // an `eSymbolPulseSpeed`
};

class Card : public Component {
public:
    static constexpr Color COLOR_CARD_REGULAR{250 / 255.0f, 250 / 255.0f, 237 / 255.0f, 1};
    static constexpr Color COLOR_CARD_GOLD{1.0f, 0.8697f, 0.5425f, 1.0f};
    static constexpr int kNoSymbolIndex = 9898989;

    struct WrongTap {
        WrongTap(int imageIndex, float timer, Color colour, int playerNumber)
            : _imageIndex(imageIndex), _timer(timer), _colour(colour), _playerNumber(playerNumber) {}
        int _imageIndex;
        float _timer;
        Color _colour;
        int _playerNumber;
    };

    // Set by the card's builder; an entry may be none.
    std::vector<Ref<CardImage>> _cardImages;
    Ref<Picture> _imgCard;

    const std::vector<Ref<CardImage>>& _pCardImages() const { return _cardImages; }
    int _pDeckIndex() const { return _decIndex; }
    void _pDeckIndex(int index) { _decIndex = index; }
    int _pSelectedIndex() const { return _selectedIndex; }
    int _pSelectedImageIndex() const { return _selectedImageIndex; }
    const std::string& _pSelectedSymbolID() const { return _selectedSymbolID; }
    SceneObject* _pCard() const { return _card.Get(); }
    void _pCard(SceneObject* templateObject) { _card = templateObject; }
    bool _pFreeze() const { return _freeze; }
    void _pFreeze(bool freeze) { _freeze = freeze; }
    bool _pGoldenCardActive() const { return _goldenCardActive; }
    void _pGoldenCardActive(bool active);
    bool _pWrongMatch() const { return _wrongMatch; }
    const std::vector<WrongTap>& _pWrongTaps() const { return _wrongTaps; }

    // --- Taps ---
    void OnBtnImageTapped(const std::string& id);
    void OnBtnImageTapped(int index);
    void ResetSelected();
    void EnableTapping(bool enabled);
    void EnableTappingOnlyOnMatchingSymbol(const std::string& symbol);
    void OnRemotePlayerCorrectTap(float width, Color colour, int index);
    void OnRemotePlayerWrongTap(float width, Color colour, int index, int playerNumber);

    // --- Queries ---
    // The id of the first of this card's symbols that also stands on the other card; empty when none.
    std::string CalculateMatchingSymbol(const Card* otherCard) const;
    // Exactly one pair of symbols, one on each card, with equal image index.
    static bool SharesOneMatch(const Card* src, const Card* dst);
    std::string GetSymbolIdFromIndex(int index) const;
    int GetSymbolIndexFromId(const std::string& id) const;
    int GetIconIndexFromImageIndex(int imageIndex) const;
    SceneObject* GetTransformForSymbol(const std::string& id) const;
    int GetActiveSymbolCount(bool includeZeroScale) const;
    void GetAllSymbols(std::vector<std::string>& symbols, const std::string& correctSymbolID,
                       bool includeZeroScale) const;
    void GetAllCardImages(std::vector<CardImage*>& cardImages) const;
    int SymbolCount() const { return static_cast<int>(_cardImages.size()); }

    // --- Symbol effects ---
    void RemoveSymbol(const std::string& symbolID);
    void SetSymbolScale(const std::string& symbolID, Vector3 scale);
    void ResetSymbolScales();
    void PulseSymbol(const std::string& symbolID);
    void WobbleSelectedImage();
    void WobbleImageByIndex(int index);
    void SetOutlineOnSelectedImage(float width, Color colour);
    void SetOutlineOnImageByIconIndex(float width, Color colour, int indexIcon);
    void InitialiseWhirlpool();

    // --- Card effects ---
    void ShakeCard(float time, float amount);
    void PunchScaleCard();
    void WrongMatchStart(bool allowTapWrongMatchOverlay);
    void WrongMatchEnd() { _wrongMatch = false; }
    // Takes the card's present parent as what the shake moves; call after re-parenting or moving the card.
    void InitialiseWrongMatch();
    void InitialiseGoldenCard(GoldenCard* goldenCard);
    float ShakeTime() const { return _shakeTime; }

    // --- Set-up ---
    // Resets the symbols, then, given the level's settings for this card (the round reads them from the level's
    // top- or bottom-card fields), sets their rotation and pulse.
    void Initialise(const CardMotion* motion);
    void InitialiseImages();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    CardImage* ImageAt(int index) const;
    bool ValidIndex(int index) const { return index >= 0 && index < SymbolCount() && ImageAt(index); }

    int _decIndex = -1;
    int _selectedIndex = -1;
    int _selectedImageIndex = -1;
    std::string _selectedSymbolID;
    Ref<SceneObject> _card;
    bool _freeze = false;
    std::vector<WrongTap> _wrongTaps;
    Ref<RectTransform> _rectTransShake;
    Vector2 _baseAnchorPosShake{0, 0};
    float _shakeTime = 0;
    float _shakeAmount = 0;
    Ref<CanvasGroup> _canvasGroupCardWrongMatchOverlay;
    bool _wrongMatch = false;
    bool _allowTapWrongMatchOverlay = false;
    Ref<WrongMatch> _WrongMatchOverlay;
    Ref<GoldenCard> _goldenCard;
    bool _goldenCardActive = false;
};
