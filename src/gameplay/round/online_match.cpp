/*
 * Keeps the one installed match and hands out a shared offline one while none is installed.
 */
#include "gameplay/round/online_match.h"

namespace {

OnlineMatch*& Installed() {
    static OnlineMatch* installed = nullptr;
    return installed;
}

}  // namespace

OnlineMatch& OnlineMatch::Get() {
    static OnlineMatch offline;
    return Installed() ? *Installed() : offline;
}

void OnlineMatch::Install(OnlineMatch* match) {
    Installed() = match;
}
