/*
 * Joins the parts of a share into one text, puts it on the clipboard and keeps a copy for
 * LastShared.
 */
#include "social/sharing/system_share_facade.h"

#include "platform/base/log.h"
#include "platform/device/clipboard.h"

namespace {

std::string& Last() {
    static std::string last;
    return last;
}

void Share(const std::string& text, const std::string& url, const std::string& subject, const std::string& title) {
    std::string sheet = title.empty() ? std::string() : title + "\n";
    if (!subject.empty()) sheet += subject + "\n";
    sheet += text;
    // The space only separates text from url, so a url without text starts its line.
    if (!url.empty()) sheet += (text.empty() ? "" : " ") + url;
    Last() = sheet;
    Clipboard::SetText(sheet);
    Log::Info("[SystemShareFacade] Shared through the clipboard");
}

}  // namespace

namespace SystemShareFacade {

void Init() {}

void ShareText(const std::string& text) {
    Share(text, {}, {}, {});
}

void ShareFile(const std::string& filePath, const std::string& mimeType) {
    Share({}, "file://" + filePath, mimeType, {});
}

const std::string& LastShared() {
    return Last();
}

}  // namespace SystemShareFacade
