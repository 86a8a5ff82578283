/*
 * Hands out load handles for assets and scenes and completes them from a per-frame hook. Load and
 * LoadScene queue a handle in the shared State, and Pump, run in the web-results phase, sets its
 * result and raises its event. Load counts unreleased loads for each asset id, and Release lowers
 * that count; an asset stays ready, so that later loads complete inside the call, until the count
 * is back at 0.
 */
#include "ui/loading/addressed_assets.h"

#include "platform/scene/engine.h"
#include "platform/scene/run_local.h"
#include "platform/scene/templates.h"

#include <map>
#include <vector>

namespace {

struct State {
    std::map<std::string, int> loaded;
    std::map<std::string, bool> ready;  // in memory: a load of it has completed and some load is unreleased
    std::vector<AssetHandle> waiting;
    Engine* hooked = nullptr;
};

State& Assets() {
    static RunLocal<State> state;
    return state.Get();
}

bool Exists(EAssetReferenceKind kind, const std::string& guid) {
    if (kind == EAssetReferenceKind::TEMPLATE) return Templates::Exists(guid);
    return true;  // pictures are named by the baked set; a wrong name shows as a missing picture when drawn
}

}  // namespace

void AssetLoad::OnCompleted(std::function<void(AssetLoad&)> handler) {
    if (IsDone()) {
        handler(*this);
        return;
    }
    _completed.Subscribe(std::move(handler));
}

namespace {

void HookFrames() {
    State& state = Assets();
    // The hook belongs to one engine: when another engine is current, the hook is added again and
    // loads still waiting from before are dropped without completing.
    if (Engine::Exists() && state.hooked != &Engine::Current()) {
        state.hooked = &Engine::Current();
        state.waiting.clear();
        Engine::Current().AddHook(FramePhase::WebResults, "addressed assets", [] { AddressedAssets::Pump(); });
    }
}

}  // namespace

AssetHandle AddressedAssets::LoadScene(const AssetReference& reference, bool activateOnLoad) {
    HookFrames();
    auto scene = Scenes::LoadAsync(reference.AssetGUID(), LoadMode::Additive);
    if (!scene) return nullptr;
    scene->SetAllowActivation(activateOnLoad);
    auto load = std::make_shared<AssetLoad>();
    load->_kind = reference.Kind();
    load->_guid = reference.AssetGUID();
    load->_scene = scene;
    Assets().waiting.push_back(load);
    return load;
}

AssetHandle AddressedAssets::Load(const AssetReference& reference) {
    State& state = Assets();
    HookFrames();
    auto load = std::make_shared<AssetLoad>();
    load->_kind = reference.Kind();
    load->_guid = reference.AssetGUID();
    // Read before the count goes up. A second load made while the first still waits sees a count
    // of 1 but no ready mark, and so waits as well.
    const bool inMemory = state.loaded[load->_guid] > 0 && state.ready[load->_guid];
    ++state.loaded[load->_guid];
    if (inMemory) {
        load->_result = load->_guid;
        load->_status = EAssetLoadStatus::SUCCEEDED;
    } else {
        state.waiting.push_back(load);
    }
    return load;
}

void AddressedAssets::Release(const AssetHandle& handle) {
    // A handle counts once: releasing it again changes nothing.
    if (!handle || handle->_released) return;
    handle->_released = true;
    int& count = Assets().loaded[handle->_guid];
    if (count > 0) --count;
    if (count == 0) Assets().ready[handle->_guid] = false;
}

int AddressedAssets::LoadedCount(const std::string& assetGuid) {
    auto found = Assets().loaded.find(assetGuid);
    return found == Assets().loaded.end() ? 0 : found->second;
}

void AddressedAssets::Pump() {
    std::vector<AssetHandle> waiting;
    // Handlers raised below may start new loads; swapping the queue out keeps this loop valid and
    // leaves those loads to the next pump.
    waiting.swap(Assets().waiting);
    for (const AssetHandle& load : waiting) {
        if (load->_scene) {
            // A scene completes once it is in; one held back from activation completes once built.
            const bool built = load->_scene->IsDone() || (!load->_scene->AllowActivation() && load->_scene->GetScene());
            if (!built) {
                Assets().waiting.push_back(load);
                continue;
            }
            load->_result = load->_guid;
            load->_status = EAssetLoadStatus::SUCCEEDED;
            load->_completed.Raise(*load);
            continue;
        }
        const bool found = Exists(load->_kind, load->_guid);
        load->_result = found ? load->_guid : std::string();
        load->_status = found ? EAssetLoadStatus::SUCCEEDED : EAssetLoadStatus::FAILED;
        // A load released before it arrived still completes, but leaves the asset unmarked when no
        // other load holds it.
        if (found && Assets().loaded[load->_guid] > 0) Assets().ready[load->_guid] = true;
        load->_completed.Raise(*load);
    }
}
