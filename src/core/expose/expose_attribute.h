#pragma once
// The mark of exposed members, and the choice of the members that carry it.
//
//     struct Tuning {
//         float _speed = 1;
//         std::vector<int> _steps;
//         static void Describe(TypeBuilder<Tuning>& type) {
//             type.Field("_speed", &Tuning::_speed).Attribute(ExposeAttribute("Audio.Speed"));
//             type.Field("_steps", &Tuning::_steps).Attribute(ExposeAttribute(Expose::EFieldOptions::RESIZE_TO_MATCH));
//         }
//     };
//
// A family of marks derives from `ExposeAttribute`; a walk over one mark type also takes the members marked with a
// type derived from it. The display name override may hold "." and bracketed indices, which place the member
// deeper in the display path than in the data path.
#include "core/reflect/boxed.h"
#include "platform/base/describe.h"
#include "platform/base/enum.h"

#include <functional>
#include <string>
#include <vector>

namespace Expose {

// How an exposed list may be resized: growth needs bit 0 or bit 1, shrinking bit 1.
QUIBBO_ENUM(EFieldOptions, int, NONE = 0, NO_RESIZE = 0, RESIZE_TO_FIT = 1, RESIZE_TO_MATCH = 2)

}  // namespace Expose

class ExposeAttribute : public FieldAttribute {
public:
    ExposeAttribute() = default;
    explicit ExposeAttribute(std::string displayNameOverride) : _displayNameOverride(std::move(displayNameOverride)) {}
    explicit ExposeAttribute(const char* displayNameOverride) : _displayNameOverride(displayNameOverride) {}
    explicit ExposeAttribute(Expose::EFieldOptions options) : _fieldOptions(options) {}
    ExposeAttribute(std::string displayNameOverride, Expose::EFieldOptions options)
        : _displayNameOverride(std::move(displayNameOverride)), _fieldOptions(options) {}

    // Empty when the member shows under its own name.
    const std::string& _pDisplayNameOverride() const { return _displayNameOverride; }
    Expose::EFieldOptions _pFieldOptions() const { return _fieldOptions; }

private:
    std::string _displayNameOverride;
    Expose::EFieldOptions _fieldOptions = Expose::EFieldOptions::NONE;
};

namespace Expose {

// Descriptions hold instance members only, so every described member qualifies by its kind.
inline constexpr int INSTANCE_MEMBER_BINDING_FLAGS = 0;

// The members of a described type in the order the walker visits them: the base-most class's first, and within
// one class its properties before its fields, each in declaration order.
std::vector<const FieldInfo*> MembersInSelectionOrder(const TypeInfo& type);

// Calls the action for each member of the record's type marked with an ExposeAttributeT (or a mark derived
// from it), in the walker's order. Nothing happens for nothing.
template <typename ExposeAttributeT>
void ForEachExposedMember(const Boxed& classInst, const std::function<void(const FieldInfo&)>& exposedMemberAction) {
    if (!exposedMemberAction || !classInst || classInst.Kind() != FieldKind::Object || !classInst.Info().object) return;
    for (const FieldInfo* member : MembersInSelectionOrder(*classInst.Info().object))
        if (member->FindAttribute<ExposeAttributeT>()) exposedMemberAction(*member);
}

}  // namespace Expose
