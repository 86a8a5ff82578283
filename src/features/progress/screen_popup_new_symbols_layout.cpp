// The new-symbols popup's look: a ribbon telling of new stickers over a grid of twelve slots, where each symbol
// pops up on a cream disc outlined in ink before it flies away. A page holds as many symbols as the grid has slots
// and stays up a few seconds, so the grid is large enough that a round which brings dozens of new symbols does not
// hold the player for half a minute.
#include "features/progress/new_symbol.h"
#include "features/progress/screen_popup_new_symbols.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenPopupNewSymbols::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 30;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    theme::Veil(root, theme::kVeil);
    auto content = root.Child("Content").Size(1300, 1700);
    _rectPopup = &content.Rect();
    auto ribbon = content.Child("Ribbon").Pin({0.5f, 1}, {0, -100}).Size(1000, 200);
    theme::Slab(ribbon, theme::kTeal, {.radius = 54, .lip = 18});
    ribbon.Label("Text", ProjectLocalisationFacade::GetLocalisedText("ScreenPopupNewSymbols.Title"), theme::Title(96),
                 {940, 180});
    auto grid = content.Child("Symbols").Size(1240, 920).At(0, -150);
    auto& layout = grid.Object().AddComponent<GridLayoutGroup>();
    layout.SetCellSize({280, 280});
    layout.SetSpacing({40, 40});
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 4);
    layout.SetChildAlignment(Alignment::MiddleCenter);
    layout.SetCentresShortRow(true);
    for (int i = 0; i < 12; ++i) {
        auto slot = grid.Child("Slot" + std::to_string(i)).Size(280, 280);
        auto& symbol = slot.Object().AddComponent<NewSymbol>();
        symbol._fadeGroup = &slot.Object().AddComponent<CanvasGroup>();
        auto moving = slot.Child("Symbol").Size(260, 260);
        symbol._rectSymbol = &moving.Rect();
        theme::Slab(moving.Child("Disc").Fill(), theme::kCream, {.radius = 130, .lip = 12, .gloss = false});
        symbol._imgOutline = &moving.Picture("Outline", "noto/sparkles", 205);
        symbol._imgOutline->SetColor(theme::kInk);
        symbol._imgSymbol = &moving.Picture("Picture", "noto/sparkles", 190);
        slot.Object().SetActive(false);
        _symbols.push_back(&symbol);
    }
}
