/*
 * Each component here looks up its widget on the same object in `OnCreate` and leaves things alone
 * when there is none. The two that follow the language also remember the widget's built value,
 * apply once, and then hook the same `Apply` to the text refresh event until `OnDestroy`.
 */
#include "services/localisation/localised_components.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/localisation_facade.h"

namespace {

bool InAlternativeTitleRegion() {
    // The test is a callable that may be unset; then no player counts as being in the region.
    const auto& test = LocalisationFacade::IsMarvikLocale();
    return test && test();
}

std::string WithLineBreaks(std::string text) {
    // Each backslash followed by an n becomes one break character, so the search resumes one place
    // further on.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void LocalisedText::OnCreate() {
    if (auto* label = GetComponent<Label>(); label && InAlternativeTitleRegion())
        label->SetText(WithLineBreaks(_string));
}

void LocalisedAnchoredPosition::OnCreate() {
    if (auto* rect = GetComponent<RectTransform>(); rect && InAlternativeTitleRegion())
        rect->SetAnchoredPosition(_position);
}

void LocalisedFontSize::OnCreate() {
    _meshText = GetComponent<Label>();
    _originalSizeMax = _meshText ? _meshText->Style().size : 80;
    Apply();
    LocalisationFacade::_pOnTextRefresh().Subscribe(*this, [this] { Apply(); });
}

void LocalisedFontSize::OnDestroy() {
    LocalisationFacade::_pOnTextRefresh().UnsubscribeAll(*this);
}

void LocalisedFontSize::Apply() {
    if (!_meshText) return;
    const std::string code = LocalisationFacade::Instance()._pLanguageCode();
    // The first entry for a code wins. A code without an entry gets the built size back, which
    // undoes the size of the language before.
    for (const FontSize& size : _fontSizes)
        if (size._langCode == code) return _meshText->SetFontSize(size._size);
    _meshText->SetFontSize(_originalSizeMax);
}

void LocalisedImage::OnCreate() {
    _image = GetComponent<Picture>();
    if (_image) _sprOriginal = _image->PictureName();
    Apply();
    LocalisationFacade::_pOnTextRefresh().Subscribe(*this, [this] { Apply(); });
}

void LocalisedImage::OnDestroy() {
    LocalisationFacade::_pOnTextRefresh().UnsubscribeAll(*this);
}

void LocalisedImage::Apply() {
    if (!_image) return;
    // A region-based picture ignores the per-language list and its default.
    if (_isLocaleBased) return _image->SetPicture(InAlternativeTitleRegion() ? _sprImage : _sprOriginal);
    const std::string code = LocalisationFacade::Instance()._pLanguageCode();
    std::string picture = _languageSpriteDefault;
    for (const LanguageSprite& sprite : _languageSprites)
        if (sprite._langCode == code) {
            picture = sprite._sprite;
            break;
        }
    if (picture != _image->PictureName()) _image->SetPicture(picture);
}
