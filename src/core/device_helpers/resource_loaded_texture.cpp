/*
 * Resolves a picture on demand: a directly given one wins over the path, and a path yields none
 * while no UI system exists.
 */
#include "core/device_helpers/resource_loaded_texture.h"

#include "platform/widgets/ui_system.h"

PictureId ResourceLoadedTexture::_pTexture() const {
    if (!_preLoadedTexture.None()) return _preLoadedTexture;
    if (_resourcePath.empty() || !UiSystem::Exists()) return {};
    return UiSystem::Current().PictureSet().Find(_resourcePath).value_or(PictureId{});
}

std::string ResourceLoadedTexture::ToString() const {
    // Names come from the UI system's picture set, so without one the path is returned.
    if (!_preLoadedTexture.None() && UiSystem::Exists())
        return UiSystem::Current().PictureSet().Name(_preLoadedTexture);
    return _resourcePath;
}
