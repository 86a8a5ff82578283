// The portal's look: a sun glow turning slowly behind the chapter's portrait, the portrait itself, a lock over it
// while another chapter locks it, and the ring the chapter's symbols circle on, each symbol on its ink silhouette.
#include "flow/chapter_select/chapter_select_portal.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/parts.h"

void ChapterSelectScreenPortal::RegisterTemplates() {
    // The checks let Make and BuildTemplate both call this freely, whichever comes first.
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, BuildTemplate);
    if (!Templates::Exists(kSymbolTemplate)) Templates::Register(kSymbolTemplate, BuildSymbolTemplate);
}

ChapterSelectScreenPortal* ChapterSelectScreenPortal::Make(SceneObject& parent, float size) {
    RegisterTemplates();
    SceneObject* object = Templates::Instantiate(kTemplate, &parent);
    if (!object) return nullptr;
    // The whole portal is scaled instead of laid out anew: a size of 820 gives 0.82.
    object->SetLocalScale(size / kSize);
    return object->GetComponent<ChapterSelectScreenPortal>();
}

void ChapterSelectScreenPortal::BuildSymbolTemplate(SceneObject& root) {
    theme::Node node(root);
    node.Size(170, 170);
    // The outline is added first and is 20 units larger, so about 10 units of ink show round the
    // symbol. Both pictures are placeholders until Configure replaces them.
    auto& outline = node.Picture("Outline", "noto/coin", 180);
    outline.SetColor(theme::kInk);
    outline.SetRaycastTarget(false);
    auto& symbol = node.Picture("Symbol", "noto/coin", 160);
    symbol.SetRaycastTarget(false);
    auto& orbiting = root.AddComponent<ChapterPortalButtonOrbitingSymbol>();
    orbiting._outline = &outline;
    orbiting._symbol = &symbol;
}

void ChapterSelectScreenPortal::BuildTemplate(SceneObject& root) {
    // The symbol template is instantiated below, so it must be registered even when this is
    // reached without Make.
    RegisterTemplates();
    theme::Node node(root);
    node.Size(kSize, kSize);
    // Everything drawn hangs from one body, which the focus of a row of portals grows and shrinks.
    auto body = node.Child("Body").Size(kSize, kSize);
    auto glow = body.Child("Glow").Size(kSize * 1.5f, kSize * 1.5f);
    auto& glowPicture = glow.Object().AddComponent<Picture>("art/ui/sunburst");
    glowPicture.SetColor(theme::kSun.face.WithAlpha(0.4f));
    glowPicture.SetRaycastTarget(false);
    auto& glowFx = glow.Object().AddComponent<PortalButtonIdleFX>();
    glowFx._isBackground = true;
    glowFx._imgEffect = &glowPicture;

    // An empty holder: SetChapter puts the chapter's visual inside it.
    auto portrait = body.Child("Portrait").Size(kSize * 0.8f, kSize * 0.8f);
    auto lock = body.Child("Lock").Size(300, 300);
    auto& lockPicture = lock.Object().AddComponent<Picture>("mingcute/lock-fill");
    lockPicture.SetColor(theme::kWhite);
    lockPicture.SetRaycastTarget(false);
    lock.Object().SetActive(false);

    auto orbit = body.Child("Orbit").Size(10, 10);
    // The scale is 530 / 550, about 0.964, which brings the orbit's radii from 400 by 550 to about
    // 385 by 530 and shrinks the symbols with them.
    orbit.Object().SetLocalScale(kSize * 0.53f / ChapterPortalButtonOrbitingSymbol::RADIUS.y);
    SceneObject* symbol = Templates::Instantiate(kSymbolTemplate, &orbit.Object());
    // This instance is only the pattern that SetChapter clones, so it stays hidden.
    if (symbol) symbol->SetActive(false);

    auto& portal = root.AddComponent<ChapterSelectScreenPortal>();
    portal._animRoot = &body.Object();
    portal._pIsFocused(true);
    portal._visualParent = &portrait.Object();
    portal._lockedOverlay = &lock.Object();
    portal._rectTransOrbitingSymbols = &orbit.Rect();
    // If the symbol could not be made this is null, and SetChapter leaves the circling symbols
    // out.
    portal._orbitingSymbolTemplate = symbol ? symbol->GetComponent<ChapterPortalButtonOrbitingSymbol>() : nullptr;
}
