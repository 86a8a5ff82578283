/*
 * Builds the badges over a portrait and the animator that chooses which one shows. Each parameter
 * name serves at once as child name, clip name, state name and animator parameter, which is what
 * ties the badge to its flag. The states form a star around "None": an effect is entered from
 * there and returns there when its parameter goes false.
 */
#include "multiplayer/chaos/chaos_avatar_fx.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "ui/theme/node.h"

#include <string>

namespace {

// The mark of each parameter's effect: the ability's own icon.
constexpr const char* kIcons[] = {"art/chaos/blizzard", "art/chaos/whirlpool", "art/chaos/darkclouds",
                                  "art/chaos/lightning", "art/chaos/whoosh"};

}  // namespace

ChaosAvatarFx& ChaosAvatarFx::Build(const theme::Node& portrait, float size) {
    theme::Node node = portrait.Child("ChaosFx");
    node.Fill();
    auto& fx = node.Object().AddComponent<ChaosAvatarFx>();
    auto& clips = node.Object().AddComponent<ClipPlayer>();
    auto& anims = node.Object().AddComponent<Animator>();
    // A badge at the picture's upper corner that throbs while the player suffers the effect.
    for (size_t i = 0; i < std::size(kParameters); ++i) {
        theme::Node badge = node.Child(kParameters[i]);
        // For a portrait of 200 units the badge is 110 wide and offset by 16 on both axes.
        badge.Size(size * 0.55f, size * 0.55f).Pin({1, 1}, {size * 0.08f, size * 0.08f});
        auto& icon = badge.Object().AddComponent<Picture>(kIcons[i]);
        icon.SetPreserveAspect(true);
        icon.SetRaycastTarget(false);
        badge.Object().SetActive(false);
    }
    // Makes one clip per state; null gives the resting clip, which does not loop.
    auto shows = [](const char* shown) {
        Clip clip{.name = shown ? shown : "None", .length = 0.8f, .loop = shown != nullptr};
        for (const char* parameter : kParameters) {
            const float on = shown && std::string(shown) == parameter ? 1.0f : 0.0f;
            // Every clip sets the active state of all the badges, not just its own, so entering a
            // state also hides whatever the previous one showed.
            clip.tracks.push_back({parameter, ClipProperty::Active, Curve({{0, on}, {0.8f, on}})});
        }
        if (shown) clip.tracks.push_back({shown, ClipProperty::Scale, Curve({{0, 1}, {0.4f, 1.18f}, {0.8f, 1}})});
        return clip;
    };
    clips.AddClip(shows(nullptr));
    anims.AddState("None", "None");
    for (const char* parameter : kParameters) {
        clips.AddClip(shows(parameter));
        anims.AddState(parameter, parameter);
        anims.AddTransition(parameter, "None", parameter, false);
    }
    // Only from rest, so that two effects at once never take turns.
    for (const char* parameter : kParameters) anims.AddTransition("None", parameter, parameter, true);
    // Starts at rest, the one state from which effects can be entered.
    anims.Play("None");
    fx._anims = &anims;
    return fx;
}
