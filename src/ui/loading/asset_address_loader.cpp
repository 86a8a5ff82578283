/*
 * Loads assets by reference and keeps their handles, stacked by asset id, so that callers can
 * release them later with nothing but the reference. On top of that it ties a graphic to the
 * reference it shows: a record for each graphic holds its original colour, its fade and its
 * reference, so that a late completion can be recognised as outdated. Setting a sprite or texture
 * goes through LoadAddressedAssetAndHideGraphicWhileLoading, then LoadAddressedAsset; unsetting
 * releases one handle, restores the colour and drops the record.
 */
#include "ui/loading/asset_address_loader.h"

#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/run_local.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"

std::map<std::string, AssetAddressLoader::LoadedAssetData>& AssetAddressLoader::_addressedAssets() {
    static RunLocal<std::map<std::string, LoadedAssetData>> assets;
    return assets.Get();
}

std::map<const Graphic*, AssetAddressLoader::GraphicData>& AssetAddressLoader::_graphicsWithLoadedAddressedAssets() {
    static RunLocal<std::map<const Graphic*, GraphicData>> graphics;
    return graphics.Get();
}

// Before looking up, drops the records of graphics that no longer exist and releases their assets.
// The map is keyed by address, and a new graphic could otherwise meet the record of a dead one at
// the same address. The returned pointer holds until that record is erased.
AssetAddressLoader::GraphicData* AssetAddressLoader::RecordOf(const Graphic* graphic) {
    auto& graphics = _graphicsWithLoadedAddressedAssets();
    for (auto record = graphics.begin(); record != graphics.end();) {
        if (record->second._graphic.Get()) {
            ++record;
            continue;
        }
        const AssetReference* reference = record->second._assetRef;
        record = graphics.erase(record);
        UnloadAddressedAsset(reference);
    }
    auto found = graphic ? graphics.find(graphic) : graphics.end();
    return found == graphics.end() ? nullptr : &found->second;
}

AssetHandle AssetAddressLoader::LoadAddressedAsset(const AssetReference* reference, DOnLoaded onComplete) {
    // An empty callback is passed on as empty: wrapped in the lambda it would count as set and
    // then be called.
    if (!onComplete) return LoadAddressedAsset(reference, DOnLoadedHandle{});
    return LoadAddressedAsset(reference, DOnLoadedHandle([onComplete](const AssetHandle&) { onComplete(); }));
}

AssetHandle AssetAddressLoader::LoadAddressedAsset(const AssetReference* reference, DOnLoadedName onComplete) {
    if (!onComplete) return LoadAddressedAsset(reference, DOnLoadedHandle{});
    return LoadAddressedAsset(reference, DOnLoadedHandle([onComplete](const AssetHandle& load) {
                                  // The name is passed by pointer into the load, null after a
                                  // failure; a receiver that needs it later has to copy it.
                                  onComplete(load->Status() == EAssetLoadStatus::SUCCEEDED ? &load->Result() : nullptr);
                              }));
}

AssetHandle AssetAddressLoader::LoadAddressedAsset(const AssetReference* reference, DOnLoadedHandle onComplete) {
    // An invalid reference returns null without calling `onComplete`, so a caller that counts on
    // the callback checks the reference first, as SetAddressedSprite does.
    if (!reference || !reference->RuntimeKeyIsValid()) {
        Log::Error("Asset reference is null, must pass an assigned reference");
        return nullptr;
    }
    AssetHandle load;
    try {
        load = AddressedAssets::Load(*reference);
    } catch (const std::exception& error) {
        Log::Error("AssetAddressLoader Error loading addressed asset: {}", error.what());
        if (onComplete) onComplete(nullptr);
        return nullptr;
    }
    const std::string& guid = reference->AssetGUID();
    auto& assets = _addressedAssets();
    auto entry = assets.find(guid);
    if (entry == assets.end()) entry = assets.emplace(guid, LoadedAssetData{reference, {}}).first;
    // Each call adds a handle, even for an asset already loaded, so it takes as many unloads as
    // loads to let the asset go.
    entry->second._handles.push(load);
    if (!onComplete) return load;
    // A load whose asset was released back to no outstanding load before it arrived calls nobody. Loads of one
    // asset are interchangeable, so another caller's release never cancels this one while the asset stays.
    load->OnCompleted([guid, onComplete](AssetLoad& done) {
        auto found = _addressedAssets().find(guid);
        if (found == _addressedAssets().end() || found->second._handles.empty() || !done.IsDone()) return;
        AssetHandle handle;
        for (auto copy = found->second._handles; !copy.empty(); copy.pop())
            if (copy.top().get() == &done) handle = copy.top();
        // An unload pops the newest handle, which may be this caller's. With loads A and then B of
        // one asset and one unload, B completes after its handle is gone, and its caller is handed
        // A.
        if (!handle) handle = found->second._handles.top();
        onComplete(handle);
    });
    return load;
}

AssetHandle AssetAddressLoader::LoadAddressedScene(const AssetReference* reference, DOnLoadedHandle onLoaded,
                                                   bool activateOnLoad) {
    if (!reference || !reference->RuntimeKeyIsValid()) {
        Log::Error("Asset reference is null, must pass an assigned reference");
        return nullptr;
    }
    AssetHandle load = AddressedAssets::LoadScene(*reference, activateOnLoad);
    if (!load) {
        Log::Error("AssetAddressLoader Error loading addressed asset: no scene is called {}", reference->AssetGUID());
        return nullptr;
    }
    auto& assets = _addressedAssets();
    auto entry = assets.find(reference->AssetGUID());
    if (entry == assets.end()) entry = assets.emplace(reference->AssetGUID(), LoadedAssetData{reference, {}}).first;
    entry->second._handles.push(load);
    // The load stores this handler; holding the load by a shared pointer in it would make the load
    // own itself and could keep it from being freed.
    std::weak_ptr<AssetLoad> weak = load;
    if (onLoaded)
        load->OnCompleted([weak, onLoaded](AssetLoad&) {
            if (AssetHandle held = weak.lock()) onLoaded(held);
        });
    return load;
}

bool AssetAddressLoader::UnloadAddressedAsset(const AssetReference* reference) {
    if (!reference) return true;
    auto found = _addressedAssets().find(reference->AssetGUID());
    if (found == _addressedAssets().end() || found->second._handles.empty()) return false;
    // Releases the newest handle, whoever asked for it, which is enough because loads are counted
    // by asset id. The entry stays in the map with an empty stack, which is why the lookups test
    // for both.
    AddressedAssets::Release(found->second._handles.top());
    found->second._handles.pop();
    return true;
}

// The newest handle may still be loading; IsDone tells.
AssetHandle AssetAddressLoader::GetLoadedData(const AssetReference* reference) {
    if (!reference) return nullptr;
    auto found = _addressedAssets().find(reference->AssetGUID());
    if (found == _addressedAssets().end() || found->second._handles.empty()) return nullptr;
    return found->second._handles.top();
}

// --- Pictures ---

void AssetAddressLoader::LoadAddressedAssetAndHideGraphicWhileLoading(Graphic* graphic, const AssetReference* reference,
                                                                      bool fadeInWhenLoaded, DOnLoadedName onComplete) {
    if (!reference || !graphic || !reference->RuntimeKeyIsValid()) {
        if (onComplete) onComplete(nullptr);
        return;
    }
    if (GraphicData* record = RecordOf(graphic)) {
        // The same reference object is compared by address. Its load is kept and the callback gets
        // null at once, without waiting for that load.
        if (record->_assetRef == reference) {
            if (onComplete) onComplete(nullptr);
            return;
        }
        UnloadAddressedAsset(record->_assetRef);
        Tweens::Kill(*graphic);
        record->_fadeInTween.Reset();
        // `_initGraphCol` is left as it was: the graphic may be hidden or halfway through a fade,
        // so its present colour is not the one to restore.
        record->_assetRef = reference;
    } else {
        _graphicsWithLoadedAddressedAssets().emplace(graphic, GraphicData{reference, graphic->GetColor(), {}, graphic});
    }
    Ref<Graphic> target(graphic);
    // A picture already in memory completes inside the load call: it was never hidden and is not faded in.
    struct Fade {
        bool wanted;
        bool loadCallRunning = true;
    };
    auto fade = std::make_shared<Fade>(Fade{fadeInWhenLoaded});
    AssetHandle load =
        LoadAddressedAsset(reference, DOnLoadedName([target, reference, fade, onComplete](const std::string* name) {
                               Graphic* image = target.Get();
                               GraphicData* found = image ? RecordOf(image) : nullptr;
                               // Unset meanwhile, or now waiting for another reference: this picture is no longer
                               // wanted here.
                               if (!found || found->_assetRef != reference) return;
                               if (fade->wanted && !fade->loadCallRunning && image->IsActiveAndEnabled()) {
                                   Tween& tween = Tweens::ColorTo(*image, found->_initGraphCol, 0.2);
                                   tween.SetUnscaled(true);
                                   found->_fadeInTween = &tween;
                               } else {
                                   image->SetColor(found->_initGraphCol);
                               }
                               // A failed load gets here too, with a null name, after the colour
                               // is restored, so the graphic does not stay hidden.
                               if (onComplete) onComplete(name);
                           }));
    fade->loadCallRunning = false;
    // The callback of a finished load has already restored the colour; setting alpha to 0 now
    // would leave the graphic invisible.
    if (load && load->IsDone()) {
        fade->wanted = false;
    } else if (load) {
        graphic->SetAlpha(0);
    }
}

void AssetAddressLoader::UnloadAddressedAssetAssociatedWithGraphic(Graphic* graphic) {
    GraphicData* record = graphic ? RecordOf(graphic) : nullptr;
    if (!record) return;
    UnloadAddressedAsset(record->_assetRef);
    // Stopped before the colour is set, or a running fade would write over it. The record is
    // erased last, since `record` points into the map.
    Tweens::Kill(*graphic);
    graphic->SetColor(record->_initGraphCol);
    _graphicsWithLoadedAddressedAssets().erase(graphic);
}

void AssetAddressLoader::SetAddressedSprite(Picture* image, const AssetReference* reference, bool fadeInWhenLoaded,
                                            DOnLoaded onComplete, bool setNativeSize) {
    if (!image) {
        if (onComplete) onComplete();
        return;
    }
    if (!reference || !reference->RuntimeKeyIsValid()) {
        // Here the old sprite is cleared, whereas SetAddressedTexture leaves the old picture and
        // its load in place.
        UnsetAddressedSprite(image);
        Log::Error("SetAddressedSprite - assetRef is null or invalid. Target Image = {}", image->Object().Path());
        if (onComplete) onComplete();
        return;
    }
    Ref<Picture> target(image);
    LoadAddressedAssetAndHideGraphicWhileLoading(image, reference, fadeInWhenLoaded,
                                                 [target, onComplete, setNativeSize](const std::string* name) {
                                                     // A null name leaves the present picture: the load
                                                     // failed, or this reference was on the image
                                                     // already.
                                                     if (Picture* picture = target.Get(); picture && name) {
                                                         picture->SetPicture(*name);
                                                         if (setNativeSize) picture->SetNativeSize();
                                                     }
                                                     if (onComplete) onComplete();
                                                 });
}

void AssetAddressLoader::SetAddressedTexture(Picture* rawImage, const AssetReference* reference, bool fadeInWhenLoaded,
                                             DOnLoaded onComplete) {
    if (!rawImage) {
        if (onComplete) onComplete();
        return;
    }
    if (!reference || !reference->RuntimeKeyIsValid()) {
        Log::Error("SetAddressedTexture - assetRef is null or invalid. Target raw image = {}",
                   rawImage->Object().Path());
        if (onComplete) onComplete();
        return;
    }
    Ref<Picture> target(rawImage);
    LoadAddressedAssetAndHideGraphicWhileLoading(rawImage, reference, fadeInWhenLoaded,
                                                 [target, onComplete](const std::string* name) {
                                                     if (Picture* picture = target.Get(); picture && name)
                                                         picture->SetPicture(*name);
                                                     if (onComplete) onComplete();
                                                 });
}

void AssetAddressLoader::UnsetAddressedSprite(Picture* image) {
    // Checked before the unload erases the record: a picture that was set by other means has none
    // and is left alone.
    if (image && RecordOf(image)) image->SetPicture("");
    UnloadAddressedAssetAssociatedWithGraphic(image);
}

void AssetAddressLoader::UnsetAddressedTexture(Picture* rawImage) {
    UnsetAddressedSprite(rawImage);
}
