/*
 * Ties an addressed texture to the component's enabled state: enabling hands the picture and its
 * reference to the loader, and disabling unsets it; without a `Picture` neither does anything.
 */
#include "ui/loading/set_texture_from_asset_address.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "ui/loading/asset_address_loader.h"

void SetTextureFromAssetAddress::OnEnable() {
    if (auto* image = Object().GetComponent<Picture>())
        AssetAddressLoader::SetAddressedTexture(image, &_textureAssetRef, /*fadeInWhenLoaded=*/true, {});
}

void SetTextureFromAssetAddress::OnDisable() {
    if (auto* image = Object().GetComponent<Picture>()) AssetAddressLoader::UnsetAddressedTexture(image);
}
