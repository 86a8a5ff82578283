/*
 * Edits a UTF-8 string whose caret counts characters, while insertions and erasures need byte
 * offsets; CharacterStarts converts between the two. While focused, OnUpdate reads keys and typed
 * text and routes them to Insert and Erase. Insert asks Accept about each character in turn.
 * Changes refresh the label through Show before the change event is raised, and OnLateUpdate
 * places the blinking caret from the label's layout. Focus and Blur bracket an edit, and each does
 * nothing when repeated.
 */
#include "platform/widgets/text_field.h"

#include "platform/base/utf8.h"
#include "platform/device/clipboard.h"
#include "platform/graphics/fonts.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>

namespace {

// The byte where each character of a UTF-8 text starts, and one past the end.
std::vector<size_t> CharacterStarts(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and start nothing. A two-byte character followed
    // by "a" gives {0, 2, 3}, so the number of characters is the size minus one, and an empty text
    // still gives {0}.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

std::vector<char32_t> Decode(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell the length; a byte that fits no pattern is taken alone,
        // so the loop always advances. Bytes C3 A9 give 3 << 6 | 0x29 = 0xE9.
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t code = length == 1 ? c : c & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
        out.push_back(code);
        i += static_cast<size_t>(length);
    }
    return out;
}

// Coarse beyond ASCII: every code point from 0xC0 up counts as a letter, which lets accented and
// non-Latin letters through.
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0;
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace

TextField::TextField(Label* text, Label* placeholder, Picture* caret)
    : _label(text), _placeholder(placeholder), _caretPicture(caret) {}

// Applies the limit, but neither the content type nor the validator; those act on typed and pasted
// characters.
void TextField::SetText(std::string text) {
    if (_limit > 0) {
        auto starts = CharacterStarts(text);
        // The start of character number _limit is the byte just past the last one kept, so the cut
        // never splits a character.
        if (static_cast<int>(starts.size()) - 1 > _limit) text.resize(starts[static_cast<size_t>(_limit)]);
    }
    if (text == _text) return;
    _text = std::move(text);
    // A shorter text may leave the caret past its end, where later lookups by caret would run out
    // of range.
    _caret = std::min(_caret, static_cast<int>(CharacterStarts(_text).size()) - 1);
    Show();
    _OnValueChanged.Raise(_text);
}

void TextField::SetInteractable(bool on) {
    _interactable = on;
    if (!on && _focused) Blur();
}

void TextField::Focus() {
    if (_focused || !_interactable) return;
    _focused = true;
    _caret = static_cast<int>(CharacterStarts(_text).size()) - 1;
    _blink = 0;
    Input::TakeText();  // what was typed before the field had the keyboard is not for it
    Show();
    _OnSelect.Raise();
}

void TextField::Blur() {
    if (!_focused) return;
    // Cleared before the event, so a handler that calls Blur again returns at once and the end of
    // the edit is raised once.
    _focused = false;
    Show();
    _OnEndEdit.Raise(_text);
}

void TextField::OnPointerClick(PointerEvent&) {
    if (_interactable && UiSystem::GroupsAllowInteraction(Object())) Focus();
}

void TextField::OnDisable() {
    Blur();
}

// Judges one character against the text and caret as they are now, and may replace it, by a
// capital or by the validator's choice. Insert must therefore apply each accepted character before
// asking about the next.
bool TextField::Accept(char32_t& c) const {
    // Control characters are refused for every content type, so pasted line breaks and tabs are
    // dropped.
    if (c < 0x20 || c == 0x7F) return false;
    const int characters = static_cast<int>(CharacterStarts(_text).size()) - 1;
    if (_limit > 0 && characters >= _limit) return false;
    switch (_content) {
        case Content::Standard: break;
        case Content::Alphanumeric:
            if (!IsLetter(c) && !IsDigit(c)) return false;
            break;
        case Content::Integer:
            if (!IsDigit(c) && !(c == '-' && _caret == 0 && _text.find('-') == std::string::npos)) return false;
            break;
        case Content::Decimal:
            if (!IsDigit(c) && !(c == '.' && _text.find('.') == std::string::npos) &&
                !(c == '-' && _caret == 0 && _text.find('-') == std::string::npos))
                return false;
            break;
        case Content::Name: {
            if (!IsLetter(c) && !IsDigit(c) && c != ' ' && c != '\'' && c != '-' && c != '.') return false;
            auto decoded = Decode(_text);
            // The start of the text counts as following a space. That refuses a leading space and
            // capitalises the first word: "ann  lee" typed into an empty field becomes "Ann Lee",
            // the second space being refused.
            char32_t before = _caret > 0 ? decoded[static_cast<size_t>(_caret - 1)] : ' ';
            if (c == ' ' && before == ' ') return false;
            if (before == ' ' && c >= 'a' && c <= 'z') c = c - 'a' + 'A';
            break;
        }
    }
    if (_validator) {
        // Runs last, so it sees the character already capitalised, and what it returns is not
        // checked against the content type again.
        c = _validator(_text, CharacterStarts(_text)[static_cast<size_t>(_caret)], c);
        if (c == 0) return false;
    }
    return true;
}

// Characters are tested singly, so a paste keeps what fits: with a limit of 5 and "abc" in the
// field, "xyz" at the end leaves "abcxy". The change is raised once for the whole paste.
void TextField::Insert(const std::string& typed) {
    std::string text = _text;
    for (char32_t c : Decode(typed)) {
        if (!Accept(c)) continue;
        // Looked up anew each time, since the previous insertion moved the byte offsets.
        auto starts = CharacterStarts(_text);
        std::string character;
        Utf8::Append(character, c);
        _text.insert(starts[static_cast<size_t>(_caret)], character);
        ++_caret;
    }
    if (_text != text) {
        Show();
        _OnValueChanged.Raise(_text);
    }
}

void TextField::Erase(int from, int count) {
    auto starts = CharacterStarts(_text);
    int characters = static_cast<int>(starts.size()) - 1;
    from = std::clamp(from, 0, characters);
    int to = std::clamp(from + count, 0, characters);
    if (to <= from) return;
    // Character positions become byte offsets here. In a text with starts {0, 1, 3, 4}, erasing
    // one character at 1 removes bytes 1 and 2 and leaves the caret at 1.
    _text.erase(starts[static_cast<size_t>(from)], starts[static_cast<size_t>(to)] - starts[static_cast<size_t>(from)]);
    _caret = from;
    Show();
    _OnValueChanged.Raise(_text);
}

void TextField::OnUpdate() {
    if (!_focused) return;
    // A field can lose permission while focused, for instance through a group above it, so this is
    // asked on each update.
    if (!_interactable || !UiSystem::GroupsAllowInteraction(Object())) {
        Blur();
        return;
    }
    bool control = Input::IsKeyDown("Left Ctrl") || Input::IsKeyDown("Right Ctrl");
    const int characters = static_cast<int>(CharacterStarts(_text).size()) - 1;
    for (const std::string& key : Input::KeysPressed()) {
        if (key == "Backspace")
            Erase(_caret - 1, 1);
        else if (key == "Delete")
            Erase(_caret, 1);
        else if (key == "Left")
            _caret = std::max(0, _caret - 1);
        else if (key == "Right")
            _caret = std::min(characters, _caret + 1);
        else if (key == "Home")
            _caret = 0;
        else if (key == "End")
            _caret = characters;
        else if (control && key == "V")
            Insert(Clipboard::GetText());
        else if (control && key == "C")
            Clipboard::SetText(_text);
        else if (key == "Return" || key == "Keypad Enter") {
            // The submit event comes before the end of the edit that Blur raises, and the
            // remaining keys are skipped.
            _OnSubmit.Raise(_text);
            Blur();
            return;
        }
    }
    // The text is taken even while Ctrl is held and then discarded, so that it does not wait for a
    // later update.
    if (std::string typed = Input::TakeText(); !typed.empty() && !control) Insert(typed);
    // A press elsewhere takes the keyboard away.
    if (Input::AnyPointerDown()) {
        auto* rect = GetComponent<RectTransform>();
        Vector2 world = UiSystem::Current().Frame().ToCanvas(Input::LastPointerPixels());
        if (rect && !rect->ContainsWorldPoint(world)) Blur();
    }
}

void TextField::Show() {
    if (Label* label = _label.Get()) {
        label->SetPlain(true);
        label->SetText(_text);
    }
    if (Label* placeholder = _placeholder.Get()) placeholder->Object().SetActive(_text.empty() && !_focused);
}

void TextField::OnLateUpdate() {
    Picture* caret = _caretPicture.Get();
    if (!caret) return;
    _blink += Time::UnscaledDelta();
    // Each second shows the caret for 0.6 s and hides it for 0.4 s; Focus resets the count so that
    // it starts visible.
    bool show = _focused && std::fmod(_blink, 1.0f) < 0.6f;
    caret->Object().SetActive(show);
    Label* label = _label.Get();
    if (!show || !label) return;
    // The caret stands after the character before it, or at the line's start.
    const TextLayout& layout = label->Layout();
    ::Rect box = label->Rect().LocalRect();
    // The label's whole height serves when the layout has no line for the caret.
    float top = box.y + box.height, bottom = box.y;
    auto [caretX, line] = layout.CaretAt(_caret);
    float x = box.x + caretX;
    if (line >= 0 && line < static_cast<int>(layout.lines.size())) {
        top = box.y + layout.lines[static_cast<size_t>(line)].top;
        bottom = box.y + layout.lines[static_cast<size_t>(line)].bottom;
    }
    Vector3 world = label->Object().TransformPoint({x, (top + bottom) / 2, 0});
    SceneObject* parent = caret->Object().Parent();
    Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    auto* caretRect = caret->GetComponent<RectTransform>();
    if (caretRect) {
        caretRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The anchors sit at the parent's centre, so the position is taken relative to it: local x
        // 30 in a parent spanning 0 to 100 becomes -20.
        Vector2 parentCentre{0, 0};
        if (parent)
            if (auto* parentRect = parent->GetComponent<RectTransform>())
                parentCentre = parentRect->LocalRect().Center();
        caretRect->SetAnchoredPosition(Vector2(local) - parentCentre);
        caretRect->SetSizeDelta({6, std::abs(top - bottom) * 0.8f});
    }
}
