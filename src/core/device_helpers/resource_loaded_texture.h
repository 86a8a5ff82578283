#pragma once
// A picture given either directly or by its name among the pictures that ship with the game, as records and
// layouts name them. A name is looked up on every read, so a picture baked later is found then.
#include "platform/graphics/pictures.h"

#include <string>

struct ResourceLoadedTexture {
    std::string _resourcePath;
    PictureId _preLoadedTexture;

    // The given picture, else the one of that name, else none.
    PictureId _pTexture() const;
    bool _pIsValid() const { return !_preLoadedTexture.None() || !_resourcePath.empty(); }
    // The given picture's name, else the path.
    std::string ToString() const;
};
