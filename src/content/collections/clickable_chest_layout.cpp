// A chest's look: a soft glow behind the closed and open pictures, which grow together, on a button the size of the
// chest. Its idle clip rocks the chest now and then, as if something inside wanted out.
#include "content/collections/clickable_chest.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

ClickableChest& ClickableChest::Build(const theme::Node& parent, std::string_view name, float size, std::string id) {
    theme::Node root = parent.Child(name);
    root.Size(size, size);
    auto& chest = root.Object().AddComponent<ClickableChest>();
    chest._sceneObject = &root.Object();

    auto glow = root.Child("Glow").Size(size * 1.5f, size * 1.5f);
    chest._imgGlow = &glow.Object().AddComponent<Picture>("art/ui/sunburst");
    chest._imgGlow->SetColor(theme::kSun.face.WithAlpha(0.8f));
    chest._imgGlow->SetRaycastTarget(false);

    auto scale = root.Child("Scale").Fill();
    chest._rectTransScale = &scale.Rect();
    for (bool open : {false, true}) {
        auto& picture = scale.Child(open ? "Open" : "Closed")
                            .Fill()
                            .Object()
                            .AddComponent<Picture>(open ? "art/chests/wooden-open" : "art/chests/wooden-closed");
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        (open ? chest._imgChestOpen : chest._imgChestClosed) = &picture;
    }
    chest._imgChestOpen->Object().SetActive(false);

    // A clear face takes the presses over the whole chest.
    auto& hit = root.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    chest._button = &root.Object().AddComponent<ProjectButton>();
    chest._button->SetTargetGraphic(&hit);
    chest._button->_id = std::move(id);

    Clip idle{.name = "Idle", .length = 2.4f, .loop = true};
    idle.tracks.push_back({"Scale", ClipProperty::RotationZ,
                           Curve({{0, 0}, {1.6f, 0}, {1.7f, 7}, {1.8f, -6}, {1.9f, 4}, {2.0f, -2}, {2.1f, 0}})});
    idle.tracks.push_back({"Glow", ClipProperty::RotationZ, Curve({{0, 0}, {2.4f, -36}})});
    chest._animation = &root.Object().AddComponent<ClipPlayer>();
    chest._animation->AddClip(idle);
    chest._animation->Play("Idle");
    return chest;
}
