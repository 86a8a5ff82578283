#pragma once
// Loadable assets named by address: the game's stand-in for a catalogue of separately loaded content. A reference
// names one asset by its id and says what a load gives: an object template (the name it is built by), or a picture
// (its name) for sprites, atlas sprites and textures. A load completes on the frame after it was asked for, in the
// frame's results phase, unless the asset is already in memory, when it completes at once. The asset stays in
// memory while any load of it is unreleased.
//
//     AssetReference deck(EAssetReferenceKind::TEMPLATE, "DeckSpace");
//     AssetHandle load = AddressedAssets::Load(deck);
//     load->_OnCompleted.Subscribe([](AssetLoad& done) { ... done.Result() ... });
//     AddressedAssets::Release(load);
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/scenes.h"

#include <memory>
#include <string>

QUIBBO_ENUM(EAssetReferenceKind, int, TEMPLATE = 0, SPRITE = 1, ATLAS_SPRITE = 2, TEXTURE = 3, TEXTURE_2D = 4)

class AssetReference : public Tracked {
public:
    AssetReference() = default;
    AssetReference(EAssetReferenceKind kind, std::string assetGuid) : _kind(kind), _assetGuid(std::move(assetGuid)) {}

    EAssetReferenceKind Kind() const { return _kind; }
    const std::string& AssetGUID() const { return _assetGuid; }
    bool RuntimeKeyIsValid() const { return !_assetGuid.empty(); }

private:
    EAssetReferenceKind _kind = EAssetReferenceKind::TEMPLATE;
    std::string _assetGuid;
};

QUIBBO_ENUM(EAssetLoadStatus, int, NONE = 0, SUCCEEDED = 1, FAILED = 2)

class AssetLoad : public Tracked {
public:
    bool IsDone() const { return _status != EAssetLoadStatus::NONE; }
    EAssetLoadStatus Status() const { return _status; }
    bool IsReleased() const { return _released; }
    // The template's or the picture's name; empty before completion or after a failure.
    const std::string& Result() const { return _result; }
    EAssetReferenceKind Kind() const { return _kind; }
    // Raised once at completion, and at once for a subscriber that comes after it.
    void OnCompleted(std::function<void(AssetLoad&)> handler);

private:
    friend class AddressedAssets;
    EAssetReferenceKind _kind = EAssetReferenceKind::TEMPLATE;
    std::string _guid;
    std::string _result;
    EAssetLoadStatus _status = EAssetLoadStatus::NONE;
    bool _released = false;
    Event<AssetLoad&> _completed;
    std::shared_ptr<SceneLoad> _scene;
};

using AssetHandle = std::shared_ptr<AssetLoad>;

class AddressedAssets {
public:
    // A load of the reference's asset; an asset id that names nothing completes as failed.
    static AssetHandle Load(const AssetReference& reference);
    static void Release(const AssetHandle& handle);
    // Adds the scene that the reference names to the open ones; the load completes once the scene is in (or
    // waits built while `activateOnLoad` is false).
    static AssetHandle LoadScene(const AssetReference& reference, bool activateOnLoad);
    // Loads of the asset not yet released.
    static int LoadedCount(const std::string& assetGuid);
    // Completes the loads that wait; the frame's results phase calls this.
    static void Pump();
};
