#pragma once
// What is loaded in memory: a snapshot groups the loaded textures, shaders, sound clips, meshes and materials into
// entries of identical assets with a count and a size, counts the scene objects and all loaded objects, and
// prints as a plain-text report. Snapshots kept in numbered slots can be compared with the present:
//
//     AssetLogger::SaveSnapshot(0);
//     ...                                                   // load a screen
//     if (auto diff = AssetLogger::GetDiffWithSavedSnapshot(0)) text = diff->ToString(true);
//
// A snapshot holds texts and numbers only, so it keeps nothing loaded.
#include "platform/base/date_time.h"
#include "platform/base/loaded_assets.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AssetLogger {
public:
    // One group of identical loaded assets of one kind. In a difference, `_count` is the change of the count.
    template <typename TAsset>
    class AssetInfo {
    public:
        virtual ~AssetInfo() = default;
        virtual AssetInfo& Init(const TAsset& asset) {
            _name = asset.name;
            _memSize = asset.memorySize;
            return *this;
        }
        virtual bool DoesAssetBelong(const TAsset& asset) const = 0;
        virtual bool Matches(const AssetInfo& other) const = 0;
        // Negative when this entry sorts first: the larger size times count first. Never 0.
        int CompareTo(const AssetInfo& other) const {
            return SizeForComparison() * float(_count) > other.SizeForComparison() * float(other._count) ? -1 : 1;
        }
        virtual std::unique_ptr<AssetInfo> GetClone() const = 0;
        virtual std::string ToString(bool asDiff) const;
        virtual float SizeForComparison() const { return float(_memSize); }

        std::string _name;
        std::int64_t _memSize = 0;
        int _count = 1;

    protected:
        // What follows the count and size fields on the entry's line.
        virtual std::string Details() const = 0;
        std::string NameText() const { return "name: " + (_name.empty() ? std::string("[no name]") : _name); }
    };
    using Info = AssetInfo<LoadedAsset>;

    class AssetInfo_Texture;
    class AssetInfo_Shader;
    class AssetInfo_AudioClip;
    class AssetInfo_Mesh;
    class AssetInfo_Material;

    class Snapshot {
    public:
        DateTime _timeStamp;
        std::vector<std::unique_ptr<Info>> _textureInfos, _shaderInfos, _audioInfos, _meshInfos, _materialInfos;
        int _pTotalSceneObjects = 0;
        int _pTotalAssets = 0;

        std::string ToString(bool asDiff) const;
        std::string ToString() const { return ToString(false); }
    };

    // A snapshot of what is loaded now.
    static Snapshot CreateSnapshot();
    // The same from a given list and totals, for tests.
    static Snapshot CreateSnapshot(const std::vector<LoadedAsset>& assets, int sceneObjects, int allObjects);
    static void SaveSnapshot(int index);
    static void SaveSnapshot(int index, Snapshot snapshot);
    static const Snapshot* GetSavedSnapshot(int index);
    static std::optional<Snapshot> GetDiffWithSavedSnapshot(int savedSnapshotIndex);
    static std::optional<Snapshot> GetDiffWithSavedSnapshot(int savedSnapshotIndex, const Snapshot& now);
    // The texture's pixel format as the platform names it; empty for none.
    static std::string GetTextureFormat(const LoadedAsset* texture);

    // Every object loaded now: assets, scene objects and their components.
    static int CountLoadedObjects();
    static void UnloadUnusedAssets();

private:
    static std::vector<std::optional<Snapshot>>& _savedSnapshots();
};
