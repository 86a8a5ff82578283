/*
 * Groups the loaded assets into entries with a count, keeps such snapshots in numbered slots and
 * prints a snapshot, or the difference between two, as text. While a snapshot is built,
 * DoesAssetBelong decides whether an asset joins an entry or starts a new one through Init; when
 * two are compared, Matches pairs their entries. The table in Kinds ties each asset kind to its
 * list and entry class, and building, comparing and printing all loop over it. The slots are
 * static and shared by all callers, and a difference can be had only against a slot that was saved
 * before.
 */
#include "devtools/assets/asset_logger.h"

#include "core/extensions/extensions_geometry.h"
#include "core/utilities/utils.h"
#include "platform/base/clock.h"
#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Info = AssetLogger::Info;
using InfoList = std::vector<std::unique_ptr<Info>>;

// Widths count characters, not bytes: the no-change sign is two bytes.
size_t Characters(const std::string& text) {
    // In UTF-8 every byte after a character's first has the form 10xxxxxx, so counting the other
    // bytes counts characters.
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
// Text that is already too long is returned whole, so a wide value shifts its row rather than
// losing digits.
std::string PadLeft(std::string text, size_t width) {
    const size_t length = Characters(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}
std::string PadRight(std::string text, size_t width) {
    const size_t length = Characters(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}
// "0.##": at most two decimals, without trailing zeros.
std::string TwoDecimals(float value) {
    // There are always two decimals, so stripping zeros stops at the point at the latest: "1.50"
    // becomes "1.5", and "10.00" becomes "10." and then "10". Infinity and NaN print as "0".
    std::string text = fmt::format("{:.2f}", std::isfinite(value) ? value : 0.0f);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Size(std::int64_t bytes) {
    return PadLeft(Utils::MemSizeToString(bytes, "0.0", 2), 9);
}

// A change: a sign, the number, padded, in the colour of growth, shrink or no change.
std::string Diff(std::int64_t change, const std::string& number, size_t width) {
    // A negative number brings its own minus sign in `number`, so none is added for it.
    const char* sign = change > 0 ? "+" : change < 0 ? "" : "\u00b1";
    const Color colour = change > 0   ? Color::Bytes(0xFF, 0, 0)
                         : change < 0 ? Color::Bytes(0xFF, 0xFF, 0xFF)
                                      : Color::Bytes(0x7F, 0x7F, 0x7F);
    // The padding is done inside the colour tags, because the tags would otherwise count towards
    // the width.
    return "<color=" + Extensions::ToRGBHash(colour) + ">" + PadLeft(sign + number, width) + "</color>";
}

}  // namespace

template <typename TAsset>
std::string AssetLogger::AssetInfo<TAsset>::ToString(bool asDiff) const {
    const std::string count = std::to_string(_count) + " x";
    // Only the count is shown as a change; the size is that of one asset, not multiplied by the
    // count. The wider column for a difference leaves room for the sign.
    return (asDiff ? Diff(_count, count, 6) : PadLeft(count, 5)) + " " + Size(_memSize) + Details();
}

// Textures form one entry when class name, width, height, format and name all agree. Memory size
// is not part of that key.
class AssetLogger::AssetInfo_Texture : public Info {
public:
    std::string _type;
    int _dimensions[2] = {0, 0};
    std::string _format;

    Info& Init(const LoadedAsset& asset) override {
        Info::Init(asset);
        _type = asset.className;
        _dimensions[0] = asset.width;
        _dimensions[1] = asset.height;
        _format = GetTextureFormat(&asset);
        return *this;
    }
    // Must test the same fields as Matches. If this test were looser or stricter, an entry of one
    // snapshot could pair with none or several of the other, and the differences would be wrong.
    // The same holds for the other entry classes.
    bool DoesAssetBelong(const LoadedAsset& a) const override {
        return a.className == _type && a.width == _dimensions[0] && a.height == _dimensions[1] &&
               GetTextureFormat(&a) == _format && a.name == _name;
    }
    bool Matches(const Info& other) const override {
        // The cast gives null for an entry of another class, which then counts as no match.
        auto* o = dynamic_cast<const AssetInfo_Texture*>(&other);
        return o && o->_type == _type && o->_dimensions[0] == _dimensions[0] && o->_dimensions[1] == _dimensions[1] &&
               o->_format == _format && o->_name == _name;
    }
    // Copies the whole entry with its real class, count included; Difference relies on this to
    // change a count without touching the snapshot it came from.
    std::unique_ptr<Info> GetClone() const override { return std::make_unique<AssetInfo_Texture>(*this); }

protected:
    std::string Details() const override {
        return " " + PadRight(_type, 14) + " " + PadLeft(std::to_string(_dimensions[0]), 4) + "*" +
               PadRight(std::to_string(_dimensions[1]), 4) + " format: " + PadRight(_format, 14) + " " + NameText();
    }
};

// The name alone identifies a shader, so all shaders of one name are counted together.
class AssetLogger::AssetInfo_Shader : public Info {
public:
    bool DoesAssetBelong(const LoadedAsset& a) const override { return a.name == _name; }
    bool Matches(const Info& other) const override {
        auto* o = dynamic_cast<const AssetInfo_Shader*>(&other);
        return o && o->_name == _name;
    }
    std::unique_ptr<Info> GetClone() const override { return std::make_unique<AssetInfo_Shader>(*this); }

protected:
    std::string Details() const override { return " " + NameText(); }
};

// Clips form one entry when length, channels and name agree. The load type is shown but not
// compared, so clips that differ only there share an entry that shows the first one's.
class AssetLogger::AssetInfo_AudioClip : public Info {
public:
    float _length = 0;
    int _channels = 0;
    std::string _loadType;

    Info& Init(const LoadedAsset& asset) override {
        Info::Init(asset);
        _length = asset.length;
        _channels = asset.channels;
        _loadType = asset.loadType;
        return *this;
    }
    bool DoesAssetBelong(const LoadedAsset& a) const override {
        // Exact comparison of floats works here because `_length` is an unchanged copy of an
        // asset's own value.
        return a.length == _length && a.channels == _channels && a.name == _name;
    }
    bool Matches(const Info& other) const override {
        auto* o = dynamic_cast<const AssetInfo_AudioClip*>(&other);
        return o && o->_length == _length && o->_channels == _channels && o->_name == _name;
    }
    std::unique_ptr<Info> GetClone() const override { return std::make_unique<AssetInfo_AudioClip>(*this); }
    // Makes Sort order clips by length times count: two clips of 30 come before one of 50.
    float SizeForComparison() const override { return _length; }

protected:
    std::string Details() const override {
        return " length: " + PadRight(TwoDecimals(_length), 6) + " channels: " + std::to_string(_channels) +
               " loadType: " + PadRight(_loadType, 18) + " " + NameText();
    }
};

// Name, vertex count and submesh count together identify a mesh, so meshes that share a name but
// differ in shape stay apart.
class AssetLogger::AssetInfo_Mesh : public Info {
public:
    int _vertexCount = 0, _subMeshCount = 0;

    Info& Init(const LoadedAsset& asset) override {
        Info::Init(asset);
        _vertexCount = asset.vertexCount;
        _subMeshCount = asset.subMeshCount;
        return *this;
    }
    bool DoesAssetBelong(const LoadedAsset& a) const override {
        return a.name == _name && a.vertexCount == _vertexCount && a.subMeshCount == _subMeshCount;
    }
    bool Matches(const Info& other) const override {
        auto* o = dynamic_cast<const AssetInfo_Mesh*>(&other);
        return o && o->_name == _name && o->_vertexCount == _vertexCount && o->_subMeshCount == _subMeshCount;
    }
    std::unique_ptr<Info> GetClone() const override { return std::make_unique<AssetInfo_Mesh>(*this); }

protected:
    std::string Details() const override {
        return " vertexCount: " + PadRight(std::to_string(_vertexCount), 5) +
               " subMeshCount: " + PadRight(std::to_string(_subMeshCount), 4) + " " + NameText();
    }
};

// Name, pass count and shader together identify a material, so the same name with another shader
// is a separate entry.
class AssetLogger::AssetInfo_Material : public Info {
public:
    std::string _shader;
    int _passCount = 0;

    Info& Init(const LoadedAsset& asset) override {
        Info::Init(asset);
        _shader = asset.shader;
        _passCount = asset.passCount;
        return *this;
    }
    bool DoesAssetBelong(const LoadedAsset& a) const override {
        return a.name == _name && a.passCount == _passCount && a.shader == _shader;
    }
    bool Matches(const Info& other) const override {
        auto* o = dynamic_cast<const AssetInfo_Material*>(&other);
        return o && o->_name == _name && o->_passCount == _passCount && o->_shader == _shader;
    }
    std::unique_ptr<Info> GetClone() const override { return std::make_unique<AssetInfo_Material>(*this); }

protected:
    std::string Details() const override {
        // The shader comes last and without padding because nothing follows it; the name is padded
        // to 50 so that the shaders line up.
        return " passCount: " + PadRight(std::to_string(_passCount), 2) + " " + PadRight(NameText(), 50) +
               " shader: " + _shader;
    }
};

namespace {

// One row for each asset kind. `list` is a pointer to a member, so the same row picks the matching
// list out of any snapshot, and `make` creates an empty entry that still needs Init.
struct Kind {
    const char* name;
    LoadedAssetKind kind;
    InfoList AssetLogger::Snapshot::* list;
    std::function<std::unique_ptr<Info>()> make;
};

// The order of the rows is the order of the printed sections. The table has to stand below the
// entry classes, since creating them needs their full definitions.
const std::vector<Kind>& Kinds() {
    using S = AssetLogger::Snapshot;
    static const std::vector<Kind> kinds{
        {"Texture", LoadedAssetKind::Texture, &S::_textureInfos,
         [] { return std::make_unique<AssetLogger::AssetInfo_Texture>(); }},
        {"Shader", LoadedAssetKind::Shader, &S::_shaderInfos,
         [] { return std::make_unique<AssetLogger::AssetInfo_Shader>(); }},
        {"AudioClip", LoadedAssetKind::AudioClip, &S::_audioInfos,
         [] { return std::make_unique<AssetLogger::AssetInfo_AudioClip>(); }},
        {"Mesh", LoadedAssetKind::Mesh, &S::_meshInfos, [] { return std::make_unique<AssetLogger::AssetInfo_Mesh>(); }},
        {"Material", LoadedAssetKind::Material, &S::_materialInfos,
         [] { return std::make_unique<AssetLogger::AssetInfo_Material>(); }},
    };
    return kinds;
}

// Largest size times count first; a stable sort with a strict order keeps equal entries as they were found.
void Sort(InfoList& infos) {
    // In a difference the counts can be negative, so with positive sizes growth comes first and
    // the largest shrink last: a size of 4 gives 4 for a count of 1 and -8 for -2.
    std::stable_sort(infos.begin(), infos.end(), [](const auto& a, const auto& b) {
        return a->SizeForComparison() * float(a->_count) > b->SizeForComparison() * float(b->_count);
    });
}

// Lists only what changed. An entry that went from 5 to 3 gets a count of -2, one that vanished
// gets -5, one that is new with 4 keeps 4, and one with an equal count is left out.
InfoList Difference(const InfoList& old, const InfoList& now) {
    InfoList result;
    for (const auto& entry : old) {
        auto found = std::find_if(now.begin(), now.end(), [&](const auto& n) { return entry->Matches(*n); });
        // An entry that is gone counts as zero, so its change is its whole old count with a minus
        // sign.
        const int count = found == now.end() ? 0 : (*found)->_count;
        if (count == entry->_count) continue;
        auto change = entry->GetClone();
        change->_count = count - entry->_count;
        result.push_back(std::move(change));
    }
    // The first pass saw only old entries, so those without an old partner are added here. Their
    // own count already is the growth from zero.
    for (const auto& entry : now)
        if (std::none_of(old.begin(), old.end(), [&](const auto& o) { return o->Matches(*entry); }))
            result.push_back(entry->GetClone());
    Sort(result);
    return result;
}

// Adds an object and everything below it to the caller's totals. It never resets them, so several
// roots can be summed, and the caller must start them at zero.
void CountObjects(const SceneObject& object, int& objects, int& components) {
    ++objects;
    components += int(object.ComponentCount());
    for (size_t i = 0; i < object.ChildCount(); ++i) CountObjects(object.Child(i), objects, components);
}

}  // namespace

// Each slot is optional because saving to a high index creates the ones below it without a
// snapshot.
std::vector<std::optional<AssetLogger::Snapshot>>& AssetLogger::_savedSnapshots() {
    static std::vector<std::optional<Snapshot>> slots;
    return slots;
}

AssetLogger::Snapshot AssetLogger::CreateSnapshot() {
    int objects = 0, components = 0;
    for (const SceneObject* root : Scenes::Roots()) CountObjects(*root, objects, components);
    const std::vector<LoadedAsset> assets = LoadedAssets::List();
    // The last argument counts everything together: 10 objects, 25 components and 40 assets give
    // 75.
    return CreateSnapshot(assets, objects, objects + components + int(assets.size()));
}

// Works from the list it is given, so the same assets give the same entries whatever is loaded
// now; only the time stamp comes from the clock.
AssetLogger::Snapshot AssetLogger::CreateSnapshot(const std::vector<LoadedAsset>& assets, int sceneObjects,
                                                  int allObjects) {
    Snapshot snapshot;
    snapshot._timeStamp = Clock::Current().LocalNow();
    for (const Kind& kind : Kinds()) {
        InfoList& infos = snapshot.*kind.list;
        for (const LoadedAsset& asset : assets) {
            if (asset.kind != kind.kind) continue;
            // Takes the first entry that accepts the asset, searching all entries of the kind so
            // far, so the work grows with assets times distinct entries.
            auto belongs =
                std::find_if(infos.begin(), infos.end(), [&](const auto& i) { return i->DoesAssetBelong(asset); });
            if (belongs != infos.end()) {
                // A repeat raises the count only; the details stay those of the first asset met.
                ++(*belongs)->_count;
                continue;
            }
            auto info = kind.make();
            info->Init(asset);
            infos.push_back(std::move(info));
        }
        // Sorting waits until the counts are final, because the order depends on them.
        Sort(infos);
    }
    snapshot._pTotalSceneObjects = sceneObjects;
    // Despite its name this total takes in scene objects and components too; it is printed as
    // "All:".
    snapshot._pTotalAssets = allObjects;
    return snapshot;
}

void AssetLogger::SaveSnapshot(int index) {
    SaveSnapshot(index, CreateSnapshot());
}

// Replaces what the slot held. A negative index is ignored.
void AssetLogger::SaveSnapshot(int index, Snapshot snapshot) {
    if (index < 0) return;
    auto& slots = _savedSnapshots();
    // Saving to index 3 with one slot present grows the list to four and leaves slots 1 and 2
    // empty. Growing can move the snapshots already saved.
    if (int(slots.size()) < index + 1) slots.resize(size_t(index) + 1);
    slots[size_t(index)] = std::move(snapshot);
}

// Gives null for an index out of range or a slot never filled. The pointer leads into the shared
// list, so use it before the next save, which can move or replace the snapshot.
const AssetLogger::Snapshot* AssetLogger::GetSavedSnapshot(int index) {
    auto& slots = _savedSnapshots();
    if (index < 0 || index >= int(slots.size()) || !slots[size_t(index)]) return nullptr;
    return &*slots[size_t(index)];
}

std::optional<AssetLogger::Snapshot> AssetLogger::GetDiffWithSavedSnapshot(int savedSnapshotIndex) {
    // Tested first so that an empty slot does not cost a walk through the scene and all assets.
    if (!GetSavedSnapshot(savedSnapshotIndex)) return std::nullopt;
    return GetDiffWithSavedSnapshot(savedSnapshotIndex, CreateSnapshot());
}

// The result is a snapshot whose counts and totals are changes, now minus saved, so positive means
// growth. It should be printed with `asDiff` set, and its time is that of the comparison.
std::optional<AssetLogger::Snapshot> AssetLogger::GetDiffWithSavedSnapshot(int savedSnapshotIndex,
                                                                           const Snapshot& now) {
    const Snapshot* saved = GetSavedSnapshot(savedSnapshotIndex);
    if (!saved) return std::nullopt;
    Snapshot diff;
    diff._timeStamp = Clock::Current().LocalNow();
    // Both snapshots are only read; the result gets clones of its own.
    for (const Kind& kind : Kinds()) diff.*kind.list = Difference(saved->*kind.list, now.*kind.list);
    diff._pTotalSceneObjects = now._pTotalSceneObjects - saved->_pTotalSceneObjects;
    diff._pTotalAssets = now._pTotalAssets - saved->_pTotalAssets;
    return diff;
}

// A null pointer or an asset of another kind gives empty text.
std::string AssetLogger::GetTextureFormat(const LoadedAsset* texture) {
    return texture && texture->kind == LoadedAssetKind::Texture ? texture->format : std::string();
}

// The same sum that CreateSnapshot records as its total, without grouping the assets.
int AssetLogger::CountLoadedObjects() {
    int objects = 0, components = 0;
    for (const SceneObject* root : Scenes::Roots()) CountObjects(*root, objects, components);
    return objects + components + int(LoadedAssets::List().size());
}

void AssetLogger::UnloadUnusedAssets() {
    LoadedAssets::UnloadUnused();
}

// Writes a summary line for each kind and the two totals, then a section for each kind with its
// entries in their sorted order. `asDiff` switches to signed, coloured numbers and does no
// comparing itself.
std::string AssetLogger::Snapshot::ToString(bool asDiff) const {
    std::string text;
    auto countField = [&](std::int64_t count) {
        return asDiff ? Diff(count, std::to_string(count), 6) : PadLeft(std::to_string(count), 5);
    };
    auto sizeField = [&](std::int64_t bytes) {
        const std::string size = Utils::MemSizeToString(bytes, "0.0", 2);
        return asDiff ? Diff(bytes, size, 9) : PadLeft(size, 9);
    };
    for (const Kind& kind : Kinds()) {
        std::int64_t count = 0, bytes = 0;
        for (const auto& info : this->*kind.list) {
            count += info->_count;
            // The stored size is for one asset, so it is multiplied by the count. In a difference
            // a size of 1000 with a count of -2 adds -2000, and growth and shrink within a kind
            // can cancel out.
            bytes += info->_memSize * info->_count;
        }
        text += PadRight(std::string(kind.name) + ":", 12) + " " + countField(count) + " (" + sizeField(bytes) + ")\n";
    }
    // The totals are plain counts, so these two lines have no size.
    text += PadRight("SceneObject:", 12) + " " + countField(_pTotalSceneObjects) + "\n";
    text += PadRight("All:", 12) + " " + countField(_pTotalAssets) + "\n";
    text += "\n";
    for (const Kind& kind : Kinds()) {
        text += "---------------------------- " + std::string(kind.name) + " ----------------------------\n\n";
        // A kind without entries still prints its heading, so the sections are the same in every
        // report.
        for (const auto& info : this->*kind.list) text += info->ToString(asDiff) + "\n";
        text += "\n\n";
    }
    return text;
}
