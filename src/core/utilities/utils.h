#pragma once
// General utilities: readable checks of authored fields, text clean-up, dates in the British form, byte counts as
// text, safe identifiers, wildcard patterns, parsing a text into a value of a type known only at run time, and
// opening web links behind the parental gate.
//
//     std::vector<std::string> problems;
//     std::optional<std::string> message;
//     Utils::Assert_IsSet(_iconSprite, "_iconSprite", message, &problems, "Avatar 12: ");
//     DateTime start = Utils::ParseDateTime(season._startDate);          // always universal time
//     Utils::OpenURLWithPinPadIfChild("https://example.org/privacy");
//
// Dates without a zone are read as universal time. The app never changes its number format, so numbers here are
// written the same everywhere. Higher folders add to this namespace.
#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/graphics/pictures.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class DataAsset;

namespace Utils {

// The British English culture, as much of it as the date helpers use: day-first dates and 24-hour times.
struct Culture {
    std::string_view name;
    std::string_view generalDateTimePattern;
};
inline constexpr Culture _gbCulture{"en-GB", "dd/MM/yyyy HH:mm:ss"};
inline constexpr std::array<const char*, 5> _fileSizeSuffixes = {"B", "KB", "MB", "GB", "TB"};
inline constexpr char DEFAULT_WILD_CARD_CHAR = '*';

// --- Field validation: true when set; otherwise false with a message, also added (after the prefix) to the list ---

namespace Detail {
bool Report(bool isSet, std::string_view fieldName, std::optional<std::string>& message,
            std::vector<std::string>* addMessageToList, std::string_view messagePrefix);
}

// A reference whose object has been destroyed counts as unset.
template <typename T>
bool Assert_IsSet(const Ref<T>& value, std::string_view fieldName, std::optional<std::string>& message,
                  std::vector<std::string>* addMessageToList = nullptr, std::string_view messagePrefix = {}) {
    return Detail::Report(static_cast<bool>(value), fieldName, message, addMessageToList, messagePrefix);
}
bool Assert_IsSet(std::string_view value, std::string_view fieldName, std::optional<std::string>& message,
                  std::vector<std::string>* addMessageToList = nullptr, std::string_view messagePrefix = {});
inline bool Assert_IsSet(const char* value, std::string_view fieldName, std::optional<std::string>& message,
                         std::vector<std::string>* addMessageToList = nullptr, std::string_view messagePrefix = {}) {
    return Assert_IsSet(std::string_view(value ? value : ""), fieldName, message, addMessageToList, messagePrefix);
}
// A colour with all four channels zero counts as unset.
bool Assert_IsSet(const Color& value, std::string_view fieldName, std::optional<std::string>& message,
                  std::vector<std::string>* addMessageToList = nullptr, std::string_view messagePrefix = {});
// Unset when empty, or when the localisation table does not hold the node.
bool Assert_LocNodeValid(std::string_view locNode, std::string_view fieldName, std::optional<std::string>& message,
                         std::vector<std::string>* addMessageToList = nullptr, std::string_view messagePrefix = {});

// How the checks above look up a localisation node: the text of a node, or "MISSING_NODE" when the table lacks
// it. Installed by the app once localisation exists; without one every node counts as present.
using DGetLocalisedText = std::function<std::string(std::string_view node)>;
void SetLocalisedTextSource(DGetLocalisedText source);

// --- Texts, dates and sizes ---

// "_myFieldName" → "My Field Name", "HTMLParser" → "HTML Parser".
std::string FormatLikeInspectorVariable(std::string_view fieldName);
// Every "<...>" on one line removed.
std::string StripTags(std::string_view input);
// Every line break, "\r\n" or "\n", becomes one space.
std::string RemoveNewLines(std::string_view input);
// The universal instant of a date text ("2027-03-01T12:00:00Z", "01/03/2027 12:00:00", "01/03/2027"); a text with
// no zone is taken as universal time. Empty gives the fallback quietly; a text that does not parse is logged.
DateTime ParseDateTime(std::string_view input, DateTime fallback = DateTime());
// "01/03/2027 12:00:00": day first, 24-hour time.
std::string ToStringGB(const DateTime& targ);
TimeSpan ClampAboveZero(TimeSpan targ);
// "1.5 KB". The format is "0", "0.0", "0.00"...; "#" in place of a decimal "0" drops a trailing zero.
std::string MemSizeToString(std::int64_t bytes, std::string_view numberFormat = "0.0", int minSuffixLength = 0);
// Every character but a-z, A-Z, 0-9 and _ becomes "_"; cut to maxLength when 0 ≤ maxLength < its length.
std::string MakeSafeIDStr(std::string_view unsafeIDStr, int maxLength = -1);
// "my item 2" → "my_item_2"; with closeSpaces and upperCaseFirst → "MYITEM2". False for nothing left.
bool TryConvertWordsToID(std::string_view words, std::optional<std::string>& idOut, bool closeSpaces = false,
                         bool upperCaseFirst = false, bool upperCaseRest = false);

// A picture of one colour, width × height pixels, made for drawing now; none while no interface is running.
PictureId GetSolidTexture(Color colour, int width = 1, int height = 1);

// --- Patterns, lists and values ---

std::vector<std::string> GetWildcardPatternParts(std::string_view pattern, char wildcard = DEFAULT_WILD_CARD_CHAR);
// The text starts with the first part, holds the middle ones in order, and ends with the last after them.
bool TextMatchesWildcardPattern(std::string_view text, const std::vector<std::string>& patternParts);
bool TextMatchesWildcardPattern(std::string_view text, std::string_view pattern,
                                char wildcard = DEFAULT_WILD_CARD_CHAR);

// The first element of listA, in its order, that listB holds.
template <typename T>
bool TryGetCommonListElement(const std::vector<T>& listA, const std::vector<T>& listB, T& elemOut) {
    for (const T& element : listA)
        for (const T& other : listB)
            if (element == other) {
                elemOut = element;
                return true;
            }
    elemOut = T{};
    return false;
}

// A standard parser of one type: true with the value when the text reads as one.
template <typename ValueT>
using DTryParseValue = std::function<bool(std::string_view text, ValueT& valueOut)>;

// Parses a text as a value of the given type: bool, char, the signed and unsigned integers of 8 to 64 bits,
// float, double and std::string. A known type that fails to parse gives its zero and false; an unknown type
// gives nothing and false.
bool TryParseValue(const std::type_info* valueType, std::string_view valueStr, std::any& valueOut);
// The same for a named enumeration: a member's name (exact case), several names joined by commas, or a number.
bool TryParseValue(const EnumTable& valueType, std::string_view valueStr, std::int64_t& valueOut);
template <NamedEnum E>
bool TryParseValue(std::string_view valueStr, E& valueOut) {
    std::int64_t value = 0;
    const bool parsed = TryParseValue(EnumTableOf<E>(), valueStr, value);
    valueOut = static_cast<E>(value);
    return parsed;
}

// A copy of a data asset together with every data asset reachable from its fields (references, lists of them,
// and inside records and lists), each reachable asset copied exactly once and every reference to it pointed at its
// copy; up to maxDepth levels deep (a negative depth counts as 0). None for none or a depth of 0.
std::shared_ptr<DataAsset> DeepCloneDataAsset(const std::shared_ptr<DataAsset>& srcObj, int maxDepth = 10);
template <typename T>
std::shared_ptr<T> DeepCloneDataAsset(const std::shared_ptr<T>& srcObj, int maxDepth = 10) {
    return std::dynamic_pointer_cast<T>(DeepCloneDataAsset(std::shared_ptr<DataAsset>(srcObj), maxDepth));
}

// Assets are only edited inside the running game, so there is nothing to mark.
template <typename T>
void SetDirtyIfEditorTime(const T&) {}

// --- Links out of the game ---

// Opens a web page at once for an adult who has finished set-up; anyone else answers the parental gate's question
// first, and only a right answer opens the page. Only http and https links ever open.
void OpenURLWithPinPadIfChild(std::string_view url);

// What the link opener needs from the game above it: whether the player may open links directly, and how to ask
// the gate's question, calling onSuccess after a right answer. Installed by the app; until then no link opens.
struct ParentalGate {
    std::function<bool()> isAdultAndSetUp;
    std::function<void(std::function<void()> onSuccess)> askBeforeOpening;
};
void SetParentalGate(ParentalGate gate);

}  // namespace Utils
