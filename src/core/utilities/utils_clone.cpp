// Deep copies of data assets: the asset, and every asset its fields reach, each copied once.
//
// The walk runs twice over the copy of the first asset. The first time it records every asset that a reference
// reaches; then each recorded asset is copied; the second time it points every reference at its asset's copy and
// walks on into the copies, whose own references still name the originals until the walk reaches them.
#include "core/expose/data_path.h"
#include "core/singletons/resources.h"
#include "core/utilities/utils.h"
#include "platform/base/log.h"

#include <utility>

namespace Utils {

namespace {

// Each asset found, with its copy once it has one, in the order found.
using Clones = std::vector<std::pair<std::shared_ptr<DataAsset>, std::shared_ptr<DataAsset>>>;
using Path = std::optional<DataPath>;

struct Walk {
    int stage;
    Clones& clones;
};

// Values with nothing inside them to walk.
bool LF_IsSimpleType(const ValueInfo& value) {
    return value.kind != FieldKind::Object && value.kind != FieldKind::List;
}

void LF_TagForCloning(const std::shared_ptr<DataAsset>& asset, Clones& clones) {
    for (const auto& [found, copy] : clones)
        if (found == asset) return;
    clones.emplace_back(asset, nullptr);
}

// The copy that stands for an asset, or the error that says why there is none.
struct CloneLookup {
    std::shared_ptr<DataAsset> clone;
    std::string error;
};
CloneLookup LF_TryGetClone(const std::shared_ptr<DataAsset>& asset, const Clones& clones, int depth) {
    for (const auto& [found, copy] : clones)
        if (found == asset) {
            if (copy) return {copy, {}};
            return {nullptr, fmt::format("[CloneDataAssetFields at {}] UNEXPECTED NULL CLONE FOR DATA ASSET", depth)};
        }
    // A reference that the walk has already pointed at a copy.
    for (const auto& [found, copy] : clones)
        if (copy == asset) return {asset, {}};
    return {nullptr, fmt::format("[CloneDataAssetFields at {}] UNEXPECTED DATA ASSET", depth)};
}

Path Combined(const Path& path, std::string_view name) {
    return path ? Path(DataPath::Combine(*path, name)) : std::nullopt;
}
Path Combined(const Path& path, size_t index) {
    return path ? Path(DataPath::Combine(*path, static_cast<int>(index))) : std::nullopt;
}

void CloneDataAssetFields(void* parentObj, const TypeInfo& type, int depth, const Path& parentPath, const Walk& walk);
void CloneDataAssetFields(const std::shared_ptr<DataAsset>& parentObj, int depth, const Path& parentPath,
                          const Walk& walk);

// One slot of a reference member: the first stage records the asset it names, the second points it at the copy.
void VisitSlot(void* record, const ReferenceInfo& reference, size_t slot, int depth, const Path& slotPath,
               const Walk& walk) {
    auto asset = std::dynamic_pointer_cast<DataAsset>(reference.get(record, slot));
    if (!asset) return;
    switch (walk.stage) {
        case 1: LF_TagForCloning(asset, walk.clones); break;
        case 2: {
            CloneLookup lookup = LF_TryGetClone(asset, walk.clones, depth);
            if (lookup.clone)
                reference.set(record, slot, lookup.clone);
            else if (slotPath)
                Log::Error("{}: {}", lookup.error, slotPath->ToString());
            else
                Log::Error("{}", lookup.error);
            break;
        }
        default: Log::Error("[CloneDataAssetFields at {}] UNEXPECTED DATA ASSET CLONING STAGE: {}", depth, walk.stage);
    }
}

// A list of values: records and lists inside it are walked one level deeper.
void CloneListFields(void* list, const ListOps& ops, int depth, const Path& listPath, const Walk& walk) {
    if (depth == 0 || LF_IsSimpleType(ops.element)) return;
    for (size_t i = 0; i < ops.size(list); ++i) {
        void* element = ops.at(list, i);
        if (ops.element.kind == FieldKind::Object)
            CloneDataAssetFields(element, *ops.element.object, depth - 1, Combined(listPath, i), walk);
        else
            CloneListFields(element, *ops.element.list, depth - 1, Combined(listPath, i), walk);
    }
}

void CloneDataAssetFields(void* parentObj, const TypeInfo& type, int depth, const Path& parentPath, const Walk& walk) {
    if (!parentObj || depth == 0) return;
    for (const FieldInfo& field : type.fields) {
        if (LF_IsSimpleType(field.value)) continue;
        void* value = field.address(parentObj);
        if (field.value.kind == FieldKind::Object)
            CloneDataAssetFields(value, *field.value.object, depth - 1, Combined(parentPath, field.name), walk);
        else
            CloneListFields(value, *field.value.list, depth - 1, Combined(parentPath, field.name), walk);
    }
    for (const ReferenceInfo& reference : type.references) {
        const Path fieldPath = Combined(parentPath, reference.name);
        if (!reference.isList) {
            VisitSlot(parentObj, reference, 0, depth, fieldPath, walk);
            // Read again: after the second stage the field names the copy, which is walked in its turn.
            CloneDataAssetFields(std::dynamic_pointer_cast<DataAsset>(reference.get(parentObj, 0)), depth - 1,
                                 fieldPath, walk);
            continue;
        }
        // A list of references is one level down, and the assets it names one more.
        if (depth - 1 == 0) continue;
        for (size_t i = 0; i < reference.count(parentObj); ++i)
            VisitSlot(parentObj, reference, i, depth - 1, Combined(fieldPath, i), walk);
        for (size_t i = 0; i < reference.count(parentObj); ++i)
            CloneDataAssetFields(std::dynamic_pointer_cast<DataAsset>(reference.get(parentObj, i)), depth - 2,
                                 Combined(fieldPath, i), walk);
    }
}

void CloneDataAssetFields(const std::shared_ptr<DataAsset>& parentObj, int depth, const Path& parentPath,
                          const Walk& walk) {
    if (!parentObj) return;
    const DataAsset::DescribedRecord described = parentObj->_pDescribedRecord();
    if (described.type) CloneDataAssetFields(described.record, *described.type, depth, parentPath, walk);
}

}  // namespace

std::shared_ptr<DataAsset> DeepCloneDataAsset(const std::shared_ptr<DataAsset>& srcObj, int maxDepth) {
    if (maxDepth <= 0 || !srcObj) return nullptr;
    std::shared_ptr<DataAsset> clone = srcObj->Clone();
    if (!clone) return nullptr;
    Clones clones;
    CloneDataAssetFields(clone, maxDepth, std::nullopt, Walk{1, clones});
    for (auto& [found, copy] : clones) copy = found->Clone();
    CloneDataAssetFields(clone, maxDepth, std::nullopt, Walk{2, clones});
    return clone;
}

}  // namespace Utils
