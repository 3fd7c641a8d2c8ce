// A bounded, repeatable run of the scene, prefab and asset readers over broken versions of
// valid files: flipped bytes, cut-off text, values of the wrong type, deleted and renamed keys,
// huge numbers, duplicated entries and deep nesting. Every input must either load or fail
// with load errors that name a file below the assets folder and a place in it; nothing else may
// escape, crash or leak.
#include <cstdint>

#include "data_fixture.h"

namespace platform::testing {
namespace {

// Small and fully specified, so every machine makes the same inputs.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : state_(seed) {}

    // Adds an odd constant to the state and mixes a copy of it. The arithmetic is unsigned 64-bit,
    // where overflow wraps by definition, so the sequence depends on the seed alone.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. For n = 0 it returns 0 without dividing and without advancing the state.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }

    // About a quarter of the inputs get overwritten bytes, a quarter are cut short and half are
    // edited as a tree. Tree edits keep the JSON syntax valid, so they get past the parser to the
    // checks behind it. The text must be valid JSON, so this is applied to a seed and not to its
    // own output.
    std::string Mutate(const std::string& text) {
        switch (Below(4)) {
            case 0: return FlipBytes(text);
            case 1: return text.substr(0, Below(text.size()));
            default: return MutateTree(text);
        }
    }

private:
    std::string FlipBytes(std::string text) {
        const std::size_t flips = 1 + Below(4);
        for (std::size_t i = 0; i < flips && !text.empty(); ++i) text[Below(text.size())] = static_cast<char>(Next());
        return text;
    }

    // Mixes kinds and magnitudes. 1e300 is valid JSON but beyond the float range, while the
    // reference to [10, 2] points at a real object of kScene, so some replacements still load.
    Json OddValue() {
        switch (Below(16)) {
            case 0: return nullptr;
            case 1: return true;
            case 2: return 0;
            case 3: return -1;
            case 4: return 1e300;
            case 5: return std::numeric_limits<std::int64_t>::max();
            case 6: return std::numeric_limits<std::uint64_t>::max();
            case 7: return -4.9e-300;
            case 8: return "";
            case 9: return "None";
            case 10: return "prefabs/Zombie";
            case 11: return Json::array();
            case 12: return Json::parse(R"([1, 2, 3])");
            case 13: return Json::parse(R"({"object": 1})");
            case 14: return Json::parse(R"({"object": [10, 2], "component": "Cup"})");
            default: return Json::object();
        }
    }

    // Every structured node, parents before children.
    static void Collect(Json& node, std::vector<Json*>& out) {
        if (!node.is_structured()) return;
        out.push_back(&node);
        for (auto& child : node) Collect(child, out);
    }

    std::string MutateTree(const std::string& text) {
        Json document = Json::parse(text);
        std::vector<Json*> nodes;
        Collect(document, nodes);
        // The root of a seed is an object, so nodes is never empty. The pointers lead into
        // document and may dangle after an edit, so a tree gets exactly one.
        Json& node = *nodes[Below(nodes.size())];
        // An empty container has no element to pick, and Below(0) would still answer 0, so the
        // container itself is replaced.
        if (node.empty()) {
            node = OddValue();
        } else if (node.is_object()) {
            auto it = std::next(node.begin(), static_cast<std::ptrdiff_t>(Below(node.size())));
            switch (Below(4)) {
                case 0: it.value() = OddValue(); break;
                case 1: node.erase(it); break;
                case 2: {
                    // The value and the key are copied before erase, which invalidates the
                    // iterator. WinDelay becomes xWinDelay, an unknown key; for a required key the
                    // old name is then missing too.
                    Json moved = it.value();
                    const std::string key = "x" + it.key();
                    node.erase(it);
                    node[key] = std::move(moved);
                    break;
                }
                default: it.value() = Deep(it.value()); break;
            }
        } else {
            const std::size_t index = Below(node.size());
            switch (Below(4)) {
                case 0: node[index] = OddValue(); break;
                case 1: node.erase(index); break;
                // Repeating an object also repeats its id, which leads into the duplicate checks.
                case 2: node.push_back(node[index]); break;
                default: node[index] = Deep(node[index]); break;
            }
        }
        return document.dump();
    }

    // Either a value buried in arrays, or a long chain of children.
    Json Deep(const Json& value) {
        if (Below(2) == 0) {
            Json out = value;
            // 100 to 399 arrays, a range on both sides of the readers' limit of 256 levels.
            for (std::size_t i = 0, n = 100 + Below(300); i < n; ++i) out = Json::array({std::move(out)});
            return out;
        }
        Json chain = Json::parse(R"({"id": 900, "name": "Deep"})");
        // 50 to 129 links. Each adds an object and its children array, so the chain alone is 101
        // to 259 levels deep.
        for (std::size_t i = 0, n = 50 + Below(80); i < n; ++i) {
            Json parent = Json::object();
            // Ids from 1000 up, and 900 at the bottom, do not occur in the seeds, so a chain is
            // not rejected just for a duplicate id.
            parent["id"] = 1000 + static_cast<int>(i);
            parent["name"] = "Link";
            parent["children"] = Json::array({std::move(chain)});
            chain = std::move(parent);
        }
        return chain;
    }

    std::uint64_t state_;
};

// Mixes several forms of object reference: an id, a name path such as Stage/Left, and the id path
// [10, 2], which means object 2, Head, inside the prefab placed as object 10.
constexpr const char* kScene = R"({"format": 1, "objects": [
  {"id": 1, "name": "Stage", "tag": "Finish", "layer": 3, "position": [0, 1, 0], "rotation": [0, 90, 0],
   "components": [
     {"type": "Cup", "WinDelay": 2.5, "flavor": "HitС", "tint": "#ff8000", "mask": [1, 2], "levels": [1, 2, 3],
      "items": [{"count": 2, "target": {"object": 2}}], "target": {"object": "Stage/Left"},
      "partner": {"object": 10, "component": "Cup"}, "pingable": {"object": 2, "component": "Counter"},
      "tray": "Trays/Wide", "spawn": "prefabs/Zombie",
      "onFull": [{"target": {"object": [10, 2]}, "component": "Cup", "method": "Fill", "argument": "int", "value": 1},
                 {"target": {"object": 1}, "component": "Cup", "method": "Touch", "argument": "object",
                  "value": {"object": 2}}]}],
   "children": [
     {"id": 2, "name": "Left", "active": false, "components": [{"type": "Counter", "count": 3}]},
     {"id": 3, "name": "Right", "scale": [2, 2, 2], "components": [{"type": "GlassCup", "enabled": false}]}]},
  {"id": 10, "prefab": "prefabs/Zombie", "name": "Walker", "position": [3, 0, 0],
   "components": [{"type": "Counter"}], "children": [{"id": 11, "name": "Hat"}],
   "overrides": [{"object": "Head", "active": false}, {"object": 2, "component": "Cup", "capacity": 9}]}
]})";

// The Hat instance nests one prefab in another; its override names no object and so applies to
// Hat's root.
constexpr const char* kPrefab = R"({"format": 1, "prefab":
  {"id": 1, "name": "Zombie", "components": [{"type": "Cup", "target": {"object": 2}, "spawn": "prefabs/Hat"}],
   "children": [{"id": 2, "name": "Head", "components": [{"type": "Cup", "label": "head"}]},
                {"id": 3, "prefab": "prefabs/Hat", "overrides": [{"component": "Counter", "count": 2}]}]}})";

constexpr const char* kAsset = R"({"format": 1, "type": "Tray", "speed": 3, "names": ["a", "b"], "notes": "Trays/notes"})";

class LoaderFuzz : public DataTest {
protected:
    // The seeds refer to these files, so an unchanged seed loads only if they exist.
    LoaderFuzz() {
        assets.Write("prefabs/Zombie.json", kPrefab);
        assets.Write("prefabs/Hat.json", PrefabText(R"({"id": 1, "name": "Hat", "components": [{"type": "Counter"}]})"));
        assets.Write("Trays/Wide.json", kAsset);
        assets.Write("Trays/notes.txt", "notes");
    }

    // Loads text as `kind`; returns whether it loaded, failing the test on anything but clean
    // load errors.
    bool Load(const std::string& text, DataFileKind kind) {
        try {
            if (kind == DataFileKind::Scene) {
                Read(text);
            } else {
                // Prefabs and assets share this reader, which is not told the kind and has to find
                // it from the text.
                ReadResourceText(resources, "assets/test.json", text);
            }
            return true;
        } catch (const DataFileError& error) {
            for (const DataIssue& issue : error.Issues()) {
                // An empty path stands for the file as a whole, a slash starts a path into the
                // JSON, and "line " starts the position of a syntax error.
                const bool placed = issue.path.empty() || issue.path.front() == '/' || issue.path.starts_with("line ");
                if (!issue.file.starts_with("assets/") || !placed || issue.message.empty())
                    ADD_FAILURE() << "unclear error " << issue.Text() << "\nfor input\n" << text;
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << "escaped: " << error.what() << "\nfor input\n" << text;
        }
        return false;
    }
};

// The unchanged seeds must load first; otherwise a broken seed would make many inputs fail and
// hide what the mutations do.
TEST_F(LoaderFuzz, BrokenFilesGiveCleanErrors) {
    ASSERT_TRUE(Load(kScene, DataFileKind::Scene));
    ASSERT_TRUE(Load(kPrefab, DataFileKind::Prefab));
    ASSERT_TRUE(Load(kAsset, DataFileKind::Asset));
    console::LogCapture quiet;  // resources that fail to load log themselves

    const std::vector<std::pair<const char*, DataFileKind>> seeds = {
        {kScene, DataFileKind::Scene}, {kPrefab, DataFileKind::Prefab}, {kAsset, DataFileKind::Asset}};
    Mutator mutator(20251223);
    int loaded = 0;
    int failed = 0;
    // 2000 rounds over three seeds make 6000 inputs. The mutator carries its state from one to the
    // next, so adding a seed or a draw changes the later inputs.
    for (int round = 0; round < 2000; ++round) {
        for (const auto& [seed, kind] : seeds) {
            const std::string input = mutator.Mutate(seed);
            (Load(input, kind) ? loaded : failed) += 1;
            if (HasFailure()) return;
        }
    }
    // A run where nothing fails, or nothing loads, has stopped testing the readers.
    EXPECT_GT(loaded, 100);
    EXPECT_GT(failed, 1000);
}

} // namespace
} // namespace platform::testing
