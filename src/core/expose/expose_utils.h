#pragma once
// Helpers of the exposed-field walker: which types are value-like, converting edited or stored text to a value,
// the display name and options of a marked member, and resizing a list as its options allow.
#include "core/expose/data_path.h"
#include "core/expose/expose_attribute.h"
#include "core/reflect/boxed.h"

#include <string_view>

namespace ExposeUtils {

// Scalars, enumerations and text; everything else is a list or a record.
bool IsValueType(const ValueInfo& type);

// Text as it is; int32 in decimal; float in decimal or exponent form, with "," thousands separators and the words
// Infinity, -Infinity and NaN; bool as True or False in any case. Surrounding white space is allowed. Any other
// type, or text that does not convert, gives false and nothing.
bool TryGetValueFromString(std::string_view valueStr, const ValueInfo& valueType, Boxed& valueOut);

// The override of the member's mark when it has one, else the member's name.
template <typename ExposeAttributeT>
std::string GetDisplayName(const FieldInfo& mi) {
    const ExposeAttributeT* mark = mi.FindAttribute<ExposeAttributeT>();
    return mark && !mark->_pDisplayNameOverride().empty() ? mark->_pDisplayNameOverride() : mi.name;
}

template <typename ExposeAttributeT>
Expose::EFieldOptions GetFieldOptions(const FieldInfo& mi) {
    const ExposeAttributeT* mark = mi.FindAttribute<ExposeAttributeT>();
    return mark ? mark->_pFieldOptions() : Expose::EFieldOptions::NONE;
}

void SetFieldValue(const Boxed& rootObject, const IDataPathReadOnly& fieldPath, const Boxed& newValue);

// The list resized to `wantSize` when the options allow that direction; unchanged otherwise.
Boxed CheckResizeArray(const Boxed& origArray, int wantSize, Expose::EFieldOptions resizeOptions);

}  // namespace ExposeUtils
