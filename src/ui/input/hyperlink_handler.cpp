/*
 * A click is matched to a link in the label, then goes to the listeners or, without them, to the
 * virtual handler, whose default opens the address. The override for opening is one static
 * function shared by every handler.
 */
#include "ui/input/hyperlink_handler.h"

#include "platform/device/open_url.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"

HyperlinkHandler::OpenUrlFunction& HyperlinkHandler::_sOpenUrlOverride() {
    static OpenUrlFunction function;
    return function;
}

void HyperlinkHandler::SetOpenURLFunction(OpenUrlFunction openUrlFunc) {
    _sOpenUrlOverride() = std::move(openUrlFunc);
}

Label* HyperlinkHandler::_pMeshText() {
    // Looked up again on each call until a label is found.
    if (!_meshText) _meshText = Object().GetComponent<Label>();
    return _meshText.Get();
}

void HyperlinkHandler::OnPointerClick(PointerEvent& event) {
    Label* text = _pMeshText();
    if (!text) return;
    if (std::optional<std::string> link = text->LinkAt(event.position)) HandleLink(*link);
}

void HyperlinkHandler::HandleLink(const std::string& link) {
    // Listeners replace the virtual handler; the two do not both run.
    if (!_OnHandleLink.Empty())
        _OnHandleLink.Raise(link);
    else
        OnHandleLink(link);
}

void HyperlinkHandler::DefaultHandleLink(const std::string& link) {
    if (_sOpenUrlOverride())
        _sOpenUrlOverride()(link);
    else
        Links::OpenUrl(link);
}
