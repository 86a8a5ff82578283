/*
 * Strikes the symbols of a card from a shuffled list, one for each play of the clip. Initialise
 * fills the list, OnUpdate fades the bolt in and calls Strike whenever the clip is idle, and
 * Strike takes the front symbol. The active flag drops as soon as the list is found empty, while
 * the last strike still plays; the fade and Hide wait for the clip to end.
 */
#include "gameplay/chaos/chaos_lightning.h"

#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "platform/animation/clip.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"

#include <cmath>

namespace {

float MoveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + (target > value ? step : -step);
}

}  // namespace

void ChaosLightning::Initialise(Card* card) {
    // Starts a fresh list even without a card; an empty one makes OnUpdate drop the active flag
    // once the bolt has faded in.
    _cardImages.emplace();
    if (card) {
        std::vector<CardImage*> images;
        card->GetAllCardImages(images);
        // A shuffle drawn from the shared generator, one draw a step.
        for (int i = static_cast<int>(images.size()) - 1; i > 0; --i) {
            const int j = Random::Range(0, i + 1);
            std::swap(images[i], images[j]);
        }
        for (CardImage* image : images) _cardImages->emplace_back(image);
    }
    PlayCastSounds("GAME_CHAOS_LIGHTNING_CLIENT");
    Object().SetActive(true);
    _pActive(true);
    // Forgets the last cast's symbol, so the bolt does not follow it before the first strike.
    _currentCardImage = {};
}

void ChaosLightning::OnUpdate() {
    const float dt = Time::Delta();
    CanvasGroup* group = _canvasGroup.Get();
    ClipPlayer* anim = _anim.Get();
    if (_active) {
        // The bolt stands over the symbol it strikes.
        if (CardImage* current = _currentCardImage.Get(); current && _rectTransLightning)
            if (SceneObject* parent = _rectTransLightning->Object().Parent()) {
                const Vector3 local = parent->InverseTransformPoint(current->Object().Position());
                _rectTransLightning->SetAnchoredPosition({local.x, local.y});
            }
        // The exact comparison works because MoveTowards lands on 1 itself. The fade comes after
        // this test, so the first strike waits for the update after the bolt is fully in.
        if (_cardImages && group && group->Alpha() == 1) {
            if (_cardImages->empty())
                _pActive(false);
            else if (!anim || !anim->IsPlaying())
                Strike();
        }
        if (group) group->SetAlpha(MoveTowards(group->Alpha(), 1, 6 * dt));
    } else if (!anim || !anim->IsPlaying()) {
        if (group) group->SetAlpha(MoveTowards(group->Alpha(), 0, 2 * dt));
        if (!group || group->Alpha() <= 0) Hide();
    }
}

// Needs a list with at least one entry, which OnUpdate checks before calling. The bolt moves over
// the new symbol on the next update.
void ChaosLightning::Strike() {
    if (!_active || !_rectTransLightning) return;
    _rectTransLightning->Object().SetLocalRotation(EulerDegrees(0, 0, Random::Range(-20.0f, 65.0f)));
    _currentCardImage = _cardImages->front();
    _cardImages->erase(_cardImages->begin());
    if (CardImage* image = _currentCardImage.Get()) image->SetGreyScale(1, 4);
    if (ClipPlayer* anim = _anim.Get()) {
        anim->Stop(true);
        anim->Play(ANIM_STRIKE);
    }
}
