#pragma once
// What the platform holds loaded in memory, for the developer tools' asset report: each part that loads things
// (pictures and their atlas pages, the drawing's shaders, sound clips) lists what it holds now when asked.
//
//     int id = LoadedAssets::AddLister([this](std::vector<LoadedAsset>& out) { out.push_back({...}); });
//     LoadedAssets::RemoveLister(id);   // when the part goes
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class LoadedAssetKind { Texture, Shader, AudioClip, Mesh, Material };

struct LoadedAsset {
    LoadedAssetKind kind = LoadedAssetKind::Texture;
    std::string name;
    std::int64_t memorySize = 0;  // bytes
    // Textures: their class ("AtlasPage", "Picture"), size in pixels and pixel format.
    std::string className;
    int width = 0, height = 0;
    std::string format;
    // Sound clips: length in seconds, channels and how they load ("DecompressOnLoad", "Streaming").
    float length = 0;
    int channels = 0;
    std::string loadType;
    // Meshes and materials.
    int vertexCount = 0, subMeshCount = 0, passCount = 0;
    std::string shader;
};

namespace LoadedAssets {

using Lister = std::function<void(std::vector<LoadedAsset>& out)>;
int AddLister(Lister lister);
void RemoveLister(int id);
std::vector<LoadedAsset> List();

// Frees what nothing uses any more, through each part that can; the parts that free by themselves need none.
using Unloader = std::function<void()>;
int AddUnloader(Unloader unloader);
void RemoveUnloader(int id);
void UnloadUnused();

}  // namespace LoadedAssets
