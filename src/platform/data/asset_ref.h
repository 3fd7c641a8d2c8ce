#pragma once
// A field naming an asset by resource path: a prefab, a preset, a text asset. It holds the
// asset (so the asset lives as long as the field) and the path it was loaded from.
//
//   AssetRef<Prefab> zombie;          // "zombie": "prefabs/Zombie" in a data file
//   if (zombie) world.Instantiate(zombie->Root());
//
// In a data file the value is the resource path, or null / "None". A path that names nothing,
// or an asset of another type, is a load error at that field.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/asset.h"
#include "platform/scene/data_error.h"
#include "platform/scene/json.h"
#include "platform/scene/references.h"
#include "platform/scene/value_traits.h"

namespace platform {

// The part of a data file's reference resolver that finds assets.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // The asset at the resource path; throws DataError at jsonPath when there is none.
    virtual std::shared_ptr<Asset> ResolveAsset(std::string_view assetPath, const std::string& jsonPath) = 0;
};

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(std::shared_ptr<T> asset, std::string path) : asset_(std::move(asset)), path_(std::move(path)) {
        if (!asset_) path_.clear();
    }

    T* Get() const { return asset_.get(); }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::shared_ptr<T>& Shared() const { return asset_; }
    // The resource path; empty for none.
    const std::string& Path() const { return path_; }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.asset_ == b.asset_; }

private:
    std::shared_ptr<T> asset_;
    std::string path_;
};

namespace data_detail {

// Null for JSON null or "None"; otherwise the asset, which must be a T.
std::shared_ptr<Asset> ReadAssetPath(const Json& json, const ValueContext& context, const std::string& path,
                                     std::string& assetPath);
[[noreturn]] void ThrowWrongAssetType(const Asset& asset, std::string_view assetPath, const std::type_info& wanted,
                                      const std::string& path);

} // namespace data_detail

template <class T>
struct ValueTraits<AssetRef<T>> {
    static_assert(std::is_base_of_v<Asset, T>, "AssetRef<T>: T must be an asset type");
    static constexpr FieldKind kKind = FieldKind::Reference;

    static Json Write(const AssetRef<T>& value, const ValueContext&, const std::string&) {
        if (!value) return nullptr;
        return value.Path();
    }
    static void Read(const Json& json, AssetRef<T>& value, const ValueContext& context, const std::string& path) {
        std::string assetPath;
        std::shared_ptr<Asset> asset = data_detail::ReadAssetPath(json, context, path, assetPath);
        if (!asset) {
            value = nullptr;
            return;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) data_detail::ThrowWrongAssetType(*asset, assetPath, typeid(T), path);
        value = AssetRef<T>(std::move(typed), std::move(assetPath));
    }
    static void Remap(AssetRef<T>&, const ReferenceMap&) {}
};

} // namespace platform
