/*
 * Parses KEY=VALUE lines into two parallel lists held in one shared state, and answers lookups
 * from them with the caller's default. GetVar is the way into those lists: it triggers the parse
 * on first use, and the defines, languages, sizes and flags are worked out from its answers.
 * Initialize with a text replaces the lists at any time, while the form without arguments reads
 * the file only if nothing was parsed yet.
 */
#include "ui/loading/kelvor_build_info.h"

#include "platform/base/number_text.h"
#include "platform/files/folders.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

// keys[i] belongs with values[i], so the two must grow together. Empty keys mean nothing was
// parsed yet, and a size of -1 has not been worked out.
struct KelvorBuildInfo::Parsed {
    std::optional<std::vector<std::string>> keys;
    std::vector<std::string> values;
    std::optional<std::string> data;
    int width = -1;
    int height = -1;
};

namespace {

std::string Trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Empty pieces are kept: "a||b" split at '|' gives "a", "" and "b", and an empty text gives
    // one empty piece, so parts[0] always exists.
    while (true) {
        size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

int ScreenSize(bool width) {
    if (!UiSystem::Exists()) return 0;
    const CanvasFrame& frame = UiSystem::Current().Frame();
    return width ? frame.pixelWidth : frame.pixelHeight;
}

// The first answer is cached, so a later change of screen size is not seen. A value that is no
// number falls back to the screen size, as a missing key does.
int SizeVar(const char* key, bool width, int& cache) {
    if (cache != -1) return cache;
    const int screen = ScreenSize(width);
    auto parsed = NumberText::ParseInt(Trimmed(KelvorBuildInfo::GetVar(key, std::to_string(screen))));
    cache = parsed ? static_cast<int>(*parsed) : screen;
    return cache;
}

}  // namespace

KelvorBuildInfo::Parsed& KelvorBuildInfo::State() {
    static Parsed parsed;
    return parsed;
}

void KelvorBuildInfo::Initialize() {
    if (State().keys) return;
    std::string text;
    std::error_code ignored;
    const auto path = Folders::BuiltIn() / "BuildInfo.txt";
    if (std::filesystem::exists(path, ignored)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        text = contents.str();
    }
    // Without a file the text is empty but still parsed: that fills keys, so the file is not
    // looked for again and lookups give their defaults.
    Initialize(text);
}

void KelvorBuildInfo::Initialize(const std::string& text) {
    Parsed& state = State();
    state.keys.emplace();
    state.values.clear();
    state.data = text;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The file is read in binary mode, so CRLF endings arrive intact and the '\r' would
        // otherwise end up in the value.
        if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        // Everything after a second "=" is dropped; nothing is trimmed.
        auto parts = Split(line, '=');
        state.keys->push_back(parts[0]);
        state.values.push_back(parts.size() > 1 ? parts[1] : "");
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// The first line with the key decides: after "A=" a later "A=1" is not reached, and the default is
// returned.
std::string KelvorBuildInfo::GetVar(const std::string& key, const std::string& defaultValue) {
    Initialize();
    const Parsed& state = State();
    for (size_t i = 0; i < state.keys->size(); ++i)
        if ((*state.keys)[i] == key) return state.values[i].empty() ? defaultValue : state.values[i];
    return defaultValue;
}

std::string KelvorBuildInfo::GetDefine(const std::string& partialKey, const std::string& defaultValue) {
    for (const std::string& define : Split(GetVar("DEFINES", ""), ' '))
        if (define.find(partialKey) != std::string::npos)
            return define.substr(std::min(partialKey.size(), define.size()));
    return defaultValue;
}

const std::optional<std::string>& KelvorBuildInfo::GetData() {
    return State().data;
}

std::vector<std::string> KelvorBuildInfo::_pLanguages() {
    const std::string langs = GetVar("LANGS", "");
    // Split would turn an empty text into one empty language, and GetLanguages would then not use
    // its default.
    if (langs.empty()) return {};
    return Split(langs, '|');
}

std::vector<std::string> KelvorBuildInfo::GetLanguages(const std::string& defaultLanguage) {
    auto languages = _pLanguages();
    if (languages.empty()) return {defaultLanguage};
    return languages;
}

int KelvorBuildInfo::_pWidth() {
    return SizeVar("WIDTH", true, State().width);
}

int KelvorBuildInfo::_pHeight() {
    return SizeVar("HEIGHT", false, State().height);
}

bool KelvorBuildInfo::_pSplitApk() {
    std::string value = Trimmed(GetVar("SPLIT_APK", "false"));
    // tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    return value == "true";
}

bool KelvorBuildInfo::_pWantAab() {
    std::string format = _pExportFormat();
    std::transform(format.begin(), format.end(), format.begin(), [](unsigned char c) { return std::tolower(c); });
    return format == "aab";
}

bool KelvorBuildInfo::_pWantBitcode() {
    std::string format = _pExportFormat();
    std::transform(format.begin(), format.end(), format.begin(), [](unsigned char c) { return std::tolower(c); });
    return format == "bitcode";
}

void WebGLBootParams::OnCreate() {
    Scenes::KeepAcrossScenes(Object());
    InitialisationObject::OnCreate();
}
