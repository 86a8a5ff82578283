#pragma once
// Shows a picture loaded by address on its object's picture while the object is enabled, and lets it go when the
// object is disabled.
#include "platform/scene/component.h"
#include "ui/loading/addressed_assets.h"

class SetTextureFromAssetAddress : public Component {
public:
    // Set by the template that holds the component.
    AssetReference _textureAssetRef{EAssetReferenceKind::TEXTURE, ""};

protected:
    void OnEnable() override;
    void OnDisable() override;
};
