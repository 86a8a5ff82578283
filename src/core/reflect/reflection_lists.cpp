// Lists reached at run time.
#include "core/reflect/reflection_extensions.h"

#include <stdexcept>

namespace Extensions {

bool IsArrayOrList(const ValueInfo& targetType) {
    return targetType.kind == FieldKind::List;
}

bool IsArrayOrList(const Boxed& target) {
    return target && IsArrayOrList(target.Info());
}

// Zero covers an empty box and a value that is no list as well as a list without elements; callers
// that must tell these apart ask IsArrayOrList.
int GetArrayOrListSize(const Boxed& target) {
    if (!IsArrayOrList(target)) return 0;
    return static_cast<int>(target.Info().list->size(target.Address()));
}

// An empty target gets a new list of the given type, so callers go on with the returned box. A
// negative size counts as 0: asking for -1 on a list of 3 empties it.
Boxed SetArrayOrListSize(const ValueInfo& targetType, const Boxed& target, int size) {
    if (!IsArrayOrList(targetType)) return target;
    Boxed list = target ? target : Boxed::Make(targetType);
    if (GetArrayOrListSize(list) != size)
        targetType.list->resize(list.Address(), static_cast<size_t>(std::max(size, 0)));
    return list;
}

Boxed SetArrayOrListSize(const Boxed& target, int size) {
    if (!target) return target;
    return SetArrayOrListSize(target.Info(), target, size);
}

Boxed SetArrayOrListSize(const Boxed& target, int wantSize, bool canGrow, bool canShrink) {
    if (!target) return target;
    int size = GetArrayOrListSize(target);
    // With 3 elements, a wish for 5 is granted only with `canGrow` and a wish for 2 only with
    // `canShrink`; otherwise the list comes back as it was.
    if (wantSize == size || (wantSize > size && !canGrow) || (wantSize < size && !canShrink)) return target;
    return SetArrayOrListSize(target, wantSize);
}

Boxed GetArrayOrListElement(const Boxed& target, int index) {
    if (!IsArrayOrList(target)) return {};
    if (index < 0 || index >= GetArrayOrListSize(target))
        throw std::out_of_range("GetArrayOrListElement: index " + std::to_string(index) + " is outside the list");
    const ListOps& ops = *target.Info().list;
    // The box refers to the element's place in the list, which is what lets SetArrayOrListElement
    // assign through it.
    return target.Inside(ops.element, ops.at(target.Address(), static_cast<size_t>(index)));
}

void SetArrayOrListElement(const Boxed& target, int index, const Boxed& value) {
    // An index outside the list is ignored here, where reading it throws.
    if (!IsArrayOrList(target) || index < 0 || index >= GetArrayOrListSize(target)) return;
    Boxed element = GetArrayOrListElement(target, index);
    SetMember(
        element.Info(), element,
        [&](const Boxed& stored) { element.Info().assign(element.Address(), stored.Address()); }, value);
}

std::optional<ValueInfo> GetArrayOrListElementType(const ValueInfo& arrayListType) {
    if (!IsArrayOrList(arrayListType)) return std::nullopt;
    return arrayListType.list->element;
}

}  // namespace Extensions
