/*
 * Keeps two tables of callbacks in one registry for the whole process, created on first use:
 * listers that append to a shared report and unloaders that free memory. Both draw ids from the
 * same counter, starting at 1. Nothing here locks, so calls must not overlap between threads.
 */
#include "platform/base/loaded_assets.h"

#include <map>

namespace {

struct Registry {
    int next = 0;
    std::map<int, LoadedAssets::Lister> listers;
    std::map<int, LoadedAssets::Unloader> unloaders;
};

Registry& Parts() {
    static Registry registry;
    return registry;
}

}  // namespace

int LoadedAssets::AddLister(Lister lister) {
    Registry& parts = Parts();
    parts.listers.emplace(++parts.next, std::move(lister));
    return parts.next;
}

void LoadedAssets::RemoveLister(int id) {
    Parts().listers.erase(id);
}

std::vector<LoadedAsset> LoadedAssets::List() {
    std::vector<LoadedAsset> assets;
    // A copy: listing must not be disturbed by a part that comes or goes meanwhile.
    const auto listers = Parts().listers;
    // The map is ordered by id, so assets appear in the order their listers were added.
    for (const auto& [id, lister] : listers) lister(assets);
    return assets;
}

int LoadedAssets::AddUnloader(Unloader unloader) {
    Registry& parts = Parts();
    parts.unloaders.emplace(++parts.next, std::move(unloader));
    return parts.next;
}

void LoadedAssets::RemoveUnloader(int id) {
    Parts().unloaders.erase(id);
}

void LoadedAssets::UnloadUnused() {
    // Copied so that an unloader may add or remove entries, itself included, without upsetting the
    // loop.
    const auto unloaders = Parts().unloaders;
    for (const auto& [id, unloader] : unloaders) unloader();
}
