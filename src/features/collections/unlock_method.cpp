#include "features/collections/unlock_method.h"

#include "content/config/game_text_lookups.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coin_cost.h"
#include "ui/theme/node.h"

void UnlockMethod::Configure(const std::string& unlockMethod, eCallToActionArea cta, bool showOr, int coinCost) {
    if (_txtUnlockMethod) _txtUnlockMethod->SetText(unlockMethod);
    _cta = cta;
    if (cta == eCallToActionArea::STAR_SHOP) {
        if (_btnCTA) _btnCTA->Object().SetActive(false);
        if (_btnCoinPurchase) _btnCoinPurchase->Object().SetActive(true);
        if (_coinCost) _coinCost->SetCost(coinCost);
    } else {
        if (cta != eCallToActionArea::NONE && _txtCTA) _txtCTA->SetText(ProjectLocalisationFacade::Localised(cta));
        if (_btnCTA) _btnCTA->Object().SetActive(cta != eCallToActionArea::NONE);
        if (_btnCoinPurchase) _btnCoinPurchase->Object().SetActive(false);
    }
    if (_txtOr) _txtOr->Object().SetActive(showOr);
    // A way with no button there (found in chests) gives up the buttons' room, so that no empty band stands
    // between its line and the next "or".
    if (SceneObject* buttons = _btnCTA ? _btnCTA->Object().Parent() : nullptr)
        buttons->SetActive(cta != eCallToActionArea::NONE);
    FitToLines();
}

void UnlockMethod::FitToLines() {
    // The size the column of ways lays it out at, too.
    const theme::Node way(Object());
    way.Size(way.Rect().SizeDelta().x, way.ColumnHeight());
}
