#pragma once
// The exposed-field walker: visits the members of an object graph that carry a chosen mark, depth first, and
// reports each value, list and record to a handler. The handler reads and writes through the node it is given,
// chooses whether to descend into lists and records, and may resize lists on the way; every value that changed
// during the walk is reported to the optional change callback with its id, root name + "." + data path.
//
//     ExposeUI::BuilderEvents events;
//     events._pOnValueField = [](const std::string& root, const ExposeUI::ObjectData& node) {
//         Log::Info("{} = {}", node._pDisplayPath()._pFullPath(), node._pValue().ToString());
//     };
//     ExposeUI::BuildObjectUI<ExposeAttribute>("Tuning", Boxed::Ref(tuning), events);
//
// A node never caches a value: each read and write follows its data path from the root again, so handlers can
// replace lists during the walk, and a node kept after the walk stays usable while its root lives. The walk goes
// at most `maxDepth` levels below the root (a list level counts); a negative depth has no limit.
#include "core/expose/data_path.h"
#include "core/expose/expose_attribute.h"
#include "core/expose/expose_utils.h"
#include "core/reflect/boxed.h"

#include <functional>
#include <memory>
#include <string>

class ExposeUI {
public:
    static constexpr int DEFAULT_MAX_DEPTH = 16;
    static constexpr int INFINITE_DEPTH = -1;

    // One visited place of a walk.
    class ObjectData : public std::enable_shared_from_this<ObjectData> {
    public:
        // The root node of a walk over `rootObject`.
        explicit ObjectData(Boxed rootObject);
        // A deep copy: the same root and type, copies of the names and of the whole parent chain.
        ObjectData(const ObjectData& other);
        ObjectData& operator=(const ObjectData&) = delete;

        // The root's node has the empty path.
        DataPath _pDataPath() const;
        DataPath _pDisplayPath() const;
        const DataPath& _pDataName() const { return _dataName; }
        const DataPath& _pDisplayName() const { return _displayName; }
        Expose::EFieldOptions _pFieldOptions() const { return _fieldOptions; }
        // The declared type of the place.
        const ValueInfo& _pType() const { return _type; }

        // The current value, read along the data path from the root.
        Boxed _pValue() const;
        void _pValue(const Boxed& value) const;

        template <typename ExposeAttributeT>
        std::shared_ptr<ObjectData> GetFieldOrProperty(const FieldInfo& mi) const {
            return MakeChild(mi, ExposeUtils::GetDisplayName<ExposeAttributeT>(mi),
                             ExposeUtils::GetFieldOptions<ExposeAttributeT>(mi));
        }
        std::shared_ptr<ObjectData> GetArrayOrListElement(int i) const;

        // Resizes the list as the node's options allow and stores it back.
        void CheckResizeArray(int wantSize) const;
        // Gives a place whose value is nothing a default value of its type.
        void EnsureObjectInstance() const;
        // The same node, or nodes of the same root at the same data path.
        static bool IsSameObject(const ObjectData* dataA, const ObjectData* dataB);
        // Data path, "=", the value's text, and the type's name in brackets.
        std::string ToString() const;

    private:
        ObjectData(Boxed rootObject, std::shared_ptr<const ObjectData> parent, DataPath dataName, DataPath displayName,
                   Expose::EFieldOptions options, ValueInfo type);
        std::shared_ptr<ObjectData> MakeChild(const FieldInfo& mi, const std::string& displayName,
                                              Expose::EFieldOptions options) const;

        Boxed _rootObject;
        std::shared_ptr<const ObjectData> _parentObjectData;
        DataPath _dataName;
        DataPath _displayName;
        Expose::EFieldOptions _fieldOptions = Expose::EFieldOptions::NONE;
        ValueInfo _type;
    };

    class IBuilderEventHandler {
    public:
        virtual ~IBuilderEventHandler() = default;
        virtual void OnValueField(const std::string& rootObjectName, const ObjectData& currFieldData) = 0;
        // Set the flag (false on entry) to walk the elements.
        virtual void OnArrayField(const std::string& rootObjectName, const ObjectData& currFieldData,
                                  bool& wantBuildElementsOut) = 0;
        virtual void OnArrayElementsEnd(const std::string& rootObjectName, const ObjectData& currFieldData) = 0;
        // Set the flag (false on entry) to walk the members.
        virtual void OnObjectField(const std::string& rootObjectName, const ObjectData& currFieldData,
                                   bool& wantBuildFieldsOut) = 0;
        virtual void OnObjectFieldsEnd(const std::string& rootObjectName, const ObjectData& currFieldData) = 0;
    };

    using DBuilderFieldEvent = std::function<void(const std::string& rootObjectName, const ObjectData& currFieldData)>;
    using DBuilderFieldEvent2 = std::function<void(const std::string& rootObjectName, const ObjectData& currFieldData,
                                                   bool& wantBuildChildrenOut)>;
    using DOnValueChanged = std::function<void(const std::string& valueId, const ValueInfo& valueType,
                                               const Boxed& oldValue, const Boxed& newValue)>;

    // A handler made of callbacks; an unset list or record callback walks the children.
    class BuilderEvents : public IBuilderEventHandler {
    public:
        DBuilderFieldEvent _pOnValueField;
        DBuilderFieldEvent2 _pOnArrayField;
        DBuilderFieldEvent _pOnArrayElementsEnd;
        DBuilderFieldEvent2 _pOnObjectField;
        DBuilderFieldEvent _pOnObjectFieldsEnd;

        void OnValueField(const std::string& rootObjectName, const ObjectData& currFieldData) override;
        void OnArrayField(const std::string& rootObjectName, const ObjectData& currFieldData,
                          bool& wantBuildElementsOut) override;
        void OnArrayElementsEnd(const std::string& rootObjectName, const ObjectData& currFieldData) override;
        void OnObjectField(const std::string& rootObjectName, const ObjectData& currFieldData,
                           bool& wantBuildFieldsOut) override;
        void OnObjectFieldsEnd(const std::string& rootObjectName, const ObjectData& currFieldData) override;
    };

    // Walks the members of `rootObject` marked with an ExposeAttributeT (or a mark derived from it).
    template <typename ExposeAttributeT>
    static void BuildObjectUI(const std::string& rootObjectName, const Boxed& rootObject,
                              IBuilderEventHandler& eventHandler, const DOnValueChanged& onValueChanged = nullptr,
                              int maxDepth = DEFAULT_MAX_DEPTH) {
        Walk walk{rootObjectName, eventHandler, onValueChanged, &SelectMember<ExposeAttributeT>};
        if (rootObject) walk.Members(std::make_shared<ObjectData>(rootObject), maxDepth);
    }

    // Walks the elements of the list `rootArray`; the elements are the first level.
    template <typename ExposeAttributeT>
    static void BuildArrayUI(const std::string& rootArrayName, const Boxed& rootArray,
                             IBuilderEventHandler& eventHandler, const DOnValueChanged& onValueChanged = nullptr,
                             int maxDepth = DEFAULT_MAX_DEPTH) {
        Walk walk{rootArrayName, eventHandler, onValueChanged, &SelectMember<ExposeAttributeT>};
        if (rootArray) walk.Elements(std::make_shared<ObjectData>(rootArray), maxDepth);
    }

private:
    // A child node of the member, when it carries the walk's mark.
    using MemberSelector = std::shared_ptr<ObjectData> (*)(const ObjectData& parent, const FieldInfo& mi);

    template <typename ExposeAttributeT>
    static std::shared_ptr<ObjectData> SelectMember(const ObjectData& parent, const FieldInfo& mi) {
        if (!mi.FindAttribute<ExposeAttributeT>()) return nullptr;
        return parent.GetFieldOrProperty<ExposeAttributeT>(mi);
    }

    struct Walk {
        const std::string& rootName;
        IBuilderEventHandler& handler;
        const DOnValueChanged& onValueChanged;
        MemberSelector select;

        void Members(const std::shared_ptr<ObjectData>& node, int depth);
        void Elements(const std::shared_ptr<ObjectData>& node, int depth);
        void Node(const std::shared_ptr<ObjectData>& node, int depth);
        void ReportIfChanged(const ObjectData& node, const Boxed& snapshot, bool changed);
    };
};
