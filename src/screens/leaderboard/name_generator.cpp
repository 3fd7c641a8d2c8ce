/*
 * Loads name lists from JSON text assets and draws random entries from them. The loader caches one
 * generator, either with the names list alone or with all four lists. Missing or unreadable data
 * leads to a warning and an empty list, so picking then gives an empty string.
 */
#include "screens/leaderboard/name_generator.h"

#include "framework/json/kiv_json.h"
#include "framework/utils/kiv_random.h"
#include "platform/data/resources.h"
#include "shell/log/log.h"

namespace Corvane {

using Kivhold::Json::KivJSON;
using Kivhold::Json::KivJSONArray;

namespace {

// Pick dereferences its list unchecked, so the constructor passes each list through here to turn
// null into an empty array.
NameGenerator::List OrEmpty(NameGenerator::List aList) { return aList ? aList : std::make_shared<KivJSONArray>(); }

std::shared_ptr<NameData> LoadNameData() {
    platform::Resources* resources = platform::Resources::CurrentOrNull();
    auto data = resources ? resources->Load<NameData>(NameGeneratorLoader::kNameDataPath) : nullptr;
    if (!data) A::Warning(std::string("No name lists at \"") + NameGeneratorLoader::kNameDataPath + "\": the names stay empty.", "[NameGenerator]");
    return data;
}

} // namespace

NameGenerator::NameGenerator(List aNames, List aFirstNames, List aMiddleNames, List aPlaces)
    : _names(OrEmpty(std::move(aNames))),
      _firstNames(OrEmpty(std::move(aFirstNames))),
      _middleNames(OrEmpty(std::move(aMiddleNames))),
      _places(OrEmpty(std::move(aPlaces))) {}

std::string NameGenerator::Pick(const List& aList) {
    const int count = aList->NumChildren();
    if (count == 0) return "";
    const int index = Kivhold::Utils::KivRandom::Range(0, count - 1, platform::Random::ForLooks());
    return aList->Children()[static_cast<std::size_t>(index)]->Value();
}

// The result is never null: a missing asset, a KivJSONError, an absent content.names or an empty
// list each give a warning and an empty array.
NameGenerator::List NameGenerator::ReadList(const platform::TextAsset* aAsset, const std::string& aWhich) {
    if (!aAsset) {
        A::Warning("The name list `" + aWhich + "` is missing: its names stay empty.", "[NameGenerator]");
        return std::make_shared<KivJSONArray>();
    }
    try {
        Kivhold::Json::KivJSONNode root = KivJSON::LoadFromAsStream(*aAsset);
        Kivhold::Json::KivJSONNode names = root ? root->Query("content.names") : nullptr;
        List list = names ? names->AsArray() : nullptr;
        if (!list || list->NumChildren() == 0) {
            A::Warning("The name list `" + aWhich + "` has no names.", "[NameGenerator]");
            return std::make_shared<KivJSONArray>();
        }
        return list;
    } catch (const Kivhold::Json::KivJSONError& error) {
        A::Warning("The name list `" + aWhich + "` can't be read: " + error.what(), "[NameGenerator]");
        return std::make_shared<KivJSONArray>();
    }
}

// A cached full generator is returned here too. A failed load is also cached, as a generator with
// empty lists, and is not tried again until Clear.
std::shared_ptr<NameGenerator> NameGeneratorLoader::GetLite() {
    if (_generator) return _generator;
    auto data = LoadNameData();
    _generator = std::make_shared<NameGenerator>(NameGenerator::ReadList(data ? data->names.Get() : nullptr, "names"),
                                                 nullptr, nullptr, nullptr);
    return _generator;
}

// A cached lite generator does not count and is replaced; callers still holding it keep the old
// object through their shared_ptr.
std::shared_ptr<NameGenerator> NameGeneratorLoader::GetFull() {
    if (_generator && _isFull) return _generator;
    auto data = LoadNameData();
    const auto list = [&](const platform::AssetRef<platform::TextAsset>* aRef, const char* aWhich) {
        return NameGenerator::ReadList(aRef ? aRef->Get() : nullptr, aWhich);
    };
    _generator = std::make_shared<NameGenerator>(list(data ? &data->names : nullptr, "names"),
                                                 list(data ? &data->firstNames : nullptr, "firstNames"),
                                                 list(data ? &data->middleNames : nullptr, "middleNames"),
                                                 list(data ? &data->places : nullptr, "places"));
    _isFull = true;
    return _generator;
}

void NameGeneratorLoader::Clear() {
    _generator = nullptr;
    // Reset together with the generator: if it stayed true, a GetLite after Clear would make
    // GetFull return the lite one.
    _isFull = false;
}

} // namespace Corvane
