#include "platform/base/loaded_assets.h"

#include <map>
#include <mutex>

namespace {

// The parts come and go on more than one thread: the game starts on one while its window opens on another.
struct Registry {
    std::mutex mutex;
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
    std::lock_guard lock(parts.mutex);
    parts.listers.emplace(++parts.next, std::move(lister));
    return parts.next;
}

void LoadedAssets::RemoveLister(int id) {
    Registry& parts = Parts();
    std::lock_guard lock(parts.mutex);
    parts.listers.erase(id);
}

std::vector<LoadedAsset> LoadedAssets::List() {
    std::vector<LoadedAsset> assets;
    // A copy: listing must not be disturbed by a part that comes or goes meanwhile.
    Registry& parts = Parts();
    std::unique_lock lock(parts.mutex);
    const auto listers = parts.listers;
    lock.unlock();
    for (const auto& [id, lister] : listers) lister(assets);
    return assets;
}

int LoadedAssets::AddUnloader(Unloader unloader) {
    Registry& parts = Parts();
    std::lock_guard lock(parts.mutex);
    parts.unloaders.emplace(++parts.next, std::move(unloader));
    return parts.next;
}

void LoadedAssets::RemoveUnloader(int id) {
    Registry& parts = Parts();
    std::lock_guard lock(parts.mutex);
    parts.unloaders.erase(id);
}

void LoadedAssets::UnloadUnused() {
    Registry& parts = Parts();
    std::unique_lock lock(parts.mutex);
    const auto unloaders = parts.unloaders;
    lock.unlock();
    for (const auto& [id, unloader] : unloaders) unloader();
}
