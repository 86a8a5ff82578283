#include "core/singletons/asset_singleton.h"

std::vector<std::shared_ptr<DataAsset>> VornDataAssetReference::GetAllDataAssets() {
    VornDataAssetReference* registry = _pInstance();
    if (!registry) return {};
    return std::exchange(registry->_dataAssets, {});
}

void VornDataAssetReference::OnDestroy() {
    VornComponentSingleton::OnDestroy();
    _dataAssetsArray().reset();
}
