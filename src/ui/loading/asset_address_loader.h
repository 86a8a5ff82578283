#pragma once
// The one way the game loads content by address. It counts the outstanding loads of each asset so that each load
// is released exactly once, drops completions that arrive after every load of their asset was released, and puts
// loaded pictures into pictures on screen, hiding them while they load and fading them in afterwards.
//
//     _handle = AssetAddressLoader::LoadAddressedAsset(&_contentRef, [this](const AssetHandle& load) { ... });
//     ... when the screen has exited:
//     AssetAddressLoader::UnloadAddressedAsset(&_contentRef);
//
//     AssetAddressLoader::SetAddressedSprite(&_imgAvatar, &avatar.sprite);   // and on exit:
//     AssetAddressLoader::UnsetAddressedSprite(&_imgAvatar);
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "ui/loading/addressed_assets.h"

#include <functional>
#include <map>
#include <stack>
#include <string>

class Graphic;
class Picture;
class Tween;

class AssetAddressLoader {
public:
    using DOnLoaded = std::function<void()>;
    using DOnLoadedHandle = std::function<void(const AssetHandle&)>;
    // Given the loaded asset's name: the template's or the picture's; none when the load failed.
    using DOnLoadedName = std::function<void(const std::string*)>;

    struct LoadedAssetData {
        const AssetReference* _assetReference = nullptr;
        std::stack<AssetHandle> _handles;
    };
    struct GraphicData {
        const AssetReference* _assetRef = nullptr;
        Color _initGraphCol;
        Ref<Tween> _fadeInTween;
        // The image itself: the records are found by its address, which a later image may reuse once it is gone.
        Ref<Graphic> _graphic;
    };

    static AssetHandle LoadAddressedAsset(const AssetReference* reference, DOnLoaded onComplete);
    static AssetHandle LoadAddressedAsset(const AssetReference* reference, DOnLoadedHandle onComplete = {});
    static AssetHandle LoadAddressedAsset(const AssetReference* reference, DOnLoadedName onComplete);
    // Adds a scene by address; the completion has the load, unfiltered.
    static AssetHandle LoadAddressedScene(const AssetReference* reference, DOnLoadedHandle onLoaded,
                                          bool activateOnLoad = true);
    // True when a load was released, or for no reference; false when the asset has no outstanding load.
    static bool UnloadAddressedAsset(const AssetReference* reference);
    // The newest outstanding load of the asset, or none.
    static AssetHandle GetLoadedData(const AssetReference* reference);

    static void SetAddressedSprite(Picture* image, const AssetReference* reference, bool fadeInWhenLoaded = true,
                                   DOnLoaded onComplete = {}, bool setNativeSize = false);
    static void UnsetAddressedSprite(Picture* image);
    static void SetAddressedTexture(Picture* rawImage, const AssetReference* reference, bool fadeInWhenLoaded = true,
                                    DOnLoaded onComplete = {});
    static void UnsetAddressedTexture(Picture* rawImage);
    static void LoadAddressedAssetAndHideGraphicWhileLoading(Graphic* graphic, const AssetReference* reference,
                                                             bool fadeInWhenLoaded, DOnLoadedName onComplete);
    static void UnloadAddressedAssetAssociatedWithGraphic(Graphic* graphic);

private:
    static std::map<std::string, LoadedAssetData>& _addressedAssets();
    static std::map<const Graphic*, GraphicData>& _graphicsWithLoadedAddressedAssets();
    // The image's record, none when it has none. The records of images destroyed without being unset are dropped
    // first, their loads released, so that no image ever takes over the record of one gone before it.
    static GraphicData* RecordOf(const Graphic* graphic);
};
