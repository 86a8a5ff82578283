#pragma once
// The header of a page: its title on a ribbon, and a back button to the page before it, shown only when the page
// has one. It slides down into view as its page shows and back up as it hides.
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_base_project.h"

#include <string>

class PanelManager;
class TextTransformer_Arc;

class PanelHeader : public Component, public IOnRegisterScreen {
public:
    // The height the header stands above its place while hidden.
    static constexpr float Y_HIDDEN = 650;

    Ref<RectTransform> _animRoot;
    Ref<Label> _txtTitle;
    Ref<ProjectButton> _btnBack;
    // Bends the title along the ribbon; its radius follows the header's width each time the header shows.
    Ref<TextTransformer_Arc> _textTransformer;

    void OnRegisterScreen() override;
    void SetTitle(const std::string& title);
    void SetShowing(bool showing, bool doAnimate);

protected:
    void OnEnable() override;

private:
    Ref<PanelManager> _panelManager;
    bool _listening = false;
};
