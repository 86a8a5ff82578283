/*
 * Builds paths by appending steps and keeps three members in line: one text and one optional index
 * per step, plus the joined text of the whole path. Text input goes through AppendParsed, which
 * cuts it into pieces and lets ParseIndex decide the kind of each; AppendMember and AppendIndex
 * then extend all three members together. The combining operations copy the source path first and
 * change only the copy.
 */
#include "core/expose/data_path.h"

#include "platform/base/programming_error.h"

#include <algorithm>
#include <cstdint>
#include <limits>

DataPath::DataPath(std::string_view pathStr) {
    AppendParsed(pathStr);
}

DataPath::DataPath(int idx) {
    AppendIndex(idx, std::to_string(idx));
}

DataPath::DataPath(const IDataPathReadOnly& srcPath)
    : _elements(srcPath._pElements()), _indices(srcPath._pIndices()), _fullPath(srcPath._pFullPath()) {}

std::optional<int> DataPath::ParseIndex(std::string_view piece) {
    // Control white space may surround the number; spaces were removed before.
    constexpr std::string_view kSpace = "\t\n\v\f\r";
    size_t first = piece.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    piece = piece.substr(first, piece.find_last_not_of(kSpace) - first + 1);
    bool negative = false;
    if (piece.front() == '+' || piece.front() == '-') {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    if (piece.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow on long input. The extra 1
        // admits -2147483648; a plain 2147483648 is turned away once the sign is known.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

void DataPath::AppendParsed(std::string_view text) {
    std::string compact;
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return c != ' '; });
    size_t start = 0;
    // The text levels[3].stars gives the pieces "levels", "3]" and "stars"; the bracket is trimmed
    // before parsing. Neighbouring or trailing separators leave empty pieces, which are skipped.
    while (start <= compact.size()) {
        size_t end = compact.find_first_of(".[", start);
        if (end == std::string::npos) end = compact.size();
        std::string piece = compact.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        if (piece.back() == ']') piece.pop_back();
        if (auto index = ParseIndex(piece))
            AppendIndex(*index, std::move(piece));
        else
            AppendMember(std::move(piece));
    }
}

void DataPath::AppendMember(std::string name) {
    if (!_fullPath.empty()) _fullPath += '.';
    _fullPath += name;
    _elements.push_back(std::move(name));
    _indices.emplace_back();
}

// The path text shows the parsed number while the element keeps the text it was given: a[+7]
// stores "+7" but reads a[7].
void DataPath::AppendIndex(int index, std::string text) {
    _fullPath += '[';
    _fullPath += std::to_string(index);
    _fullPath += ']';
    _elements.push_back(std::move(text));
    _indices.emplace_back(index);
}

// Repeats a step whose kind is already decided, so nothing is parsed again.
void DataPath::AppendStep(const std::string& text, std::optional<int> index) {
    if (index)
        AppendIndex(*index, text);
    else
        AppendMember(text);
}

void DataPath::RemoveLast() {
    if (!_elements.empty()) {
        _elements.pop_back();
        _indices.pop_back();
    }
    if (_fullPath.empty()) return;
    // Look for the separator before the final character only, so that a final "]" or "." is not its own cut.
    char separator = _fullPath.back() == ']' ? '[' : '.';
    // The text a.b[2] is cut at the "[" to give a.b, and a.b at the dot to give a. A single
    // character skips the search, as size() - 2 would wrap around; with no separator the whole
    // text goes.
    size_t cut = _fullPath.size() >= 2 ? _fullPath.rfind(separator, _fullPath.size() - 2) : std::string::npos;
    _fullPath.erase(cut == std::string::npos ? 0 : cut);
}

DataPath DataPath::Subpath(int startIndex, int length) const {
    Require(startIndex >= 0, "DataPath::Subpath: negative start index");
    DataPath result;
    size_t count = _elements.size();
    // Added as size_t so that a large start and length do not overflow int. With 5 steps, start 3
    // and length 10, end is min(5, 13) = 5.
    size_t end = length < 0 ? count : std::min(count, static_cast<size_t>(startIndex) + static_cast<size_t>(length));
    for (size_t i = static_cast<size_t>(startIndex); i < end; ++i) result.AppendStep(_elements[i], _indices[i]);
    return result;
}

DataPath DataPath::Combine(const IDataPathReadOnly& path, std::string_view newElements) {
    DataPath result(path);
    result.AppendParsed(newElements);
    return result;
}

DataPath DataPath::Combine(const IDataPathReadOnly& path, int newIndex) {
    DataPath result(path);
    result.AppendIndex(newIndex, std::to_string(newIndex));
    return result;
}

DataPath DataPath::Combine(const IDataPathReadOnly& path, const IDataPathReadOnly* otherPath) {
    DataPath result(path);
    if (otherPath)
        for (size_t i = 0; i < otherPath->_pElements().size(); ++i)
            result.AppendStep(otherPath->_pElements()[i], otherPath->_pIndices()[i]);
    return result;
}

DataPath DataPath::GetParent(const IDataPathReadOnly& path) {
    DataPath result(path);
    result.RemoveLast();
    return result;
}
