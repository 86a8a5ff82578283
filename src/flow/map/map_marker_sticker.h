#pragma once
// A symbol shown as a sticker: its picture over its silhouette, the silhouette drawn as the sticker's outline.
#include "platform/scene/component.h"

class Picture;
struct ImageDefinition;

class MapMarkerSticker : public Component {
public:
    Picture* _outline = nullptr;
    Picture* _symbol = nullptr;

    // Shows that symbol: the outline takes its button silhouette, the symbol its picture.
    void Configure(const ImageDefinition& imgDef);
};
