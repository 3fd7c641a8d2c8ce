// Data files: reading a 500-object level, and placing copies of a 20-object prefab that was
// read from its file. Goals: a 500-object scene file in 5 ms or less; a 20-object copy in
// 20 µs or less.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/data/data_files.h"
#include "platform/data/object_writer.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace {

using namespace platform;

// Builds object trees in memory, writes them as level or prefab files into a temporary folder,
// then times reading them back, loading them into a world and copying them. RegisterPart runs
// first in each benchmark, so that Part and its fields are known to the type registry before a
// document is written or read. Building the trees and writing the files happen ahead of the timed
// loops. The Folder is declared before the Resources that read from it, so the files outlive their
// reader.
enum class Kind { Wood, Glass, Metal };

// Fields of the kinds levels use most: numbers, vectors, an enum, a list and a reference.
class Part : public Component {
public:
    // These starting values are replaced by MakeTree for mass, kind, steps and target; hits and
    // offset keep theirs in the written files.
    float mass = 1.0f;
    int hits = 3;
    Kind kind = Kind::Wood;
    Vector3 offset;
    std::vector<int> steps;
    Handle<SceneObject> target;
};

void RegisterPart() {
    // The benchmark library calls a benchmark function several times while it looks for an
    // iteration count, and three benchmarks share this function. The static initializer makes the
    // registration happen once per process.
    static bool done = [] {
        auto& types = TypeRegistry::Global();
        types.AddEnum<Kind>("Kind", {{Kind::Wood, "Wood"}, {Kind::Glass, "Glass"}, {Kind::Metal, "Metal"}});
        types.AddComponentType<Part>("Part")
            .Field("mass", &Part::mass)
            .Field("hits", &Part::hits)
            .Field("kind", &Part::kind)
            .Field("offset", &Part::offset)
            .Field("steps", &Part::steps)
            .Field("target", &Part::target);
        return true;
    }();
    (void)done;
}

// A tree of `count` objects: a root, then children of the previous level, `fanOut` each.
std::unique_ptr<SceneObject> MakeTree(const std::string& name, int count, int fanOut) {
    auto root = SceneObject::CreateDetached(name);
    // Objects in breadth-first order, also the queue of parents. It holds pointers, so growing it
    // during the loop leaves the children's addresses intact.
    std::vector<SceneObject*> level{root.get()};
    int made = 1;
    // `made` counts the root too. With count 50 and fanOut 4, parents 0 to 11 get four children
    // and parent 12 gets one, 49 in all. A fanOut of 0 with a count above 1 would never add a
    // child and run past the end of `level`.
    for (std::size_t parent = 0; made < count; ++parent) {
        for (int i = 0; i < fanOut && made < count; ++i, ++made) {
            SceneObject& child = level[parent]->CreateChild(name + "_" + std::to_string(made));
            child.GetTransform().SetLocalPosition({static_cast<float>(i), 0.5f, 0});
            Part& part = child.Add<Part>();
            // Masses cycle from 0.5 to 6.5, and the remainder by 3 stays within the three values
            // of Kind, so neighbouring objects differ in the file.
            part.mass = 0.5f + static_cast<float>(made % 7);
            part.kind = static_cast<Kind>(made % 3);
            part.steps = {made, made + 1};
            // The reference points at another object of the same tree, so reading has links
            // between objects to restore. The root has no Part, only its descendants do.
            part.target = level[parent];
            level.push_back(&child);
        }
    }
    return root;
}

class Folder {
public:
    Folder() {
        // The random number keeps runs that overlap in time out of each other's folders.
        base_ = std::filesystem::temp_directory_path() / ("corvane-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(base_ / "assets");
    }
    ~Folder() {
        // With an error code, remove_all reports a failed deletion there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    std::filesystem::path Root() const { return base_ / "assets"; }
    void Write(const std::string& file, const std::string& text) const {
        // An ofstream doesn't create missing folders. The stream below is a temporary, so the file
        // is flushed and closed by the end of its statement, before a benchmark reads it.
        std::filesystem::create_directories((Root() / file).parent_path());
        std::ofstream(Root() / file) << text;
    }

private:
    std::filesystem::path base_;
};

void BM_ReadSceneFile500(benchmark::State& state) {
    RegisterPart();
    Folder folder;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<const SceneObject*> pointers;
    // Ten trees of 50 give the 500 objects. `pointers` only borrows them; `roots` must stay alive
    // until the document is written.
    for (int i = 0; i < 10; ++i) {
        roots.push_back(MakeTree("Block" + std::to_string(i), 50, 4));
        pointers.push_back(roots.back().get());
    }
    const std::string text = DataFileText(WriteSceneDocument(pointers));
    folder.Write("levels/Bench.json", text);
    Resources resources(folder.Root());
    for (auto _ : state) {
        auto read = ReadSceneFile(resources, "levels/Bench.json");
        benchmark::DoNotOptimize(read.data());
        // Destroying the 500 objects just read is kept out of the figure, which covers reading
        // alone.
        state.PauseTiming();
        read.clear();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadSceneFile500)->Unit(benchmark::kMillisecond);

// The same level loaded into a running world and unloaded again: creation and destroy hooks
// and the scene bookkeeping on top of reading.
void BM_LoadAndUnloadScene500(benchmark::State& state) {
    RegisterPart();
    Folder folder;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<const SceneObject*> pointers;
    for (int i = 0; i < 10; ++i) {
        roots.push_back(MakeTree("Block" + std::to_string(i), 50, 4));
        pointers.push_back(roots.back().get());
    }
    folder.Write("levels/Bench.json", DataFileText(WriteSceneDocument(pointers)));
    Resources resources(folder.Root());
    World world;
    // The callback holds `resources` by reference and runs on every LoadNow. Resources is declared
    // before the world, so it is destroyed after it.
    world.Scenes().Catalog().Add({"Bench", 1, [&](Scene& scene) { BuildSceneFromFile(scene, resources, "levels/Bench.json"); }});
    for (auto _ : state) {
        Scene& scene = world.Scenes().LoadNow("Bench");
        world.Scenes().UnloadNow(scene);
    }
}
BENCHMARK(BM_LoadAndUnloadScene500)->Unit(benchmark::kMillisecond);

void BM_InstantiatePrefabFromFile20(benchmark::State& state) {
    RegisterPart();
    Folder folder;
    // The temporary tree lives until the end of this statement, long enough for its document to be
    // written.
    folder.Write("prefabs/Tower.json", DataFileText(WritePrefabDocument(*MakeTree("Tower", 20, 3))));
    Resources resources(folder.Root());
    std::shared_ptr<Prefab> prefab = resources.Load<Prefab>("prefabs/Tower");
    if (!prefab) {
        state.SkipWithError("the prefab did not load");
        return;
    }
    World world;
    world.Scenes().CreateScene("Main");
    std::vector<SceneObject*> copies;
    copies.reserve(1000);
    for (auto _ : state) {
        copies.push_back(&world.Instantiate(prefab->Root()));
        // Copies are destroyed in batches of 1000, that is 20,000 objects, with the clock stopped.
        // This bounds memory, and the reserved capacity is never exceeded, so no timed push_back
        // reallocates.
        if (copies.size() == 1000) {
            state.PauseTiming();
            for (SceneObject* copy : copies) copy->DestroyImmediate();
            copies.clear();
            state.ResumeTiming();
        }
    }
    // The last, partly filled batch is still pending when the loop ends.
    for (SceneObject* copy : copies) copy->DestroyImmediate();
}
BENCHMARK(BM_InstantiatePrefabFromFile20)->Unit(benchmark::kMicrosecond);

} // namespace
