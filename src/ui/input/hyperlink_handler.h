#pragma once
// Makes the links of a rich text tappable: a tap on a link hands the link's id to the listeners of `_OnHandleLink`,
// or without listeners opens it as a web address through the app's one open-address function (which passes the
// parental gate), else through the platform, where only http and https links open.
//
//     label.AddComponent<HyperlinkHandler>()._OnHandleLink.Subscribe(*this, [](const std::string& id) { ... });
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer_events.h"

#include <functional>
#include <string>
#include <string_view>

class Label;

class HyperlinkHandler : public Component, public IPointerClickHandler {
public:
    using OpenUrlFunction = std::function<void(std::string_view url)>;

    static void SetOpenURLFunction(OpenUrlFunction openUrlFunc);

    Label* _pMeshText();
    void HandleLink(const std::string& link);
    virtual void OnHandleLink(const std::string& link) { DefaultHandleLink(link); }
    static void DefaultHandleLink(const std::string& link);

    void OnPointerClick(PointerEvent& event) override;

    Ref<Label> _meshText;
    Event<std::string> _OnHandleLink;

private:
    static OpenUrlFunction& _sOpenUrlOverride();
};
