/*
 * Orders a type's members for a walk, converts text to boxed values and passes edits on to the
 * path and list helpers. The functions keep no state and do not call each other. A failed
 * conversion is told by false and a null Boxed, while a resize returns the list for the caller to
 * store.
 */
#include "core/expose/expose_utils.h"

#include "core/expose/data_path_extensions.h"
#include "core/reflect/reflection_extensions.h"
#include "core/utilities/text_compare.h"
#include "platform/base/number_text.h"

#include <algorithm>

// Larger declaringDepth comes first. The pointers lead into `type`, so they last only while its
// two member lists stay alive and unchanged.
std::vector<const FieldInfo*> Expose::MembersInSelectionOrder(const TypeInfo& type) {
    std::vector<const FieldInfo*> members;
    for (const FieldInfo& property : type.properties) members.push_back(&property);
    for (const FieldInfo& field : type.fields) members.push_back(&field);
    // Properties were put first, so a stable sort by class keeps them ahead of the fields of their class.
    std::stable_sort(members.begin(), members.end(),
                     [](const FieldInfo* a, const FieldInfo* b) { return a->declaringDepth > b->declaringDepth; });
    return members;
}

namespace ExposeUtils {

bool IsValueType(const ValueInfo& type) {
    switch (type.kind) {
        case FieldKind::Bool:
        case FieldKind::Int:
        case FieldKind::Long:
        case FieldKind::Float:
        case FieldKind::Double:
        case FieldKind::String:
        case FieldKind::Enum: return true;
        default: return false;
    }
}

// Long, Double and Enum pass IsValueType but reach the default case here, so that test does not
// promise a conversion.
bool TryGetValueFromString(std::string_view valueStr, const ValueInfo& valueType, Boxed& valueOut) {
    valueOut = Boxed();
    switch (valueType.kind) {
        case FieldKind::String: valueOut = Boxed::Of(std::string(valueStr)); return true;
        case FieldKind::Int:
            if (auto value = NumberText::ParseInt(valueStr)) valueOut = Boxed::Of(*value);
            break;
        case FieldKind::Float: {
            // Commas are dropped wherever they stand: "1,234.5" is parsed as "1234.5".
            std::string plain;
            for (char c : valueStr)
                if (c != ',') plain += c;
            if (auto value = NumberText::ParseFloat(plain)) valueOut = Boxed::Of(*value);
            break;
        }
        case FieldKind::Bool: {
            std::string_view word = Utils::TrimWhiteSpace(valueStr);
            if (Utils::EqualsIgnoringCase(word, "true")) valueOut = Boxed::Of(true);
            if (Utils::EqualsIgnoringCase(word, "false")) valueOut = Boxed::Of(false);
            break;
        }
        default: break;
    }
    return !valueOut.IsNull();
}

void SetFieldValue(const Boxed& rootObject, const IDataPathReadOnly& fieldPath, const Boxed& newValue) {
    DataPathExtensions::SetValue(fieldPath, rootObject, newValue);
}

Boxed CheckResizeArray(const Boxed& origArray, int wantSize, Expose::EFieldOptions resizeOptions) {
    // The value 1 permits growth only, 2 permits both directions and 0 neither; higher bits are
    // ignored here.
    int bits = static_cast<int>(resizeOptions);
    bool canGrow = (bits & 3) != 0;
    bool canShrink = (bits & 2) != 0;
    return Extensions::SetArrayOrListSize(origArray, wantSize, canGrow, canShrink);
}

}  // namespace ExposeUtils
