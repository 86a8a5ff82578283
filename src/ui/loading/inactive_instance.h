#pragma once
// Builds a template into a new object that starts inactive, so that none of its components is created until
// whoever made it activates it: screens wait so until they first show, pooled instances until they are handed out.
#include <string>
#include <string_view>

class SceneObject;

// None, with an error logged, for an unknown template.
SceneObject* InstantiateInactive(std::string_view templateName, SceneObject* parent, std::string name = {});
