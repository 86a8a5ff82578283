#pragma once
// Small components that fit a label, a picture or a position to the player's language or region. Their fields are
// set where the object is built.
//
//   `LocalisedText`: in the regions of the alternative title, the label shows `_string` ("\n" stands for a break).
//   `LocalisedAnchoredPosition`: in those regions, the object sits at `_position`.
//   `LocalisedFontSize`: the label's largest size per language code, following language changes.
//   `LocalisedImage`: a picture per region or per language code, following language changes.
//
// The first two are decided once, when the object is created.
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class Label;
class Picture;

class LocalisedText : public Component {
public:
    std::string _string;

protected:
    void OnCreate() override;
};

class LocalisedAnchoredPosition : public Component {
public:
    Vector2 _position;

protected:
    void OnCreate() override;
};

class LocalisedFontSize : public Component {
public:
    struct FontSize {
        std::string _langCode;
        float _size = 0;
    };
    std::vector<FontSize> _fontSizes;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Apply();

    float _originalSizeMax = 80;
    Label* _meshText = nullptr;
};

class LocalisedImage : public Component {
public:
    struct LanguageSprite {
        std::string _langCode;
        std::string _sprite;
    };
    // Pictures are named as the baked pictures are; an empty name is no picture.
    bool _isLocaleBased = false;
    std::string _sprImage;
    std::vector<LanguageSprite> _languageSprites;
    std::string _languageSpriteDefault;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Apply();

    Picture* _image = nullptr;
    std::string _sprOriginal;
};
