#include "features/collections/phrase_bubble.h"

#include "content/collections/collection_item.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/text/text_animators.h"

#include <string>

void PhraseBubble::_pPhrase(const SocialPhrase* phrase) {
    _phrase = phrase;
    if (phrase) _pTextPhrase(phrase->_pName());
}

void PhraseBubble::_pTextPhrase(std::string_view text) {
    if (Label* title = _txtTitle.Get()) {
        // Drawn plain: what arrives is shown as it stands.
        title->SetPlain(true);
        title->SetText(std::string(text));
    }
}

void PhraseBubble::SetStyle(const SocialChatStyle* style) {
    if (!style) return;
    if (Picture* fill = _imgBubbleFill.Get()) fill->SetColor(style->_pColorBubbleFill());
    const Color stroke = style->_pColorStroke();
    if (Picture* outline = _imgBubbleStroke.Get()) outline->SetColor(stroke);
    if (Label* title = _txtTitle.Get()) {
        TextStyle textStyle = title->Style();
        textStyle.color = stroke;
        title->SetStyle(textStyle);
    }
    const bool hasIcon = !style->_pIcon().empty();
    if (Picture* icon = _imgIcon.Get()) {
        icon->Object().SetActive(hasIcon);
        if (hasIcon) icon->SetPicture(style->_pIcon());
    }
    if (Picture* iconStroke = _imgIconStroke.Get()) {
        iconStroke->Object().SetActive(hasIcon && !style->_pIconStroke().empty());
        if (hasIcon && !style->_pIconStroke().empty()) {
            iconStroke->SetPicture(style->_pIconStroke());
            iconStroke->SetColor(stroke);
        }
    }
}

void PhraseBubble::OnAnimatedShowing(bool showing) {
    (void)showing;
    if (TextAnimator_Animation* animator = _titleTextAnimator.Get()) animator->Play();
}
