/*
 * Turns text with inline tags into runs of equally styled text. ParseRichText cuts the input at
 * angle brackets and hands what lies between them to the Parser, which keeps one stack for each
 * kind of tag. The text between tags is appended in the style that the tops of those stacks give
 * at that moment. What the Parser refuses is kept as visible text, so a mistyped tag shows up
 * rather than vanishing. RichTextLiteral works the other way, altering text so that its brackets
 * aren't taken for tags.
 */
#include "platform/graphics/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names match exactly, case included: "Red" finds nothing, and its tag then shows as text.
constexpr NamedColor kNamedColors[] = {
    {"black", Color(0, 0, 0)},     {"white", Color(1, 1, 1)},
    {"red", Color(1, 0, 0)},       {"green", Color(0, 1, 0)},
    {"blue", Color(0, 0, 1)},      {"yellow", Color(1, 0.92f, 0.016f)},
    {"orange", Color(1, 0.5f, 0)}, {"purple", Color(0.63f, 0.13f, 0.94f)},
};

// Reads the whole text as one finite number or gives none. The leading plus is dropped because
// from_chars doesn't accept one, and the end is checked so that "12px" fails instead of reading as
// 12. from_chars also reads "inf" and "nan", which the last test refuses.
std::optional<float> Number(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Sizes are held to what the drawing can use, so that no mix of tags, however extreme, adds up to a size that is
// infinite or not a number.
constexpr float kMaxSizeScale = 1000;
constexpr float kMaxSizeUnits = 10000;

std::string_view Unquoted(std::string_view value) {
    // The length test keeps a single quote character from counting as both ends of a pair; quotes
    // that don't match stay in the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquoted(value);
    if (value.starts_with('#')) return Color::FromHex(value);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) return named.color;
    }
    return std::nullopt;
}

// The state every tag kind keeps: a stack of what is open, so that closing restores what was before.
class Parser {
public:
    explicit Parser(RichText& out) : _out(out) {}

    // Applies one tag's text (between '<' and '>'); false when it is not a tag this markup knows.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        // The short form, such as <#ff0000>, shares the colour stack, so </color> closes it.
        if (tag.starts_with('#')) {
            std::optional<Color> color = Color::FromHex(tag);
            return color && Push(_colors, *color);
        }
        size_t equals = tag.find('=');
        std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
        if (name == "b" && equals == std::string_view::npos) return Push(_bold, 1);
        if (name == "color") {
            std::optional<Color> color = ParseColor(value);
            return color && Push(_colors, *color);
        }
        if (name == "size") return OpenSize(Unquoted(value));
        // "0.6em" is kept as 0.6 with the em flag set, "12" as 12 without it.
        if (name == "mspace") {
            value = Unquoted(value);
            bool em = value.ends_with("em");
            std::optional<float> amount = Number(em ? value.substr(0, value.size() - 2) : value);
            if (!amount || *amount <= 0) return false;
            return Push(_mono, std::pair{*amount, em});
        }
        if (name == "link" && !value.empty()) {
            // Runs refer to a link by its index here. Entries are never removed when a link
            // closes, so indexes already given to runs stay valid.
            _out.links.emplace_back(Unquoted(value));
            return Push(_links, static_cast<int>(_out.links.size()) - 1);
        }
        return false;
    }

    // Builds the style from the innermost open tag of each kind; a kind with nothing open leaves
    // the run's default.
    TextRun Current() const {
        TextRun run;
        if (!_colors.empty()) run.color = _colors.back();
        if (!_sizes.empty()) run = WithSize(run, _sizes.back());
        run.bold = !_bold.empty();
        if (!_mono.empty()) {
            run.monoSpace = _mono.back().first;
            run.monoEm = _mono.back().second;
        }
        if (!_links.empty()) run.link = _links.back();
        return run;
    }

private:
    // Either `absolute` is set, with scale 1 and add 0, or the size is relative and made of scale
    // and add.
    struct Size {
        float scale = 1;
        float add = 0;
        std::optional<float> absolute;
    };

    template <typename T>
    static bool Push(std::vector<T>& stack, T value) {
        stack.push_back(std::move(value));
        return true;
    }

    static TextRun WithSize(TextRun run, const Size& size) {
        run.sizeScale = size.scale;
        run.sizeAdd = size.add;
        run.absoluteSize = size.absolute;
        return run;
    }

    // The order of the tests matters: the suffixes come before the sign, so "+50%" is a scale of
    // 0.5 and not an addition. A refused value returns before anything is pushed.
    bool OpenSize(std::string_view value) {
        Size size = _sizes.empty() ? Size{} : _sizes.back();
        std::optional<float> amount;
        if (value.ends_with('%')) {
            amount = Number(value.substr(0, value.size() - 1));
            if (!amount || *amount <= 0) return false;
            // A share of the text's own size, like `em`, whatever size tag is open: a title's second line can
            // follow a tiny spacer line and still come out at three quarters of the title.
            size = Size{std::clamp<float>(*amount / 100, 0, kMaxSizeScale), 0, std::nullopt};
        } else if (value.ends_with("em")) {
            amount = Number(value.substr(0, value.size() - 2));
            if (!amount || *amount <= 0) return false;
            size = Size{std::clamp<float>(*amount, 0, kMaxSizeScale), 0, std::nullopt};
        } else if (value.starts_with('+') || value.starts_with('-')) {
            amount = Number(value);
            if (!amount) return false;
            // Signed sizes build on the open one: +5 inside 20 gives an absolute 25, while +4
            // inside 50% keeps scale 0.5 and adds 4. An absolute size never falls below 1.
            if (size.absolute) {
                size.absolute = std::clamp<float>(*size.absolute + *amount, 1, kMaxSizeUnits);
            } else {
                size.add = std::clamp<float>(size.add + *amount, -kMaxSizeUnits, kMaxSizeUnits);
            }
        } else {
            amount = Number(value);
            if (!amount || *amount <= 0) return false;
            size = Size{1, 0, std::clamp<float>(*amount, 1, kMaxSizeUnits)};
        }
        _sizes.push_back(size);
        return true;
    }

    bool Close(std::string_view name) {
        // A closing tag of a known kind is markup whether or not anything is open: it never shows.
        auto pop = [](auto& stack) {
            // Kinds close independently, so tags may overlap: in <b><color=red>x</b>y</color> the
            // y is red but not bold.
            if (!stack.empty()) stack.pop_back();
            return true;
        };
        if (name == "color") return pop(_colors);
        if (name == "size") return pop(_sizes);
        if (name == "b") return pop(_bold);
        if (name == "mspace") return pop(_mono);
        if (name == "link") return pop(_links);
        return false;
    }

    RichText& _out;
    std::vector<Color> _colors;
    std::vector<Size> _sizes;
    std::vector<int> _bold;
    std::vector<std::pair<float, bool>> _mono;
    std::vector<int> _links;
};

// Compares the style and leaves the text out. A style field missed here would let Append merge
// runs that differ in it.
bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.sizeScale == b.sizeScale && a.sizeAdd == b.sizeAdd &&
           a.absoluteSize == b.absoluteSize && a.bold == b.bold && a.monoSpace == b.monoSpace && a.monoEm == b.monoEm &&
           a.link == b.link;
}

void Append(RichText& out, const TextRun& style, std::string_view text) {
    if (text.empty()) return;
    // Joining equal neighbours keeps "a < b" one run although it arrives in three pieces.
    if (!out.runs.empty() && SameStyle(out.runs.back(), style)) {
        out.runs.back().text += text;
        return;
    }
    TextRun run = style;
    run.text = std::string(text);
    out.runs.push_back(std::move(run));
}

}  // namespace

std::string RichText::Shown() const {
    std::string shown;
    for (const TextRun& run : runs) shown += run.text;
    return shown;
}

RichText PlainText(std::string_view text) {
    RichText out;
    Append(out, TextRun{}, text);
    return out;
}

std::string RichTextLiteral(std::string_view text) {
    std::string literal;
    literal.reserve(text.size());
    for (char c : text) {
        literal += c;
        // The zero-width space makes the tag's name unknown to the Parser, so "<b>" comes out as
        // text. It stays in the result, which is therefore longer than the input.
        if (c == '<') literal += "\u200B";
    }
    return literal;
}

RichText ParseRichText(std::string_view text) {
    RichText out;
    Parser parser(out);
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            Append(out, parser.Current(), text.substr(i));
            break;
        }
        Append(out, parser.Current(), text.substr(i, open - i));
        size_t close = text.find('>', open + 1);
        size_t nested = text.find('<', open + 1);
        // Another '<' before the next '>' means this one opens no tag, so a tag can't contain '<',
        // even in quotes. Only the one character is consumed, and the later '<' gets its own turn.
        if (close == std::string_view::npos || (nested != std::string_view::npos && nested < close)) {
            // A lone '<' is text.
            Append(out, parser.Current(), "<");
            i = open + 1;
            continue;
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        // A refused tag is shown whole, brackets included, in the style already open.
        if (!parser.Apply(tag)) Append(out, parser.Current(), text.substr(open, close - open + 1));
        i = close + 1;
    }
    return out;
}
