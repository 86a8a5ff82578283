#include "services/localisation/culture_info.h"

#include <algorithm>

namespace {

// Languages that write a decimal comma and separate thousands with a point.
constexpr std::string_view kDecimalComma[] = {"af", "be", "bg", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi",
                                              "fo", "fr", "hr", "hu", "id", "is", "it", "lt", "lv", "nl", "nn", "pl",
                                              "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi"};

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant;
    return invariant;
}

CultureInfo CultureInfo::FromCode(std::string_view code) {
    CultureInfo culture;
    culture.name = std::string(code);
    std::string_view language = code.substr(0, code.find('-'));
    // Mexico writes its numbers as its northern neighbours do.
    if (code != "es-MX" &&
        std::find(std::begin(kDecimalComma), std::end(kDecimalComma), language) != std::end(kDecimalComma))
        culture.numberFormat = {",", "."};
    return culture;
}
