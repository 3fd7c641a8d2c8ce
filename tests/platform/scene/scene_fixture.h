#pragma once
// Small components that write what happens to them into one shared event list, and a fixture
// with a fresh headless world and one running scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/capture.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace platform::testing {

// Every event as "label.hook", in the order they happened.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Events whose hook is one of those given, e.g. Only({"created", "first"}).
inline std::vector<std::string> Only(std::initializer_list<std::string_view> hooks) {
    std::vector<std::string> out;
    for (const auto& event : Events()) {
        const std::string_view hook = std::string_view(event).substr(event.find('.') + 1);
        if (std::find(hooks.begin(), hooks.end(), hook) != hooks.end()) out.push_back(event);
    }
    return out;
}

class Recorder : public Component {
public:
    explicit Recorder(std::string label_ = "?") : label(std::move(label_)) {}
    std::string label;
    // Runs inside a hook when set, after the hook is recorded: {"created", action}.
    std::function<void(Recorder&)> on_created;
    std::function<void(Recorder&)> on_enabled;
    std::function<void(Recorder&)> on_first_frame;
    std::function<void(Recorder&)> on_frame;
    std::function<void(Recorder&)> on_destroyed;

    void Ping() { Record("ping"); }
    void PingInt(int value) { Record("ping(" + std::to_string(value) + ")"); }

protected:
    void OnCreated() override { Run("created", on_created); }
    void OnEnabled() override { Run("enabled", on_enabled); }
    void OnFirstFrame() override { Run("first", on_first_frame); }
    void OnPhysicsStep() override { Record("step"); }
    void OnFrame() override { Run("frame", on_frame); }
    void OnLateFrame() override { Record("late"); }
    void OnDisabled() override { Record("disabled"); }
    void OnDestroyed() override { Run("destroyed", on_destroyed); }

private:
    void Record(const std::string& hook) { Events().push_back(label + "." + hook); }
    void Run(const std::string& hook, const std::function<void(Recorder&)>& action) {
        Record(hook);
        if (action) action(*this);
    }
};

// A second type for is-a queries; it inherits every hook from Recorder.
class SpecialRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

// An interface some components implement.
class Pingable {
public:
    virtual ~Pingable() = default;
    virtual int Pings() const = 0;
};

class PingCounter : public Component, public Pingable {
public:
    int count = 0;
    int Pings() const override { return count; }
};

inline void RegisterTestTypes() {
    static bool done = [] {
        auto& types = TypeRegistry::Global();
        types.AddComponentType<Recorder>("Recorder")
            .Field("label", &Recorder::label)
            .Method("Ping", &Recorder::Ping)
            .Method("Ping", &Recorder::PingInt);
        types.AddComponentType<SpecialRecorder, Recorder>("SpecialRecorder");
        types.AddComponentType<PingCounter>("PingCounter").Field("count", &PingCounter::count);
        return true;
    }();
    (void)done;
}

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        RegisterTestTypes();
        Events().clear();
    }

    // An object in the running scene with a Recorder labelled as the object.
    Recorder& Recorded(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = parent ? parent->CreateChild(name) : scene.CreateObject(name);
        return object.Add<Recorder>(name);
    }

    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
};

} // namespace platform::testing
