#pragma once
// A headless world whose frames are driven by hand: set the frame time, run the engine's pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/kiv_engine.h"
#include "framework/tasks/kiv_delayed.h"
#include "framework/tasks/kiv_task_manager_scenario.h"
#include "platform/scene/world.h"

namespace Kivhold::testing {

class FrameTest : public ::testing::Test {
protected:
    ~FrameTest() override {
        Core::KivDelayed::Scenario().Clear();
        Tasks::KivTaskManager::Scenario().KillAll();
    }

    void Frame(float aDelta = 0.125f) {
        world.GetTime().BeginFrame(aDelta);
        ++frame;
        Core::KivEngine::Execute();
    }
    void Frames(int aCount, float aDelta = 0.125f) {
        for (int i = 0; i < aCount; ++i) Frame(aDelta);
    }
    // Records "name@frame".
    void Mark(const std::string& aName) { log.push_back(aName + "@" + std::to_string(frame)); }

    platform::World world;
    int frame = 0;
    std::vector<std::string> log;
};

} // namespace Kivhold::testing
