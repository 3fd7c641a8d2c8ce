#pragma once
// Test types with one field of every kind, a temporary assets folder, and a fixture with a
// headless world and a resource store over that folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/data/asset_ref.h"
#include "platform/data/callback_list.h"
#include "platform/data/data_file_error.h"
#include "platform/data/data_files.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/data/text_asset.h"
#include "platform/log/capture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"
#include "support/temp_assets.h"

namespace platform::testing {

enum class Flavor { Plain, Spicy, HitC };

class Pingable {
public:
    virtual ~Pingable() = default;
    virtual int Pings() const = 0;
};

struct Item {
    int count = 1;
    std::string label;
    Handle<SceneObject> target;
};

class Tray : public Asset {
public:
    float speed = 1.0f;
    std::vector<std::string> names;
    AssetRef<TextAsset> notes;
};

// Every call a component receives, as "object.method(argument)".
inline std::vector<std::string>& Calls() {
    // One list for the whole program, shared by the files that include this header. It outlives a
    // test, so DataTest clears it each time.
    static std::vector<std::string> calls;
    return calls;
}

class Cup : public Component {
public:
    float winDelay = 1.0f;
    int capacity = 3;
    bool sealed = false;
    std::string label = "cup";
    Flavor flavor = Flavor::Plain;
    Vector3 offset;
    Quaternion tilt;
    Color tint{1, 1, 1, 1};
    LayerMask mask;
    std::vector<int> levels;
    std::vector<Item> items;
    Handle<SceneObject> target;
    Handle<Cup> partner;
    Handle<Pingable> pingable;
    Handle<Transform> anchor;
    AssetRef<Tray> tray;
    AssetRef<Prefab> spawn;
    CallbackList onFull;

    void Fill() { Calls().push_back(Object().Name() + ".Fill()"); }
    // Registered under the name Fill as well, so it logs as Fill; the argument in the brackets
    // tells the two overloads apart.
    void FillBy(int amount) { Calls().push_back(Object().Name() + ".Fill(" + std::to_string(amount) + ")"); }
    // std::to_string writes six decimals, so an amount of 2.5 is logged as Pour(2.500000).
    void Pour(float amount) { Calls().push_back(Object().Name() + ".Pour(" + std::to_string(amount) + ")"); }
    void Label(std::string text) { Calls().push_back(Object().Name() + ".Label(" + text + ")"); }
    void Seal(bool on) { Calls().push_back(Object().Name() + ".Seal(" + (on ? "true" : "false") + ")"); }
    void Touch(SceneObject* other) {
        Calls().push_back(Object().Name() + ".Touch(" + (other ? other->Name() : "null") + ")");
    }
    void Break() { throw std::runtime_error("cup broke"); }
};

class GlassCup : public Cup {
public:
    float thickness = 0.1f;
};

class Counter : public Component, public Pingable {
public:
    int count = 0;
    int Pings() const override { return count; }
};

// Writes its hooks into Hooks() as "label.hook".
inline std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

class HookLog : public Component {
public:
    std::string label;

protected:
    void OnCreated() override { Hooks().push_back(label + ".created"); }
    void OnFirstFrame() override { Hooks().push_back(label + ".first"); }
    void OnDestroyed() override { Hooks().push_back(label + ".destroyed"); }
};

// Once per process. Defined in data_fixture.cpp: the registration's templates are the heaviest
// code of these tests, and in the header every test file compiled them again.
void RegisterDataTestTypes();

using test_support::TempAssets;

// "{"format": 1, "objects": [...]}" around the given objects.
inline std::string SceneText(const std::string& objects) { return R"({"format": 1, "objects": [)" + objects + "]}"; }
// A prefab has a single root, so this takes one object, where SceneText takes a comma-separated
// list without its brackets.
inline std::string PrefabText(const std::string& root) { return R"({"format": 1, "prefab": )" + root + "}"; }

class DataTest : public ::testing::Test {
protected:
    DataTest() {
        RegisterDataTestTypes();
        Calls().clear();
        Hooks().clear();
    }

    // The roots of a scene text, shown as "assets/test.json".
    std::vector<std::unique_ptr<SceneObject>> Read(const std::string& text) {
        return ReadSceneText(resources, "assets/test.json", text);
    }

    // The issues of a scene text that must fail to load.
    std::vector<DataIssue> Failures(const std::string& text) {
        try {
            Read(text);
        } catch (const DataFileError& error) {
            return error.Issues();
        }
        // A text that loads marks the test as failed but does not stop it, and an empty list goes
        // back to the caller, which has to check before indexing.
        ADD_FAILURE() << "loaded without errors: " << text;
        return {};
    }

    // The order matters: resources is built from assets.Root(), and destruction runs in reverse,
    // so the world goes first, then the store, then the folder.
    TempAssets assets;
    Resources resources{assets.Root()};
    World world;
};

} // namespace platform::testing
