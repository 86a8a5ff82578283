// The new-chapter popup's look: the chapter's portal swelling out of sun rays, the chapter's name sliding in on a
// sun ribbon, a line about where it leads, and the two ways on: into the new chapter, or on with this map.
#include "flow/chapter_popups/screen_popup_new_chapter.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenPopupNewChapter::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 20;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    theme::Veil(root, theme::kVeil);
    auto content = root.Child("Content").Size(1300, 2300);
    _rectPopup = &content.Rect();

    auto portal = content.Child("Portal").At(0, 460).Size(900, 900);
    _rectTransPortal = &portal.Rect();
    _canvasGroupPortal = &portal.Object().AddComponent<CanvasGroup>();
    auto rays = portal.Child("Rays").Size(1900, 1900);
    auto& raysPicture = rays.Object().AddComponent<Picture>("art/ui/sunburst");
    raysPicture.SetColor(theme::kSun.face.WithAlpha(0.45f));
    raysPicture.SetRaycastTarget(false);
    Tweens::RotateZ(rays.Object(), 360, 60).SetLoops(-1).SetEase(Ease::Linear).SetUnscaled(true);
    _portalTemplate = ChapterSelectScreenPortal::Make(portal.Object(), 820);
    if (_portalTemplate) _portalTemplate->Object().SetActive(false);

    auto name = content.Child("ChapterName").At(0, -80).Size(1000, 190);
    _rectTransChapterName = &name.Rect();
    _canvasGroupChapterName = &name.Object().AddComponent<CanvasGroup>();
    theme::Slab(name, theme::kSun, {.radius = 54, .lip = 18});
    _txtChapterName = &name.Label("Text", "", theme::Title(100), {940, 170});

    // The name's ribbon, its line and the buttons stand apart by the same room, so that at the small scale of a low
    // landscape window the ribbon's lip does not run onto the line's plate; the last button still ends above the
    // navigation bar there.
    auto description = content.Child("Description").At(0, -350).Size(1160, 220);
    theme::Slab(description, theme::kCream, {.radius = 50, .lip = 14, .gloss = false});
    _txtDescription = &description.Label("Text", "", theme::Body(58, TextAlign::Center), {1080, 200});

    auto buttons = content.Column("Buttons", {.spacing = 36});
    buttons.At(0, -735).Size(1000, 460);
    _rectTransButtons = &buttons.Rect();
    auto& go = theme::Button(buttons, "GoToChapter", theme::kLeaf,
                             {.text = " ", .id = "NEWCHAPTER_GO", .width = 900, .height = 210, .textSize = 80});
    _txtBtnGoToChapter = go.Object().GetComponentInChildren<Label>(true);
    go._OnClick.Subscribe(*this, [this] { OnBtnGoToChapter(); });
    auto& keep =
        theme::Button(buttons, "KeepPlaying", theme::kSky,
                      {.text = ProjectLocalisationFacade::GetLocalisedText("ScreenPopupNewChapter.KeepPlaying"),
                       .id = "NEWCHAPTER_KEEP_PLAYING",
                       .width = 700,
                       .height = 180,
                       .textSize = 72});
    keep._isDeviceBackButtonHandler = true;
    keep._OnClick.Subscribe(*this, [this] { OnBtnKeepPlaying(); });
}
