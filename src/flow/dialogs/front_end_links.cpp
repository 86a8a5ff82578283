/*
 * Each address sits in a function-local static returned by reference, so assigning through a call
 * changes it for later callers.
 */
#include "flow/dialogs/front_end_links.h"

namespace FrontEndLinks {

std::string& StorePage() {
    static std::string page = "https://quibbo.example/store";
    return page;
}

std::string& PrivacyPage() {
    static std::string page = "https://quibbo.example/privacy";
    return page;
}

}  // namespace FrontEndLinks
