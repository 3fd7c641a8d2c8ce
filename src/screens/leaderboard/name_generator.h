#pragma once
// Player names for the leaderboard, from word lists kept as text assets in the JSON stream form
// ({"content": {"names": [...]}}). A list that is missing, unreadable or empty gives empty names,
// with a warning; the board shows all the same.
#include <memory>
#include <string>

#include "framework/json/kiv_json_nodes.h"
#include "platform/data/asset_ref.h"
#include "platform/data/text_asset.h"
#include "platform/scene/asset.h"

namespace Corvane {

// Authored asset at "Corvane/NameData".
class NameData : public platform::Asset {
public:
    platform::AssetRef<platform::TextAsset> names;
    platform::AssetRef<platform::TextAsset> firstNames;
    platform::AssetRef<platform::TextAsset> middleNames;
    platform::AssetRef<platform::TextAsset> places;
};

class NameGenerator {
public:
    using List = std::shared_ptr<Kivhold::Json::KivJSONArray>;
    NameGenerator(List aNames, List aFirstNames, List aMiddleNames, List aPlaces);

    std::string GetName() const { return Pick(_names); }
    std::string GetFirstName() const { return Pick(_firstNames); }
    std::string GetMiddleName() const { return Pick(_middleNames); }
    std::string GetPlace() const { return Pick(_places); }
    int NameCount() const { return _names->NumChildren(); }

    // "content" → "names" of a list asset; an empty array, with a warning, when there is none.
    static List ReadList(const platform::TextAsset* aAsset, const std::string& aWhich);

private:
    static std::string Pick(const List& aList);
    List _names, _firstNames, _middleNames, _places;
};

class NameGeneratorLoader {
public:
    static constexpr const char* kNameDataPath = "Corvane/NameData";
    // The cached generator (light or full), or one with only the names list.
    static std::shared_ptr<NameGenerator> GetLite();
    // All four lists.
    static std::shared_ptr<NameGenerator> GetFull();
    // Forgets the cached generator (tests, and a resource store replaced).
    static void Clear();

private:
    static inline std::shared_ptr<NameGenerator> _generator;
    static inline bool _isFull = false;
};

} // namespace Corvane
