/*
 * Fills a sticker's two pictures from one image definition, skipping any picture left unset.
 */
#include "flow/map/map_marker_sticker.h"

#include "content/config/card_set_types.h"
#include "platform/widgets/picture.h"

void MapMarkerSticker::Configure(const ImageDefinition& imgDef) {
    if (_outline) _outline->SetPicture(imgDef._pSpriteButton());
    if (_symbol) _symbol->SetPicture(imgDef._pSprite());
}
