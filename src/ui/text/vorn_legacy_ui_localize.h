#pragma once
// Shows the text of a localisation key on the label of its object, and shows it again whenever the texts
// change (a language switch, a text patch from remote configuration). Screens assign every one below them,
// active or not, when they initialise.
//
//     auto& localise = title.AddComponent<VornLegacyUiLocalize>();
//     localise.key = "ScreenHome.PlayOnline.Title";
//
// A key that leads nowhere shows the table's "MISSING_NODE"; only an empty text shows the key itself.
#include "platform/scene/component.h"

#include <string>

class Label;

class VornLegacyUiLocalize : public Component {
public:
    std::string key;

    void AssignTextFromKey();

    Label* _pText();
    // The one text class draws both plain and mesh texts, so the mesh text is the plain one.
    Label* _pMeshText() { return _pText(); }
    std::string _pUIText();
    void _pUIText(const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Label* _text = nullptr;
};
