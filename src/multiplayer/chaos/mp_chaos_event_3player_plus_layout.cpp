/*
 * Builds the banner's objects and its clip in code and fills the references that ShowMessage
 * refuses to run without. The clip finds what it moves by path, so the node names "Body" and
 * "Icon" must stay the same as in its tracks. The clip's closing event leads back to the banner
 * and clears its active flag.
 */
#include "multiplayer/chaos/mp_chaos_event_3player_plus.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "social/shared/profile_pic.h"
#include "ui/theme/node.h"
#include "ui/theme/parts.h"

namespace {

ProfilePic& Portrait(const theme::Node& parent, const char* name, float x) {
    theme::Node portrait = theme::Portrait(parent, name, "noto/fox", 170);
    portrait.Pin({0.5f, 0.5f}, {x, 0});
    auto& pic = portrait.Object().AddComponent<ProfilePic>();
    // The portrait's parts are looked up by name; a part that is not found leaves its reference
    // unset.
    if (SceneObject* face = portrait.Object().FindChild("Avatar")) pic._imgAvatar = face->GetComponent<Picture>();
    if (SceneObject* inner = portrait.Object().FindChild("Inner")) pic._imgAvatarBg = inner->GetComponent<Picture>();
    return pic;
}

}  // namespace

MpChaosEvent3PlayerPlus& MpChaosEvent3PlayerPlus::Build(const theme::Node& parent) {
    theme::Node node = parent.Child("MpChaosEvent3PlayerPlus");
    node.Pin({0.5f, 1}, {0, -330}).Size(720, 220);
    auto& banner = node.Object().AddComponent<MpChaosEvent3PlayerPlus>();
    theme::Node body = node.Child("Body");
    body.Fill();
    // Starts clear, so nothing shows until the clip raises the alpha.
    body.Object().AddComponent<CanvasGroup>().SetAlpha(0);
    theme::Slab(body, theme::kInkTone, {.radius = 110, .lip = 0, .gloss = false});
    banner._profPicCaster = &Portrait(body, "Caster", -240);
    banner._profPicTarget = &Portrait(body, "Target", 240);
    theme::Node arrow = body.Child("Arrow").Size(150, 150);
    auto& arrowPicture = arrow.Object().AddComponent<Picture>("noto/right-arrow");
    arrowPicture.SetPreserveAspect(true);
    arrowPicture.SetColor(theme::kWhite.WithAlpha(0.35f));
    arrowPicture.SetRaycastTarget(false);
    theme::Node icon = body.Child("Icon").Size(170, 170);
    // Only a first picture: ShowMessage puts the cast ability's icon in its place.
    auto& iconPicture = icon.Object().AddComponent<Picture>("art/chaos/darkclouds");
    iconPicture.SetPreserveAspect(true);
    iconPicture.SetRaycastTarget(false);
    banner._imgChaosEventIcon = &iconPicture;
    // Springs up, holds while the icon pops, and fades away.
    auto& anim = node.Object().AddComponent<ClipPlayer>();
    Clip clip{.name = ANIM, .length = 2.4f};
    clip.tracks.push_back({"Body", ClipProperty::Alpha, Curve({{0, 0}, {0.2f, 1}, {2.0f, 1}, {2.4f, 0}})});
    clip.tracks.push_back({"Body", ClipProperty::Scale, Curve({{0, 0.6f}, {0.25f, 1.08f}, {0.4f, 1}, {2.4f, 1}})});
    // The icon keeps scale 0 until 0.3 s, when the body is already opaque (0.2 s), then overshoots
    // to 1.25 at 0.5 s and settles at 0.7 s.
    clip.tracks.push_back({"Body/Icon", ClipProperty::Scale, Curve({{0, 0}, {0.3f, 0}, {0.5f, 1.25f}, {0.7f, 1}})});
    // Set at the clip's full length of 2.4 s, the moment the alpha reaches 0; a change of length
    // must move both.
    clip.events.push_back({2.4f, "AnimEventDone"});
    anim.AddClip(clip);
    anim.On("AnimEventDone", [&banner] { banner.AnimEventDone(); });
    banner._animChaosEvent = &anim;
    return banner;
}
