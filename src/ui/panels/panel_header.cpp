/*
 * Links a page's header to its manager and moves it in and out of view. Registration finds the
 * manager and wires the back button, enabling refreshes that button and the title's arc, and
 * `SetShowing` slides `_animRoot`. An enable before registration leaves the back button hidden, as
 * no manager is known yet.
 */
#include "ui/panels/panel_header.h"

#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/panels/panel_manager.h"
#include "ui/text/text_transformers.h"

void PanelHeader::OnRegisterScreen() {
    _panelManager = Object().GetComponentInParent<PanelManager>(true);
    // `_listening` keeps a repeated registration from subscribing twice, which would make one
    // press go back two pages.
    if (_btnBack && _panelManager && !_listening) {
        _listening = true;
        _btnBack->_OnClick.Subscribe(*this, [this] {
            if (PanelManager* manager = _panelManager.Get()) manager->ShowPreviousPanel(true);
        });
    }
}

void PanelHeader::OnEnable() {
    if (ProjectButton* back = _btnBack.Get())
        back->Object().SetActive(_panelManager && _panelManager->_pPrevPanelID().has_value());
    if (TextTransformer_Arc* arc = _textTransformer.Get())
        if (auto* rect = GetComponent<RectTransform>()) {
            // A header of a fixed width knows it before its first layout; a stretched one from its last.
            const bool fixed = rect->AnchorMin().x == rect->AnchorMax().x;
            // A header 400 wide gives a radius of -1200.
            arc->_pRadius(-3 * (fixed ? rect->SizeDelta().x : rect->Size().x));
        }
}

void PanelHeader::SetTitle(const std::string& title) {
    if (Label* text = _txtTitle.Get()) text->SetText(title);
}

void PanelHeader::SetShowing(bool showing, bool doAnimate) {
    RectTransform* root = _animRoot.Get();
    if (!root) return;
    // Ending the running slide first lets a reversal start from wherever the header has got to.
    Tweens::Kill(*root);
    const Vector2 target{root->AnchoredPosition().x, showing ? 0.0f : Y_HIDDEN};
    if (!doAnimate) {
        root->SetAnchoredPosition(target);
        return;
    }
    Tweens::AnchorPosition(*root, target, showing ? 0.45 : 0.2)
        .SetEase(showing ? Ease::OutBack : Ease::InQuad)
        .SetTarget(*root)
        .SetUnscaled(true);
}
