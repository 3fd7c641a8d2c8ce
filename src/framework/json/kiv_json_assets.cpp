// Trees from text assets: by asset, or by resource path through the resource store.
#include "framework/json/kiv_json.h"
#include "platform/data/resources.h"
#include "platform/data/text_asset.h"

namespace Kivhold::Json {

namespace {

std::shared_ptr<platform::TextAsset> Asset(const std::string& aName, const char* aWhat) {
    platform::Resources* resources = platform::Resources::CurrentOrNull();
    std::shared_ptr<platform::TextAsset> asset = resources ? resources->Load<platform::TextAsset>(aName) : nullptr;
    if (!asset) throw KivJSONError(std::string(aWhat) + ": no text asset `" + aName + "`");
    return asset;
}

} // namespace

KivJSONNode KivJSON::LoadFromAsStream(const platform::TextAsset& aTextAsset) { return LoadFromStream(aTextAsset.Bytes()); }
KivJSONNode KivJSON::LoadFromAsText(const platform::TextAsset& aTextAsset) { return Parse(aTextAsset.Text()); }

KivJSONNode KivJSON::LoadFromResourcesAsStream(const std::string& aName) {
    const auto asset = Asset(aName, "KivJSON LoadFromResourcesAsStream");
    try {
        return LoadFromAsStream(*asset);
    } catch (const KivJSONError& error) {
        throw KivJSONError(aName + ": " + error.what());
    }
}

KivJSONNode KivJSON::LoadFromResourcesAsText(const std::string& aName) {
    const auto asset = Asset(aName, "KivJSON LoadFromResourcesAsText");
    try {
        return LoadFromAsText(*asset);
    } catch (const KivJSONError& error) {
        throw KivJSONError(aName + ": " + error.what());
    }
}

} // namespace Kivhold::Json
