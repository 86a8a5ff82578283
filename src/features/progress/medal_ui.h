#pragma once
// A medal's picture: its emblem on the background of a tier, dimmed with a padlock while the player does not own
// it. The medal popup, the collection buttons and the rewards popup show medals through it.
//
//     medalUI->SetMedal(&medal, true);
//     medalUI->SetTier(eMedalTier::SILVER);
#include "content/collections/collection_enums.h"
#include "platform/scene/component.h"

#include <string>

class Picture;
class SceneObject;
struct Medal;
struct MedalTier;

class MedalUI : public Component {
public:
    static constexpr float ALPHA_NOT_OWNED = 0.5f;

    void SetMedal(const Medal* medal, bool andLoadIcon);
    void SetTier(eMedalTier tier);
    void LoadIcon();
    void UnloadIcon();
    const Medal* _pMedal() const { return _medal; }

    // The medal a tier belongs to, among the collections' medals; none when no medal holds it.
    static const Medal* ParentMedal(const MedalTier& tier);

    // Set by the layout.
    Picture* _imgBackground = nullptr;
    Picture* _imgIcon = nullptr;
    SceneObject* _padlock = nullptr;
    bool _isMini = false;

private:
    const Medal* _medal = nullptr;
};
