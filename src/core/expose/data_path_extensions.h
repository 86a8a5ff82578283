#pragma once
// Reading, writing and typing the value that a data path names under a root.
//
//     Boxed root = Boxed::Ref(config);
//     Boxed speed = DataPathExtensions::GetValue(DataPath("levels[2].speed"), root);
//     DataPathExtensions::SetValue(DataPath("levels[2].speed"), root, Boxed::Of(1.5f));
//
// A missing member or a step of the wrong kind gives nothing and changes nothing, silently. An index outside the
// list reached is the caller's error (std::out_of_range).
#include "core/expose/data_path.h"
#include "core/reflect/boxed.h"

#include <optional>
#include <string>

namespace DataPathExtensions {

// The text of the last step; a programming error on the empty path.
const std::string& GetLastElement(const IDataPathReadOnly& dataPath);
// The index of the last step; none for a member step.
std::optional<int> GetLastIndex(const IDataPathReadOnly& dataPath);
// The declared type that the path reaches from `rootType`, or none.
std::optional<ValueInfo> GetType(const IDataPathReadOnly& dataPath, const ValueInfo& rootType);
// The place that the path names under `rootObject` (the root itself for the empty path), or nothing.
Boxed GetValue(const IDataPathReadOnly& dataPath, const Boxed& rootObject);
void SetValue(const IDataPathReadOnly& dataPath, const Boxed& rootObject, const Boxed& newValue);

}  // namespace DataPathExtensions
