/*
 * Walks a data path step by step from a root: GetType over declared types, GetValue over live
 * values, and SetValue down to the last step, where it stores. A step with an entry in the path's
 * index list goes into an array or list; without one its element text is a member name. A walk
 * ends early at the first step that yields nothing.
 */
#include "core/expose/data_path_extensions.h"

#include "core/reflect/reflection_extensions.h"
#include "platform/base/programming_error.h"

namespace DataPathExtensions {

// The reference points into the path's own data, so the path must outlive its use.
const std::string& GetLastElement(const IDataPathReadOnly& dataPath) {
    Require(!dataPath._pElements().empty(), "DataPathExtensions::GetLastElement: the path is empty");
    return dataPath._pElements().back();
}

std::optional<int> GetLastIndex(const IDataPathReadOnly& dataPath) {
    Require(!dataPath._pIndices().empty(), "DataPathExtensions::GetLastIndex: the path is empty");
    return dataPath._pIndices().back();
}

std::optional<ValueInfo> GetType(const IDataPathReadOnly& dataPath, const ValueInfo& rootType) {
    std::optional<ValueInfo> current = rootType;
    const auto& elements = dataPath._pElements();
    const auto& indices = dataPath._pIndices();
    for (size_t step = 0; step < elements.size() && current; ++step) {
        // The index value plays no part, since the elements share one declared type: levels[99]
        // types like levels[0], whatever the list holds.
        if (indices[step])
            current = Extensions::GetArrayOrListElementType(*current);
        else
            current = Extensions::GetFieldOrPropertyType(*current, elements[step]);
    }
    return current;
}

namespace {

// One step of a walk: nothing when the step does not apply to the current value.
Boxed Step(const Boxed& current, const std::string& element, const std::optional<int>& index) {
    if (index) return Extensions::IsArrayOrList(current) ? Extensions::GetArrayOrListElement(current, *index) : Boxed();
    return Extensions::GetFieldOrProperty(current, element);
}

}  // namespace

Boxed GetValue(const IDataPathReadOnly& dataPath, const Boxed& rootObject) {
    Boxed current = rootObject;
    const auto& elements = dataPath._pElements();
    const auto& indices = dataPath._pIndices();
    for (size_t step = 0; step < elements.size() && current; ++step)
        current = Step(current, elements[step], indices[step]);
    return current;
}

namespace {

// Stores into the place that the steps from `step` on name under `current`. A value reached through a property is
// a copy of its own, so it is written back through the property once changed.
void SetFrom(const Boxed& current, const IDataPathReadOnly& dataPath, size_t step, const Boxed& newValue) {
    const std::string& element = dataPath._pElements()[step];
    const std::optional<int>& index = dataPath._pIndices()[step];
    if (step + 1 == dataPath._pElements().size()) {
        if (index) {
            if (Extensions::IsArrayOrList(current)) Extensions::SetArrayOrListElement(current, *index, newValue);
        } else if (Extensions::HasFieldOrProperty(current, element)) {
            Extensions::SetFieldOrProperty(current, element, newValue);
        }
        return;
    }
    Boxed next = Step(current, element, index);
    if (!next) return;
    // The deeper store must come first: for a property, next is a copy, and writing it back
    // earlier would store the unchanged value. For tint.r with tint a property, r is set on the
    // copy and then the copy goes back through tint. A field or list element needs no write-back.
    SetFrom(next, dataPath, step + 1, newValue);
    if (!index && !Extensions::GetFieldInfo(current.Info(), element))
        Extensions::SetFieldOrProperty(current, element, next);
}

}  // namespace

void SetValue(const IDataPathReadOnly& dataPath, const Boxed& rootObject, const Boxed& newValue) {
    // SetFrom reads the step at its position without a check, so an empty path must stop here; the
    // root itself cannot be replaced.
    if (dataPath._pElements().empty() || !rootObject) return;
    SetFrom(rootObject, dataPath, 0, newValue);
}

}  // namespace DataPathExtensions
