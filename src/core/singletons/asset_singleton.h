#pragma once
// Single-instance data assets, and the settings assets that features read.
//
// `VornAssetSingleton<T>`: the one asset of type T, loaded from the resources under the class's name, else taken
// from the registry that `VornDataAssetReference` holds, else made empty with a warning.
// `ResourceLoadedSettings<T, U>`: a settings asset loaded once by resource name, whose record of type U features
// read through the deriving class's `_pSettings()`.
#include "core/singletons/component_singleton.h"
#include "core/singletons/resources.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Holds data assets that are not stored among the resources, and hands out the first of a wanted type.
class VornDataAssetReference : public VornComponentSingleton<VornDataAssetReference> {
public:
    // Set by the scene that holds the registry.
    std::vector<std::shared_ptr<DataAsset>> _dataAssets;

    // Hands the registry's list over once; an empty list when there is no registry or it was handed over already.
    static std::vector<std::shared_ptr<DataAsset>> GetAllDataAssets();
    template <typename T>
    static std::shared_ptr<T> GetDataAsset();

protected:
    void OnDestroy() override;

private:
    // The registry's list, taken over once; none until then (an empty list counts as taken).
    static std::optional<std::vector<std::shared_ptr<DataAsset>>>& _dataAssetsArray() {
        static std::optional<std::vector<std::shared_ptr<DataAsset>>> cache;
        return cache;
    }
};

template <typename T>
std::shared_ptr<T> VornDataAssetReference::GetDataAsset() {
    auto& cache = _dataAssetsArray();
    if (!cache) cache = GetAllDataAssets();
    for (const auto& asset : *cache)
        if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
    return nullptr;
}

template <typename T>
class VornAssetSingleton : public DataAsset {
public:
    static std::shared_ptr<T> _pInstance() {
        std::shared_ptr<T>& instance = Instance();
        if (instance) return instance;
        instance = Resources::Load<T>(TypeShortName<T>());
        if (!instance) instance = VornDataAssetReference::GetDataAsset<T>();
        if (!instance) {
            Log::Warning(
                "VornAssetSingleton instance of type [{}] couldn't be found. Does it exist? Is it in a "
                "Resources folder, or has it been added to the VornDataAssetReference?",
                TypeFullName<T>());
            instance = std::make_shared<T>();
        }
        instance->Initialise();
        return instance;
    }
    static bool _pExists() { return Instance() != nullptr; }

    // Runs each time the instance is loaded or made.
    virtual void Initialise() {}

private:
    static std::shared_ptr<T>& Instance() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

// A data asset wrapping one settings record.
template <typename U>
class SerializableWrapper : public DataAsset {
public:
    U _data{};
    const U& _pData() const { return _data; }
    std::shared_ptr<DataAsset> Clone() const override {
        auto copy = std::make_shared<SerializableWrapper<U>>();
        copy->_data = _data;
        return copy;
    }
};

template <typename T, typename U>
class ResourceLoadedSettings : public SerializableWrapper<U> {
public:
    // The settings record, or none when the resource is missing. Once found, later calls give the cached asset
    // whatever name or copy flag they pass.
    static const U* GetSettings(std::string_view resourceName, bool makeCopy = false) {
        auto instance = GetInstance(resourceName, makeCopy);
        return instance ? &instance->_pData() : nullptr;
    }
    static bool Exists(std::string_view resourceName, bool makeCopy = false) {
        return GetInstance(resourceName, makeCopy) != nullptr;
    }

private:
    static std::string LogTag() { return "[ResourceLoadedSettings:" + TypeFullName<U>() + "] "; }
    static std::shared_ptr<SerializableWrapper<U>> GetInstance(std::string_view resourceName, bool makeCopy) {
        static std::shared_ptr<SerializableWrapper<U>> instance;
        if (instance) return instance;
        std::shared_ptr<SerializableWrapper<U>> loaded = Resources::Load<T>(resourceName);
        if (!loaded) {
            // A settings record may stand alone in its file, with no wrapper around it.
            if constexpr (Described<U>)
                if (auto record = Resources::Load<U>(resourceName)) {
                    loaded = std::make_shared<T>();
                    loaded->_data = *record;
                }
        }
        if (loaded && makeCopy) {
            auto copy = std::dynamic_pointer_cast<SerializableWrapper<U>>(loaded->Clone());
            // A class that clones into something else cannot be copied: the loaded asset serves as it is.
            if (copy)
                loaded = copy;
            else
                Log::Error("{}{} cannot be copied; the loaded asset is used", LogTag(), resourceName);
        }
        instance = loaded;
        return instance;
    }
};
