#pragma once
// Animators of a split label (see `TextSplitter`).
//
// `TextAnimator_Animation` plays one clip on every character, each starting a stagger later than the one before
// in the chosen order, optionally with a burst of particles where each character starts; a character rebuilt
// late joins the animation where it would have been. `TextAnimator_Exploder` throws the characters up and apart,
// spinning, under gravity. `TextAnimator_Jiggle` moves each character on a small circle; `TextAnimator_Test` runs
// a colour and size wave from the middle outwards.
#include "platform/animation/clip.h"
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "ui/text/text_splitter.h"

#include <string>
#include <vector>

class TextAnimator_Animation : public TextAnimator {
public:
    QUIBBO_NESTED_ENUM(eStaggerDirection, int, LeftToRight = 0, RightToLeft = 1, MiddleOut = 2, OutToMiddle = 3,
                       Random = 4)

    Clip _animClip;
    float _stagger = 0;
    float _delay = 0;
    eStaggerDirection _staggerDirection = eStaggerDirection::LeftToRight;
    // A particle template copied where each character starts, when set.
    std::string _particleSystem;

    // Starts every character's clip again from now.
    void Play();
    float _pAnimTime() const;
    // The delay of a character, before the time already run is taken off.
    float StaggerDelay(int index) const;

protected:
    void OnEnable() override;
    void OnCharacterCreated(TextSplitterCharacter& character) override;
    void OnCharacterDestroyed(TextSplitterCharacter& character) override;

private:
    void PlayCharacter(TextSplitterCharacter& character);
    static Routine PlayLater(Ref<TextSplitterCharacter> character, std::string clip, double delay,
                             std::string particles);

    double _animStartTime = 0;
};

class TextAnimator_Exploder : public TextAnimator {
public:
    struct PhysProps {
        TextSplitterCharacter* _character = nullptr;
        Vector2 _velocity{0, 0};
        float _angVel = 0;
    };

    float _gravity = 10000;

    void Explode();
    const std::vector<PhysProps>& _pPhysProps() const { return _physProps; }

protected:
    void OnUpdate() override;
    void OnCharacterDestroyed(TextSplitterCharacter& character) override;

private:
    std::vector<PhysProps> _physProps;
};

class TextAnimator_Jiggle : public TextAnimator {
public:
    float _jiggleAmount = 10;
    float _jiggleSpeed = 1;

protected:
    void OnUpdate() override;
};

class TextAnimator_Test : public TextAnimator {
protected:
    void OnUpdate() override;
};

// Places a character object's rectangle so that its local position is `local` (the layout then keeps it there).
void SetCharacterLocalPosition(SceneObject& character, Vector2 local);
