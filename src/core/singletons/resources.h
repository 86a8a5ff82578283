#pragma once
// The app's resources: data assets by name. A data asset is an object of settings or content that the game loads
// rather than builds in a scene. A name is either registered in code (`Register`) or read from the built-in file
// data/resources/<name>.json into a described record (`Describe`). Object templates among the resources are the
// scene's `Templates`.
#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/base/ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class DataAsset : public Tracked {
public:
    virtual ~DataAsset() = default;
    // A copy in memory of the same asset: the same field values, references to other assets included.
    virtual std::shared_ptr<DataAsset> Clone() const = 0;

    // The asset as a described record (its address as its own class, and that class's description), for walks
    // that follow its fields; none for a class that describes nothing.
    struct DescribedRecord {
        void* record = nullptr;
        const TypeInfo* type = nullptr;
    };
    virtual DescribedRecord _pDescribedRecord() { return {}; }
};

// Gives `Clone` to a data asset class that can be copied, and its description when it has one.
template <typename T>
class CopyableAsset : public DataAsset {
public:
    std::shared_ptr<DataAsset> Clone() const override { return std::make_shared<T>(static_cast<const T&>(*this)); }
    DescribedRecord _pDescribedRecord() override {
        if constexpr (Described<T>)
            return {static_cast<T*>(this), &TypeOf<T>()};
        else
            return {};
    }
};

class Resources {
public:
    using Factory = std::function<std::shared_ptr<DataAsset>()>;

    static void Register(std::string name, Factory factory);
    // The asset of that name, loaded anew on each call; none when there is none or it is of another type.
    static std::shared_ptr<DataAsset> Load(std::string_view name);
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view name) {
        if (auto asset = std::dynamic_pointer_cast<T>(Load(name))) return asset;
        if constexpr (Described<T>) return LoadDescribed<T>(name);
        return nullptr;
    }

private:
    template <typename T>
    static std::shared_ptr<T> LoadDescribed(std::string_view name);
    // The parsed file data/resources/<name>.json, or none.
    static JsonPtr ReadFile(std::string_view name);
};

template <typename T>
std::shared_ptr<T> Resources::LoadDescribed(std::string_view name) {
    JsonPtr json = ReadFile(name);
    if (!json) return nullptr;
    auto asset = std::make_shared<T>();
    std::vector<std::string> problems;
    Reflect::FromJson(*json, *asset, &problems);
    for (const std::string& problem : problems) Log::Warning("[Resources] {}: {}", name, problem);
    return asset;
}
