// The state machine agent over presets read from files: set-up, switches along transitions and
// forced ones, state and transition bookkeeping, and presets that are refused where they are read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/fsm/kiv_fsm_agent.h"
#include "platform/data/resources.h"
#include "platform/log/capture.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"
#include "support/temp_assets.h"

namespace {

using Kivhold::Fsm::KivFsmAgent;
using Kivhold::Fsm::KivFsmPreset;
using Kivhold::Fsm::KivFsmState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One list for all the recording states, in the order of the calls. The agent makes the states
// from templates, so a test has no chance to hand each of them a list of its own.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Writes each call as the name of the state's object and the hook, such as "Idle.enter", so one
// list shows both which state was called and in what order. Create also adds the object of the
// agent: "Idle.create:Walker".
class RecordingState : public KivFsmState {
public:
    void Create(platform::SceneObject& aAgentObject) override { Calls().push_back(Object().Name() + ".create:" + aAgentObject.Name()); }
    void Enter() override { Calls().push_back(Object().Name() + ".enter"); }
    void Execute() override { Calls().push_back(Object().Name() + ".execute"); }
    void Exit() override { Calls().push_back(Object().Name() + ".exit"); }
};

// How the log facade writes the agent's messages.
const std::string kTag = "[KivFsmAgent] \u25BA ";

// Stands on the root of a template that has no state, for the preset that must be refused.
class NotAState : public platform::Component {};

class FsmAgentTest : public testing::Test {
protected:
    FsmAgentTest() {
        static const bool registered = [] {
            // Goes first, since the registration below names KivFsmState as the base type.
            Kivhold::Fsm::RegisterFsmTypes();
            platform::TypeRegistry::Global().AddComponentType<RecordingState, KivFsmState>("FsmTestState");
            platform::TypeRegistry::Global().AddComponentType<NotAState>("FsmTestNotAState");
            return true;
        }();
        (void)registered;
        // The list is static and may still hold the calls of an earlier test.
        Calls().clear();
        // A static flag that outlives the fixture, so the destructor sets it back to false. The
        // messages expected below are plain text.
        A::stripHtmlTags = true;
        // The two templates differ in their one component: State can be used for a state, while
        // Plain gets a preset refused.
        assets.Write("fsm/State.json", R"({"format": 1, "prefab": {"id": 1, "name": "State", "components": [{"type": "FsmTestState"}]}})");
        assets.Write("fsm/Plain.json", R"({"format": 1, "prefab": {"id": 1, "name": "Plain", "components": [{"type": "FsmTestNotAState"}]}})");
    }
    ~FsmAgentTest() override { A::stripHtmlTags = false; }

    // A preset of the named states (a leading '*' marks a default) and transitions.
    std::shared_ptr<KivFsmPreset> Preset(const std::vector<std::string>& aStates, const std::vector<std::pair<int, int>>& aTransitions) {
        std::string states, transitions;
        // Each entry but the first is preceded by a comma. "*Idle" becomes an entry with the name
        // Idle and isDefault true; without the star the isDefault key is left out altogether.
        for (const std::string& s : aStates) {
            const bool isDefault = !s.empty() && s[0] == '*';
            states += std::string(states.empty() ? "" : ", ") + R"({"name": ")" + (isDefault ? s.substr(1) : s) +
                      R"(", "template": "fsm/State", "position": [10, 20])" + (isDefault ? R"(, "isDefault": true})" : "}");
        }
        // The numbers are positions in aStates: with "Patrol", "*Idle", "Flee" the pair {1, 0}
        // leads from Idle to Patrol.
        for (auto [from, to] : aTransitions)
            transitions += std::string(transitions.empty() ? "" : ", ") + R"({"fromStateIndex": )" + std::to_string(from) +
                           R"(, "toStateIndex": )" + std::to_string(to) + "}";
        // The counter gives every preset of a test a path of its own, from fsm/preset1 on.
        const std::string path = "fsm/preset" + std::to_string(++presets);
        assets.Write(path + ".json", R"({"format": 1, "type": "KivFsmPreset", "states": [)" + states + R"(], "transitions": [)" +
                                         transitions + "]}");
        auto preset = resources.Load<KivFsmPreset>(path);
        EXPECT_NE(preset, nullptr) << path;
        return preset;
    }

    // An agent made from the preset, with its set-up run.
    KivFsmAgent& Agent(std::shared_ptr<KivFsmPreset> aPreset, bool aDebugLog = true) {
        platform::SceneObject& object = world.CreateObject("Walker");
        // The object is off while the agent is added and given its preset and flag. Set-up comes
        // with the switch back on and so finds both in place.
        object.SetActive(false);
        KivFsmAgent& agent = object.Add<KivFsmAgent>();
        // A null preset leaves the field as it was made, which is the case of an agent without
        // one.
        if (aPreset) agent.finiteStateMachinePreset = {aPreset, "fsm/preset"};
        agent.debugLog = aDebugLog;
        object.SetActive(true);
        return agent;
    }

    // Reads the own flag of each state object, in the order of the state indices, so that a test
    // can check which one is on.
    static std::vector<bool> Active(const KivFsmAgent& aAgent) {
        std::vector<bool> active;
        for (int i = 0; i < aAgent.StateCount(); ++i) active.push_back(aAgent.State(i)->Object().ActiveSelf());
        return active;
    }

    std::vector<std::string> Warnings() const { return log.Messages(platform::LogKind::Warning); }

    // Declared ahead of the world, so it is already capturing when the first agent is made, and is
    // destroyed after the world.
    platform::console::LogCapture log;
    // Must stay above resources, whose initialiser asks it for the root.
    test_support::TempAssets assets;
    platform::Resources resources{assets.Root()};
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
    int presets = 0;
};

// The default state stands in the middle of the list on purpose of the check on Calls: Idle is
// entered right after its own Create, before Flee is created.
TEST_F(FsmAgentTest, BuildsTheStatesAndEntersTheDefaultOne) {
    KivFsmAgent& agent = Agent(Preset({"Patrol", "*Idle", "Flee"}, {{1, 0}, {0, 2}}));
    ASSERT_EQ(agent.StateCount(), 3);
    EXPECT_EQ(agent.State(0)->Object().Name(), "Patrol");
    // The state objects are children of the agent's object.
    EXPECT_EQ(agent.State(2)->Object().GetTransform().Parent(), &agent.Object().GetTransform());
    EXPECT_EQ(agent.DefaultStateIndex(), 1);
    EXPECT_EQ(agent.CurrentStateIndex(), 1);
    EXPECT_EQ(agent.CurrentState(), agent.State(1));
    EXPECT_THAT(Active(agent), ElementsAre(false, true, false));
    EXPECT_THAT(Calls(), ElementsAre("Patrol.create:Walker", "Idle.create:Walker", "Idle.enter", "Flee.create:Walker"));
    EXPECT_THAT(agent.Transitions(), ElementsAre(KivFsmAgent::Pair{1, 0}, KivFsmAgent::Pair{0, 2}));

    Calls().clear();
    world.RunFrame();
    world.RunFrame();
    EXPECT_THAT(Calls(), ElementsAre("Idle.execute", "Idle.execute")) << "only the current state runs";
}

TEST_F(FsmAgentTest, SwitchesOnlyAlongTransitionsUnlessForced) {
    KivFsmAgent& agent = Agent(Preset({"*Idle", "Patrol", "Flee"}, {{0, 1}, {1, 2}}));
    Calls().clear();

    // The transitions lead 0 to 1 and 1 to 2, so Flee is within reach only by way of Patrol. The
    // refused switch leaves the current state untouched: nobody is left and nobody is entered.
    EXPECT_FALSE(agent.PerformState(2)) << "no transition Idle -> Flee";
    EXPECT_EQ(agent.CurrentStateIndex(), 0);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(Warnings(), ElementsAre(kTag + "Can't find transition from `Idle` to `Flee` state!"));

    EXPECT_TRUE(agent.PerformState(1));
    EXPECT_TRUE(agent.PerformState(2));
    // The old state is left before the new one is entered, at both switches.
    EXPECT_THAT(Calls(), ElementsAre("Idle.exit", "Patrol.enter", "Patrol.exit", "Flee.enter"));
    EXPECT_THAT(Active(agent), ElementsAre(false, false, true));

    Calls().clear();
    // No transition leads to Idle, so only the second argument makes this switch possible. It runs
    // the same Exit and Enter as an ordinary one.
    EXPECT_TRUE(agent.PerformState(0, true)) << "forced, without a transition";
    EXPECT_EQ(agent.CurrentState(), agent.State(0));
    EXPECT_THAT(Calls(), ElementsAre("Flee.exit", "Idle.enter"));
    EXPECT_THAT(Active(agent), ElementsAre(true, false, false));
}

TEST_F(FsmAgentTest, RefusedOperationsAreQuietWithoutDebugLog) {
    KivFsmAgent& agent = Agent(Preset({"*Idle", "Flee"}, {}), false);
    // With debugLog on, the refused switch, the repeated transition and the state added again
    // would each give a warning. The first AddTransition is valid and only prepares the repeat.
    EXPECT_FALSE(agent.PerformState(1));
    agent.AddTransition(0, 1);
    agent.AddTransition(0, 1);
    agent.AddState(*agent.State(0), false);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(FsmAgentTest, APresetWithoutADefaultStateHasNoCurrentState) {
    KivFsmAgent& agent = Agent(Preset({"Idle", "Flee"}, {{0, 1}}));
    // -1 stands for no state, in the default index as in the current one.
    EXPECT_EQ(agent.DefaultStateIndex(), -1);
    EXPECT_EQ(agent.CurrentStateIndex(), -1);
    EXPECT_EQ(agent.CurrentState(), nullptr);
    EXPECT_THAT(Active(agent), ElementsAre(false, false));
    Calls().clear();
    world.RunFrame();
    EXPECT_THAT(Calls(), IsEmpty()) << "nothing executes";

    EXPECT_FALSE(agent.PerformState(1)) << "no state to leave, so no transition applies";
    // A forced switch needs no state to start from: Enter runs with no Exit before it. From then
    // on the agent has a current state, and the transition 0 to 1 of the preset applies as usual.
    EXPECT_TRUE(agent.PerformState(0, true));
    EXPECT_THAT(Calls(), ElementsAre("Idle.enter"));
    EXPECT_TRUE(agent.PerformState(1));
}

TEST_F(FsmAgentTest, WithSeveralDefaultsTheLastIsCurrentAndTheFirstIsTheDefault) {
    KivFsmAgent& agent = Agent(Preset({"Idle", "*Patrol", "*Flee"}, {}));
    // Patrol at 1 and Flee at 2 are both marked. The default index keeps the first of them and the
    // current index ends on the last.
    EXPECT_EQ(agent.DefaultStateIndex(), 1);
    EXPECT_EQ(agent.CurrentStateIndex(), 2);
    EXPECT_THAT(Active(agent), ElementsAre(false, false, true)) << "one state object is active at a time";
}

TEST_F(FsmAgentTest, ASwitchToAStateOutsideTheListIsRefused) {
    KivFsmAgent& agent = Agent(Preset({"*Idle"}, {}));
    // Forcing passes over the search for a transition but not the check of the index: with one
    // state, only 0 is accepted. The refusal is logged as an error and not as a warning.
    EXPECT_FALSE(agent.PerformState(3, true));
    EXPECT_FALSE(agent.PerformState(-1, true));
    EXPECT_EQ(agent.CurrentStateIndex(), 0);
    EXPECT_THAT(log.Messages(platform::LogKind::Error),
                ElementsAre(kTag + "Can't perform state 3 of `Walker`: it has 1 states.",
                            kTag + "Can't perform state -1 of `Walker`: it has 1 states."));
}

TEST_F(FsmAgentTest, TheSameTransitionTwiceKeepsTwoPairsAndRemovingTakesOne) {
    KivFsmAgent& agent = Agent(Preset({"*Idle", "Flee"}, {{0, 1}}));
    // The preset already has this pair. Adding it again warns, yet still stores it, so the list
    // holds 2.
    agent.AddTransition(0, 1);
    EXPECT_THAT(Warnings(), ElementsAre(kTag + "Transition from `Idle` to `Flee already exists!"));
    EXPECT_EQ(agent.Transitions().size(), 2u);
    agent.RemoveTransition(0, 1);
    // One copy is left after the first removal, and it still allows the switch; only the second
    // removal closes the way.
    EXPECT_TRUE(agent.ContainsTransition(0, 1));
    agent.RemoveTransition(0, 1);
    EXPECT_FALSE(agent.ContainsTransition(0, 1));
    EXPECT_FALSE(agent.PerformState(1));
}

TEST_F(FsmAgentTest, AStateIsAddedOnce) {
    KivFsmAgent& agent = Agent(Preset({"*Idle", "Flee"}, {}));
    // The state is already in the list, so the call is refused as a whole: the count stays at 2,
    // and true as the second argument does not make Flee current.
    agent.AddState(*agent.State(1), true);
    EXPECT_EQ(agent.StateCount(), 2);
    EXPECT_EQ(agent.CurrentStateIndex(), 0);
    EXPECT_THAT(Warnings(), ElementsAre(kTag + "Can't to add state `Flee` because it is already exists!"));
    EXPECT_TRUE(agent.Contains(*agent.State(1)));
}

TEST_F(FsmAgentTest, RemovingAMiddleStateDropsItsTransitionsAndKeepsTheOthersIndices) {
    KivFsmAgent& agent = Agent(Preset({"A", "B", "*C", "D"}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 3}}));
    KivFsmState* b = agent.State(1);
    KivFsmState* d = agent.State(3);
    // B has index 1, so the pairs {0, 1} and {1, 2} go with it and three of the five stay. The
    // states close up, C from 2 to 1 and D from 3 to 2, and the index of the current state moves
    // along with C.
    agent.RemoveState(*b);
    // Runs a frame before the world is searched, so that the destruction of B's object has taken
    // effect by then.
    world.RunFrame();
    EXPECT_EQ(agent.StateCount(), 3);
    EXPECT_EQ(agent.State(2), d);
    EXPECT_THAT(agent.Transitions(), ElementsAre(KivFsmAgent::Pair{2, 3}, KivFsmAgent::Pair{3, 0}, KivFsmAgent::Pair{0, 3}))
        << "not renumbered: 2 -> 3 now leads from D to nothing";
    EXPECT_EQ(agent.CurrentState()->Object().Name(), "C") << "the current state stays current";
    EXPECT_EQ(agent.CurrentStateIndex(), 1);
    EXPECT_EQ(world.FindObject("B"), nullptr) << "its object is destroyed";

    // No neighbour takes the place of a removed current state: the index becomes -1 and the next
    // frame executes nothing.
    agent.RemoveState(*agent.CurrentState());
    EXPECT_EQ(agent.CurrentStateIndex(), -1);
    Calls().clear();
    world.RunFrame();
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(FsmAgentTest, ClearDestroysEveryStateObject) {
    KivFsmAgent& agent = Agent(Preset({"*Idle", "Flee"}, {{0, 1}}));
    agent.Clear();
    // The children are counted after a frame, when the state objects waiting to be destroyed are
    // gone.
    world.RunFrame();
    EXPECT_EQ(agent.StateCount(), 0);
    EXPECT_EQ(agent.CurrentStateIndex(), -1);
    EXPECT_TRUE(agent.Transitions().empty());
    EXPECT_EQ(agent.Object().GetTransform().ChildCount(), 0u);
}

// This warning does not depend on debugLog, unlike those of the refused operations. The agent is
// left without a current state.
TEST_F(FsmAgentTest, AnAgentWithoutAPresetWarnsEvenWithoutDebugLog) {
    KivFsmAgent& agent = Agent(nullptr, false);
    EXPECT_THAT(Warnings(), ElementsAre(kTag + "KivFsmAgent `Walker` have no FSM preset."));
    EXPECT_EQ(agent.CurrentStateIndex(), -1);
}

TEST_F(FsmAgentTest, PresetsThatTheAgentCouldNotFollowAreDataFileErrors) {
    struct Case {
        const char* states;
        const char* transitions;
        const char* error;
    };
    // Each row breaks one rule: a transition index past the end, a negative one, a transition with
    // no states at all, a missing template, a template without a state on its root, and a number
    // where a boolean belongs. The last valid index is the count less one, so a single state gives
    // "from 0 to 0".
    const Case cases[] = {
        {R"({"name": "A", "template": "fsm/State"})", R"({"fromStateIndex": 0, "toStateIndex": 1})",
         "/transitions/0/toStateIndex: state 1 is not in the list: expected a state index from 0 to 0"},
        {R"({"name": "A", "template": "fsm/State"})", R"({"fromStateIndex": -1, "toStateIndex": 0})",
         "/transitions/0/fromStateIndex: state -1 is not in the list: expected a state index from 0 to 0"},
        {"", R"({"fromStateIndex": 0, "toStateIndex": 0})",
         "/transitions/0/fromStateIndex: state 0 is not in the list: there are no states"},
        {R"({"name": "A"})", "", "/states/0/template: missing: every state is made from its template"},
        {R"({"name": "A", "template": "fsm/Plain"})", "",
         "/states/0/template: \"fsm/Plain\" has no state component (KivFsmState) on its root"},
        {R"({"name": "A", "template": "fsm/State", "isDefault": 1})", "", "/states/0/isDefault: expected true or false"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Gives every row a file of its own: bad0, bad1 and so on.
        const std::string path = "fsm/bad" + std::to_string(n++);
        assets.Write(path + ".json", std::string(R"({"format": 1, "type": "KivFsmPreset", "states": [)") + c.states +
                                         R"(], "transitions": [)" + c.transitions + "]}");
        // Without this, an error left by an earlier row could satisfy the check below.
        log.Clear();
        EXPECT_EQ(resources.Load<KivFsmPreset>(path), nullptr) << path;
        // The message gives the file, then the place inside it, then the reason:
        // /transitions/0/toStateIndex is the target of the first transition. Other errors may
        // stand beside it in the log.
        EXPECT_THAT(log.Messages(platform::LogKind::Error), testing::Contains("assets/" + path + ".json: " + c.error)) << c.error;
    }
}

TEST_F(FsmAgentTest, PropertiesAreReadForTheStates) {
    // The preset names neither states nor transitions and still loads, so both lists may be left
    // out. The Trigger entry comes without a value.
    assets.Write("fsm/props.json", R"({"format": 1, "type": "KivFsmPreset", "properties": [
        {"name": "speed", "kind": "Float", "floatValue": 2.5}, {"name": "scared", "kind": "Trigger"}]})");
    auto preset = resources.Load<KivFsmPreset>("fsm/props");
    ASSERT_NE(preset, nullptr);
    ASSERT_EQ(preset->properties.size(), 2u);
    EXPECT_EQ(preset->properties[0].kind, Kivhold::Fsm::PropKind::Float);
    EXPECT_FLOAT_EQ(preset->properties[0].floatValue, 2.5f);
    EXPECT_EQ(preset->properties[1].kind, Kivhold::Fsm::PropKind::Trigger);
}

} // namespace
