// The parental gate in front of web links.
#include "core/utilities/utils.h"

#include "platform/base/log.h"
#include "platform/device/open_url.h"

namespace {

Utils::ParentalGate& Gate() {
    static Utils::ParentalGate gate;
    return gate;
}

}  // namespace

void Utils::SetParentalGate(ParentalGate gate) {
    Gate() = std::move(gate);
}

void Utils::OpenURLWithPinPadIfChild(std::string_view url) {
    // Checked before the gate, so that nobody answers a question for a link that would never open.
    if (const std::string refusal = Links::CheckUrl(url); !refusal.empty()) {
        Log::Warning("[Utils] Not opening \"{}\": {}", url, refusal);
        return;
    }
    const ParentalGate& gate = Gate();
    if (gate.isAdultAndSetUp && gate.isAdultAndSetUp()) {
        Links::OpenUrl(url);
        return;
    }
    if (!gate.askBeforeOpening) {
        Log::Warning("[Utils] Not opening \"{}\": there is no parental gate to ask", url);
        return;
    }
    // Nothing is remembered: the next link asks again.
    gate.askBeforeOpening([link = std::string(url)] { Links::OpenUrl(link); });
}
