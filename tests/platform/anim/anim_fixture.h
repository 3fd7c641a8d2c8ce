#pragma once
// A headless world with one object carrying an animator, clips built in code, and a component
// that counts the animation events it receives.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/anim/animation_types.h"
#include "platform/anim/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace platform::testing {

class EventCounter : public Component {
public:
    std::map<std::string, int> received;
    std::function<void()> onHit;
    void Hit() {
        ++received["Hit"];
        if (onHit) onHit();
    }
    void Over() { ++received["Over"]; }
};

inline void RegisterAnimTestTypes() {
    static const bool done = [] {
        RegisterAnimationTypes();
        TypeRegistry::Global()
            .AddComponentType<EventCounter>("EventCounter")
            .Method("Hit", &EventCounter::Hit)
            .Method("Over", &EventCounter::Over);
        return true;
    }();
    (void)done;
}

// position.x (or another property) going from 0 to `to` in `length` seconds along a line.
inline std::shared_ptr<AnimationClip> Ramp(float length, bool loop, std::string property = "position.x",
                                           float to = 1.0f, std::string path = "") {
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = loop;
    clip->tracks.push_back({std::move(path), std::move(property), Curve::Linear(0.0f, 0.0f, length, to)});
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    // A controller with these states (name, clip); the first is the default.
    AnimatorController& Controller(std::initializer_list<std::pair<std::string, std::shared_ptr<AnimationClip>>> states) {
        auto made = std::make_shared<AnimatorController>();
        for (const auto& [name, clip] : states) made->states.push_back({name, AssetRef<AnimationClip>(clip, "Anim/" + name), 1.0f});
        animator.controller = AssetRef<AnimatorController>(made, "Anim/Controller");
        return *made;
    }

    float X() const { return object.GetTransform().LocalPosition().x; }
    void RunFor(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Before the members below add components of these types.
    bool registered_ = (RegisterAnimTestTypes(), true);
    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
    SceneObject& object = scene.CreateObject("Animated");
    EventCounter& events = object.Add<EventCounter>();
    Animator& animator = object.Add<Animator>();
};

} // namespace platform::testing
