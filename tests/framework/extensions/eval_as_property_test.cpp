/*
 * Checks how EvalAsProperty follows a dotted path to a typed value. The path starts at a component
 * and runs through fields, nested records and handles to other components; with a null start it
 * names a type and one of its static members instead. The result is an optional, empty when the
 * path cannot be followed or the value has another type, and the last argument decides whether an
 * error is logged. Paths use the names given at registration, so the fixture registers the types
 * before it makes its probes.
 */
#include "framework/extensions/string_extension.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/log/capture.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace {

using Kivhold::Extensions::StringExtension;

struct EvalSettings {
    int lives = 3;
    platform::Vector3 spawn{1.0f, 2.0f, 3.0f};
};

class EvalProbe : public platform::Component {
public:
    float speed = 2.5f;
    EvalSettings settings;
    // A path goes on through this handle into the fields of the component it refers to.
    platform::Handle<EvalProbe> target;
};

// Registered by address as the static member Count of EvalProbe, so it has to live as long as the
// registry entry does.
int evalProbeCount = 7;

void Register() {
    static const bool done = [] {
        auto& types = platform::TypeRegistry::Global();
        // The record is registered ahead of the component whose settings field has this type.
        types.AddRecordType<EvalSettings>("EvalSettings").Field("lives", &EvalSettings::lives).Field("spawn", &EvalSettings::spawn);
        types.AddComponentType<EvalProbe>("EvalProbe")
            .Field("speed", &EvalProbe::speed)
            .Field("settings", &EvalProbe::settings)
            .Field("target", &EvalProbe::target);
        StringExtension::AddStaticMember("EvalProbe", "Count", &evalProbeCount);
        return true;
    }();
    (void)done;
}

class EvalAsPropertyTest : public ::testing::Test {
protected:
    EvalAsPropertyTest() {
        // other differs from probe, 9 against 2.5 in speed and 5 against 3 in lives, so a value
        // read through target cannot be mistaken for the probe's own.
        other.speed = 9.0f;
        other.settings.lives = 5;
        probe.target = &other;
    }

    const bool registered = (Register(), true);  // before the components below are made
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Main");
    EvalProbe& probe = scene.CreateObject("Probe").Add<EvalProbe>();
    EvalProbe& other = scene.CreateObject("Other").Add<EvalProbe>();
    // Its target is left unset, which gives the null reference for the error cases.
    EvalProbe& lonely = scene.CreateObject("Lonely").Add<EvalProbe>();
};

TEST_F(EvalAsPropertyTest, FollowsFieldsRecordsAndReferences) {
    EXPECT_EQ(StringExtension::EvalAsProperty<float>("speed", &probe), 2.5f);
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("settings.lives", &probe), 3);
    EXPECT_EQ(StringExtension::EvalAsProperty<platform::Vector3>("settings.spawn", &probe), (platform::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(StringExtension::EvalAsProperty<float>("target.speed", &probe), 9.0f);
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("target.settings.lives", &probe), 5);
    auto target = StringExtension::EvalAsProperty<platform::Handle<EvalProbe>>("target", &probe);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->Get(), &other);
    EXPECT_EQ(StringExtension::EvalAsProperty<int>("EvalProbe.Count", nullptr), 7);
}

TEST_F(EvalAsPropertyTest, AnyErrorGivesNothingAndIsLoggedWhenAsked) {
    struct Case {
        const char* path;
        const EvalProbe* start;
        const char* reason;
    };
    // The rows fail at different steps: a missing field, a step into a plain number, a null
    // handle, an empty name, an unknown type. The path of the last row does resolve, but to a
    // record, so its reason is left empty and only the text around it is checked.
    const Case cases[] = {
        {"nothing", &probe, "EvalProbe has no field `nothing`"},
        {"speed.more", &probe, "`speed` has no member `more`"},
        {"settings.deaths", &probe, "`settings` has no member `deaths`"},
        {"target.speed", &lonely, "`target` is null"},
        {"settings..lives", &probe, "empty name in path `settings..lives`"},
        {"Nowhere.Thing", nullptr, "Type Nowhere could not be found in any of the domain assemblies"},
        {"EvalProbe.Missing", nullptr, "`EvalProbe` has no static member `Missing`"},
        {"Count", nullptr, "a static member needs a type name before it"},
        {"settings", &probe, ""},  // a record is not an int: the reading error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::console::LogCapture capture;
        // The same path is read without logging and then with it: the flag changes the log and not
        // the result.
        EXPECT_EQ(StringExtension::EvalAsProperty<int>(c.path, c.start, false), std::nullopt);
        EXPECT_TRUE(capture.Lines().empty());

        EXPECT_EQ(StringExtension::EvalAsProperty<int>(c.path, c.start, true), std::nullopt);
        const auto errors = capture.Messages(platform::LogKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("StringExtension"), std::string::npos) << errors[0];
        // The reason follows an opening bracket, and after the closing one the path stands on a
        // line of its own.
        EXPECT_NE(errors[0].find(std::string("EvalAsProperty error (") + c.reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::string(")\n  at ") + c.path), std::string::npos) << errors[0];
    }
}

TEST_F(EvalAsPropertyTest, AReferenceToADestroyedComponentReadsAsNull) {
    // No frame runs between Destroy and the read, so the handle has to count as null at once.
    other.Object().Destroy();
    EXPECT_EQ(StringExtension::EvalAsProperty<float>("target.speed", &probe, false), std::nullopt);
}

} // namespace
