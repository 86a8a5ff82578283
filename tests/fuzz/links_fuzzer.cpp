// Feeds the link handling any text: the percent-encoding, the check before a link is opened, the reading of the
// link that opened the game and the game's own handling of it. Nothing may crash; escaping must undo exactly; a
// link passed by the check must be an http or https one with nothing the opener could misread; the text that may
// be logged must be short and free of control characters.
#include "flow/game_flow/project_deep_links.h"
#include "fuzz_input.h"
#include "platform/base/url.h"
#include "platform/device/open_url.h"
#include "services/launch/deep_link_checker.h"

#include <cctype>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (Url::Unescape(Url::Escape(text)) != text) Fuzz::Fail("escaping does not undo", text);
    (void)Url::Unescape(text);
    if (Links::CheckUrl(text).empty()) {
        std::string scheme(text.substr(0, 6));
        for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!scheme.starts_with("http:") && !scheme.starts_with("https:")) Fuzz::Fail("a link passed the check", text);
        for (char c : text)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) Fuzz::Fail("a link with a control passed", text);
    }
    const std::string logged = ProjectDeepLinks::LoggableText(text);
    for (char c : logged)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) Fuzz::Fail("loggable text holds a control", text);
    if (logged.size() > 64 * 6 + 3) Fuzz::Fail("loggable text is long", text);
    DeepLinkChecker::ProcessUrl(text);
    ProjectDeepLinks::OnAppOpenViaDeepLink(DeepLinkChecker::_pUrlPath(), &DeepLinkChecker::_pUrlParameters());
    ProjectDeepLinks::HandleEventAction(DeepLinkChecker::_pUrlParameters());
    return 0;
}
