/*
 * The part of reading an asset field that does not depend on the asset's type: finding the asset a
 * JSON value names, and wording the error when its type is wrong.
 */
#include "platform/data/asset_ref.h"

#include "platform/scene/type_registry.h"

namespace platform::data_detail {

std::shared_ptr<Asset> ReadAssetPath(const Json& json, const ValueContext& context, const std::string& path,
                                     std::string& assetPath) {
    if (json.is_null()) return nullptr;
    if (!json.is_string()) throw DataError(path, "expected an asset path, or null");
    const auto& text = json.get_ref<const std::string&>();
    if (text == "None") return nullptr;
    // Gives null both when the context has no resolver and when its resolver cannot find assets.
    auto* assets = dynamic_cast<AssetResolver*>(context.references);
    if (!assets) throw DataError(path, "assets can only be named in a data file");
    assetPath = text;
    return assets->ResolveAsset(text, path);
}

void ThrowWrongAssetType(const Asset& asset, std::string_view assetPath, const std::type_info& wanted,
                         const std::string& path) {
    // typeid of the reference yields the asset's actual class, so the message can name it if it is
    // registered.
    const TypeInfo* actual = TypeRegistry::Global().Find(typeid(asset));
    throw DataError(path, "\"" + std::string(assetPath) + "\" is a " + (actual ? actual->Name() : "other asset") +
                              ", not a " + scene_detail::TypeNameFor(wanted));
}

} // namespace platform::data_detail
