// The rules for names, over ICU: a module of its own that the backend opens (accounts/name_rules.h).
#include "backend/accounts/name_rules.h"
#include "backend/accounts/names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace {

// The checker is made once; its checks may run on several threads at once.
const USpoofChecker* Checker() {
    static USpoofChecker* checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&status);
        return U_SUCCESS(status) ? made : nullptr;
    }();
    return checker;
}

bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0) return false;
    }
    return true;
}

// Characters that hide, reorder or break a line, and white space that is not the plain space.
bool Refused(UChar32 c) {
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_SURROGATE: return true;
        default: break;
    }
    if (c != ' ' && u_isUWhiteSpace(c)) return true;
    // Fillers that are letters by category but draw nothing (U+3164, U+115F...).
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && u_charType(c) != U_NON_SPACING_MARK;
}

bool Visible(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK)) != 0 &&
           !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Case and width aside (a full-width "＃" is a "#"), then the confusable skeleton.
icu::UnicodeString SkeletonOf(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    icu::UnicodeString folded = U_SUCCESS(status) ? fold->normalize(text, status) : text;
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        folded = text;
        folded.foldCase();
    }
    icu::UnicodeString skeleton;
    if (!Checker()) return folded;
    uspoof_getSkeletonUnicodeString(Checker(), 0, folded, skeleton, &status);
    return U_SUCCESS(status) ? skeleton : folded;
}

bool Clean(std::string_view name, std::string& cleaned) {
    constexpr size_t kMaxCharacters = Names::kMaxCharacters;
    if (name.size() > kMaxCharacters * 8 || !IsUtf8(name)) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return false;
    icu::UnicodeString text = nfc->normalize(icu::UnicodeString::fromUTF8(name), status);
    if (U_FAILURE(status)) return false;

    std::int32_t begin = 0, end = text.length();
    while (begin < end && u_isUWhiteSpace(text.char32At(begin))) begin = text.moveIndex32(begin, 1);
    while (end > begin && u_isUWhiteSpace(text.char32At(text.moveIndex32(end, -1)))) end = text.moveIndex32(end, -1);
    text = icu::UnicodeString(text, begin, end - begin);

    bool visible = false;
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        if (Refused(c)) return false;
        visible |= Visible(c);
    }
    if (!visible || text.countChar32() > static_cast<std::int32_t>(kMaxCharacters)) return false;
    // Nothing that reads as the "#" before an account's digits.
    if (SkeletonOf(text).indexOf(u'#') >= 0) return false;
    cleaned.clear();
    text.toUTF8String(cleaned);
    return true;
}

std::string Skeleton(std::string_view name) {
    if (!IsUtf8(name)) return {};
    std::string skeleton;
    SkeletonOf(icu::UnicodeString::fromUTF8(name)).toUTF8String(skeleton);
    return skeleton;
}

}  // namespace

const NameRules* QuibboNameRules() {
    static const NameRules rules{Clean, Skeleton};
    return &rules;
}
