// The new-symbols popup's look: a ribbon telling of new stickers over a grid of six slots, where each symbol pops
// up on a cream disc outlined in ink before it flies away.
#include "features/progress/new_symbol.h"
#include "features/progress/screen_popup_new_symbols.h"
#include "flow/menu_layers/screen_canvas.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/theme/parts.h"

void ScreenPopupNewSymbols::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 30;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto veil = root.Child("Veil");
    veil.Rect().SetFillsWindow(true);
    veil.Object().AddComponent<Picture>().SetColor(theme::kVeil);
    auto content = root.Child("Content").Size(1300, 1700);
    _rectPopup = &content.Rect();
    auto ribbon = content.Child("Ribbon").Pin({0.5f, 1}, {0, -100}).Size(1000, 200);
    theme::Slab(ribbon, theme::kTeal, {.radius = 54, .lip = 18});
    ribbon.Label("Text", ProjectLocalisationFacade::GetLocalisedText("ScreenPopupNewSymbols.Title"), theme::Title(96),
                 {940, 180});
    auto grid = content.Child("Symbols").Size(1200, 820).At(0, -100);
    auto& layout = grid.Object().AddComponent<GridLayoutGroup>();
    layout.SetCellSize({360, 360});
    layout.SetSpacing({60, 60});
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    layout.SetChildAlignment(Alignment::MiddleCenter);
    for (int i = 0; i < 6; ++i) {
        auto slot = grid.Child("Slot" + std::to_string(i)).Size(360, 360);
        auto& symbol = slot.Object().AddComponent<NewSymbol>();
        symbol._fadeGroup = &slot.Object().AddComponent<CanvasGroup>();
        auto moving = slot.Child("Symbol").Size(320, 320);
        symbol._rectSymbol = &moving.Rect();
        theme::Slab(moving.Child("Disc").Fill(), theme::kCream, {.radius = 160, .lip = 14, .gloss = false});
        symbol._imgOutline = &moving.Picture("Outline", "noto/sparkles", 250);
        symbol._imgOutline->SetColor(theme::kInk);
        symbol._imgSymbol = &moving.Picture("Picture", "noto/sparkles", 230);
        slot.Object().SetActive(false);
        _symbols.push_back(&symbol);
    }
}
