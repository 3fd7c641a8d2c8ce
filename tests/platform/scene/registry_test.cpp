// The type registry: authored fields to and from JSON, enums by name, methods by name.
#include <map>

#include "platform/scene/data_error.h"
#include "platform/scene/layer_mask.h"
#include "scene_fixture.h"

namespace platform::testing {
namespace {

// Registers sample enums, a record, components and an asset, then checks what can be done through
// their type information alone. RegisterCupTypes has to run before any lookup by name, so the
// fixture calls it in its first member. ReadFields turns JSON into fields and puts the JSON path
// in front of its errors, and WriteFields goes the other way. References cannot be written as
// plain values, so both hand them to the resolver in the context, here ByName. The last tests call
// methods by name and provoke registration errors.
enum class SoundId { None = 0, Hit = 3, HitCyrillic = 4, Pop = 5 };
enum class Language { English = 10, Hungarian = 18 };

// The comparison lets the round-trip test check whole items and lists of them at once.
struct Item {
    int count = 1;
    std::string name;
    SoundId sound = SoundId::None;
    Handle<SceneObject> where;
    bool operator==(const Item&) const = default;
};

// Has one field for each kind of value the registry can store. Several defaults are not zero, so a
// default that got lost would show.
class Cup : public Component {
public:
    // Registered as WinDelay: the name in JSON is the one given at registration, not the member's
    // own.
    float winDelay = 1.5f;
    int shots = 3;
    bool armed = true;
    std::string title = "cup";
    double precise = 0.25;
    SoundId sound = SoundId::Hit;
    Vector2 size{1, 2};
    Vector3 offset{0, 1, 0};
    Vector4 weights;
    Quaternion tilt;
    Color tint = Color::white;
    LayerMask mask = LayerMask::Of({0});
    Handle<SceneObject> target;
    Handle<Recorder> recorder;
    std::vector<int> steps;
    std::vector<Item> items;
    Item main;

    // Not registered, so it never appears in JSON. The methods below log into it, which shows
    // which overload was called and with what.
    std::vector<std::string> calls;
    void Fill() { calls.push_back("Fill()"); }
    void FillCount(int n) { calls.push_back("Fill(" + std::to_string(n) + ")"); }
    // std::to_string always writes six decimals, so 0.5 becomes 0.500000 and the first three
    // characters leave 0.5.
    void FillLevel(float f) { calls.push_back("Fill(" + std::to_string(f).substr(0, 3) + ")"); }
    void Label(const std::string& s) { calls.push_back("Label(" + s + ")"); }
    // Const so that registering a const method is covered too. The cast lets it log its call all
    // the same, and is valid because the cups themselves are not const.
    void Arm(bool on) const { const_cast<Cup*>(this)->calls.push_back(on ? "Arm(on)" : "Arm(off)"); }
    // Null is an expected argument: an object of the wrong type arrives as null.
    void Link(Recorder* r) { calls.push_back(r ? "Link(" + r->label + ")" : "Link(null)"); }
};

class GlassCup : public Cup {
public:
    int shards = 4;
};

class ShakePreset : public Asset {
public:
    float amplitude = 0.5f;
    std::vector<float> curve;
};

void RegisterCupTypes() {
    // Runs once per process, because a second registration of the same type or name throws.
    static bool done = [] {
        RegisterTestTypes();
        auto& types = TypeRegistry::Global();
        types.AddEnum<SoundId>("SoundId", {{SoundId::None, "None"},
                                           {SoundId::Hit, "Hit"},
                                           {SoundId::HitCyrillic, "Hit\u0421"},
                                           {SoundId::Pop, "Pop"}});
        // Hungarian is listed twice: both names can be read, and the first one is used for
        // writing.
        types.AddEnum<Language>("Language", {{Language::English, "English"},
                                             {Language::Hungarian, "Hungarian"},
                                             {Language::Hungarian, "Hugarian"}});
        types.AddRecordType<Item>("Item")
            .Field("count", &Item::count)
            .Field("name", &Item::name)
            .Field("sound", &Item::sound)
            .Field("where", &Item::where);
        // The three methods called Fill differ in their parameter (none, int, float), and a call
        // picks one by the kind of its argument.
        types.AddComponentType<Cup>("Cup")
            .Field("WinDelay", &Cup::winDelay)
            .Field("shots", &Cup::shots)
            .Field("armed", &Cup::armed)
            .Field("title", &Cup::title)
            .Field("precise", &Cup::precise)
            .Field("sound", &Cup::sound)
            .Field("size", &Cup::size)
            .Field("offset", &Cup::offset)
            .Field("weights", &Cup::weights)
            .Field("tilt", &Cup::tilt)
            .Field("tint", &Cup::tint)
            .Field("mask", &Cup::mask)
            .Field("target", &Cup::target)
            .Field("recorder", &Cup::recorder)
            .Field("steps", &Cup::steps)
            .Field("items", &Cup::items)
            .Field("main", &Cup::main)
            .Method("Fill", &Cup::Fill)
            .Method("Fill", &Cup::FillCount)
            .Method("Fill", &Cup::FillLevel)
            .Method("Label", &Cup::Label)
            .Method("Arm", &Cup::Arm)
            .Method("Link", &Cup::Link);
        // Naming Cup as the base gives GlassCup its fields and methods without listing them again.
        types.AddComponentType<GlassCup, Cup>("GlassCup").Field("shards", &GlassCup::shards);
        types.AddAssetType<ShakePreset>("ShakePreset")
            .Field("amplitude", &ShakePreset::amplitude)
            .Field("curve", &ShakePreset::curve);
        return true;
    }();
    (void)done;
}

// References written as {"ref": "<object name>"} and read back by name, as a loader would.
class ByName : public ReferenceResolver {
public:
    explicit ByName(Scene& scene) : scene_(scene) {}
    SceneEntity* Resolve(const Json& reference, const std::string& path) override {
        const std::string name = reference.at("ref").get<std::string>();
        for (std::size_t i = 0; i < scene_.RootCount(); ++i) {
            SceneObject& object = scene_.Root(i);
            if (object.Name() != name) continue;
            // Index 1 is the first component added after the object was made, which is enough here
            // because the objects referred to have just one.
            if (reference.value("component", false)) return &object.ComponentAt(1);
            return &object;
        }
        // Passing the path on lets the error point to the place in the JSON where the reference
        // stood.
        throw DataError(path, "no object named " + name);
    }
    Json Refer(const SceneEntity& target, const std::string&) override {
        if (auto* object = dynamic_cast<const SceneObject*>(&target)) return Json{{"ref", object->Name()}};
        // What is not an object has to be a component for this cast to hold.
        return Json{{"ref", static_cast<const Component&>(target).Object().Name()}, {"component", true}};
    }

private:
    Scene& scene_;
};

class SceneRegistry : public SceneTest {
protected:
    // Members are initialised in the order they are declared, so this has to stay first: the next
    // line dereferences the result of a lookup that finds nothing before registration. The comma
    // expression just turns the call into a value.
    bool registered = (RegisterCupTypes(), true);
    const TypeInfo& cupType = *TypeRegistry::Global().Find("Cup");
    Cup& cup = scene.CreateObject("Cup").Add<Cup>();
    ByName resolver{scene};
    // Keeps a pointer to the resolver above, so the two have to live equally long.
    ValueContext context{&resolver};
};

TEST_F(SceneRegistry, TypesKnowTheirNameBaseFactoryAndFields) {
    const TypeInfo& glass = *TypeRegistry::Global().Find<GlassCup>();
    EXPECT_EQ(glass.Name(), "GlassCup");
    EXPECT_EQ(glass.Base(), &cupType);
    EXPECT_TRUE(glass.IsA(cupType));
    EXPECT_TRUE(glass.IsA(*TypeRegistry::Global().Find<Component>()));
    // IsA goes from derived to base only.
    EXPECT_FALSE(cupType.IsA(glass));
    EXPECT_EQ(glass.CreateComponent()->Type().Name(), "GlassCup");
    // A transform comes with its object and cannot be made separately through the registry.
    EXPECT_FALSE(TypeRegistry::Global().Find<Transform>()->CanCreate());

    std::vector<std::string> names;
    for (const FieldInfo* field : glass.Fields()) names.push_back(field->Name());
    EXPECT_EQ(names.front(), "WinDelay") << "base fields first, in registration order";
    EXPECT_EQ(names.back(), "shards");
    EXPECT_EQ(glass.FindField("offset")->Kind(), FieldKind::Vector3);
    EXPECT_EQ(glass.FindField("items")->Kind(), FieldKind::List);
    EXPECT_EQ(glass.FindField("nope"), nullptr);
}

TEST_F(SceneRegistry, DefaultsAreTheFieldsOfAFreshInstance) {
    const Json& defaults = TypeRegistry::Global().Find<GlassCup>()->Defaults();
    EXPECT_EQ(defaults.at("WinDelay").dump(), "1.5");
    EXPECT_EQ(defaults.at("sound"), "Hit");
    EXPECT_EQ(defaults.at("tint").dump(), "[1.0,1.0,1.0,1.0]");
    EXPECT_EQ(defaults.at("target"), nullptr);
    EXPECT_EQ(defaults.at("shards"), 4);
    EXPECT_EQ(defaults.at("main").dump(), R"({"count":1,"name":"","sound":"None","where":null})");

    // The last argument leaves out fields that equal their defaults, so an untouched cup gives an
    // empty object.
    EXPECT_EQ(cupType.WriteFields(cup, context, "", true), Json::object()) << "nothing differs from defaults";
    // Widened to a double, 0.1f would print as 0.10000000149011612. The writer has to pick the
    // shortest text that still reads back as the same float.
    cup.winDelay = 0.1f;
    cup.steps = {1, 2};
    EXPECT_EQ(cupType.WriteFields(cup, context, "", true).dump(), R"({"WinDelay":0.1,"steps":[1,2]})")
        << "the shortest float text, fields in order";
}

TEST_F(SceneRegistry, EveryFieldKindRoundTripsThroughJson) {
    SceneObject& other = scene.CreateObject("Other");
    Recorder& otherRecorder = other.Add<Recorder>("r");
    cup.winDelay = 0.3f;
    cup.shots = -7;
    cup.armed = false;
    cup.title = "Чашка ★";
    // Has no exact decimal form, so it comes back equal only if enough digits are written.
    cup.precise = 1.0 / 3.0;
    cup.sound = SoundId::HitCyrillic;
    cup.size = {3, 4};
    cup.offset = {1, 2, 3};
    cup.weights = {1, 0, 0.5f, 2};
    cup.tilt = Quaternion::FromEuler(10, 20, 30);
    cup.tint = {0.25f, 0.5f, 0.75f, 1};
    cup.mask = LayerMask::Of({0, 8, 31});
    cup.target = &other;
    cup.recorder = &otherRecorder;
    cup.steps = {5, 6, 7};
    // The second item is left at its defaults, so an empty reference inside a list is covered as
    // well.
    cup.items = {Item{2, "a", SoundId::Pop, &other}, Item{}};
    cup.main = Item{9, "main", SoundId::Hit, nullptr};

    // Without the last argument the fields are written whether or not they differ from their
    // defaults.
    const Json written = cupType.WriteFields(cup, context, "");
    EXPECT_EQ(written.at("sound"), "Hit\u0421");
    EXPECT_EQ(written.at("mask").dump(), "[0,8,31]");
    EXPECT_EQ(written.at("target").dump(), R"({"ref":"Other"})");

    Cup& copy = scene.CreateObject("Copy").Add<Cup>();
    // Goes through text and back instead of handing over the JSON value, so number formatting and
    // non-Latin letters are tested too.
    cupType.ReadFields(copy, Json::parse(written.dump()), context, "");
    EXPECT_EQ(copy.winDelay, 0.3f);
    EXPECT_EQ(copy.shots, -7);
    EXPECT_FALSE(copy.armed);
    EXPECT_EQ(copy.title, "Чашка ★");
    EXPECT_EQ(copy.precise, 1.0 / 3.0);
    EXPECT_EQ(copy.sound, SoundId::HitCyrillic);
    EXPECT_EQ(copy.size, (Vector2{3, 4}));
    EXPECT_EQ(copy.offset, (Vector3{1, 2, 3}));
    EXPECT_EQ(copy.weights, (Vector4{1, 0, 0.5f, 2}));
    // The one loose comparison: rotations are written as Euler degrees, and the conversion there
    // and back costs some precision.
    EXPECT_TRUE(Approximately(copy.tilt, cup.tilt, 1e-2f));
    EXPECT_EQ(copy.tint, cup.tint);
    EXPECT_EQ(copy.mask, cup.mask);
    EXPECT_EQ(copy.target.Get(), &other);
    EXPECT_EQ(copy.recorder.Get(), &otherRecorder);
    EXPECT_EQ(copy.steps, cup.steps);
    EXPECT_EQ(copy.items, cup.items);
    EXPECT_EQ(copy.main, cup.main);
}

TEST_F(SceneRegistry, AlternativeSpellingsAreAccepted) {
    // The second form has length 2, from the root of 2 + 2. Scaled to length 1 it is [0, 0.7071,
    // 0, 0.7071], the same 90 degree turn about y as the first.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tilt": [0, 90, 0]})", "Euler degrees"},
        {R"({"tilt": [0, 1.41421356, 0, 1.41421356]})", "x, y, z, w (normalised)"},
    };
    for (const auto& [fields, what] : cases) {
        cupType.ReadFields(cup, Json::parse(fields), context, "");
        EXPECT_TRUE(Approximately(cup.tilt, Quaternion::FromEuler(0, 90, 0), 1e-2f)) << what;
    }
    cupType.ReadFields(cup, Json::parse(R"({"tint": "#FF000080", "mask": 5})"), context, "");
    // Hex 80 is 128, so alpha comes to 128/255 and not exactly one half.
    EXPECT_EQ(cup.tint, (Color{1, 0, 0, 128 / 255.0f}));
    // A plain number is taken as the bits themselves: 5 is binary 101, layers 0 and 2.
    EXPECT_EQ(cup.mask.bits, 5u);
    // Whichever form was read, a rotation is written as three Euler angles.
    EXPECT_EQ(cupType.WriteFields(cup, context, "").at("tilt").dump(), "[0.0,90.0,0.0]");
}

TEST_F(SceneRegistry, BadValuesNameTheirJsonPath) {
    struct Case {
        const char* fields;
        const char* error;
    };
    // The paths follow JSON Pointer: list elements appear by index from 0, and a slash inside a
    // key is written as ~1, so "a/b" becomes a~1b. 3000000000 is refused because an int ends at
    // 2147483647.
    const Case cases[] = {
        {R"({"WinDelay": "soon"})", "/objects/2/components/1/WinDelay: expected a number"},
        {R"({"shots": 1.5})", "/objects/2/components/1/shots: expected an integer"},
        {R"({"shots": 3000000000})", "/objects/2/components/1/shots: integer out of range"},
        {R"({"armed": 1})", "/objects/2/components/1/armed: expected true or false"},
        {R"({"title": 5})", "/objects/2/components/1/title: expected a string"},
        {R"({"sound": "HitC"})", "/objects/2/components/1/sound: unknown SoundId member \"HitC\""},
        {R"({"sound": 3})", "/objects/2/components/1/sound: expected a SoundId name"},
        {R"({"offset": [1, 2]})", "/objects/2/components/1/offset: expected [x, y, z]"},
        {R"({"offset": [1, "a", 3]})", "/objects/2/components/1/offset/1: expected a number"},
        {R"({"tilt": [0, 0, 0, 0]})", "/objects/2/components/1/tilt: a rotation [x, y, z, w] cannot be all zeros"},
        {R"({"tilt": {}})", "/objects/2/components/1/tilt: expected Euler degrees [x, y, z] or a rotation [x, y, z, w]"},
        {R"({"tint": "red"})", "/objects/2/components/1/tint: expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {R"({"mask": [3, 40]})", "/objects/2/components/1/mask/1: expected a layer number 0..31"},
        {R"({"steps": {}})", "/objects/2/components/1/steps: expected an array"},
        {R"({"items": [{}, {"count": "x"}]})", "/objects/2/components/1/items/1/count: expected an integer"},
        {R"({"main": {"nope": 1}})", "/objects/2/components/1/main/nope: unknown field of Item"},
        {R"({"a/b": 1})", "/objects/2/components/1/a~1b: unknown field of Cup"},
        {R"({"target": {"ref": "Missing"}})", "/objects/2/components/1/target: no object named Missing"},
        {R"({"recorder": {"ref": "Cup"}})", "/objects/2/components/1/recorder: expected a reference to a Recorder"},
        {R"([1])", "/objects/2/components/1: expected an object of Cup fields"},
    };
    for (const Case& c : cases) {
        try {
            // The caller supplies the path of the object being read, and ReadFields appends the
            // field, index or nested key at which it failed.
            cupType.ReadFields(cup, Json::parse(c.fields), context, "/objects/2/components/1");
            // Reached only when nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.fields << ": no error";
        } catch (const DataError& error) {
            EXPECT_STREQ(error.what(), c.error) << c.fields;
        }
    }
}

TEST_F(SceneRegistry, ReferencesNeedAResolverExceptForNone) {
    // The empty context has no resolver. Null needs none, so plain data can be read without one.
    cupType.ReadFields(cup, Json::parse(R"({"target": null, "shots": 4})"), {}, "");
    EXPECT_EQ(cup.shots, 4);
    EXPECT_THROW(cupType.ReadFields(cup, Json::parse(R"({"target": {"ref": "Cup"}})"), {}, ""), DataError);
    cup.target = &cup.Object();
    // Writing a live reference needs the resolver just as reading one does.
    EXPECT_THROW(cupType.WriteFields(cup, {}, ""), DataError);
    // The handle reads as null straight after Destroy, before a frame has run, so the write below
    // no longer needs a resolver.
    cup.Object().Destroy();
    EXPECT_EQ(cupType.WriteFields(cup, {}, "").at("target"), nullptr) << "a destroyed target is none";
}

TEST_F(SceneRegistry, EnumNamesIncludeNonLatinLettersAndAliases) {
    EXPECT_EQ(EnumName(SoundId::HitCyrillic), "Hit\u0421");
    EXPECT_EQ(ParseEnum<SoundId>("Hit\u0421"), SoundId::HitCyrillic);
    // The Latin spelling is a different name, and an unknown name gives an empty result instead of
    // an exception.
    EXPECT_EQ(ParseEnum<SoundId>("HitC"), std::nullopt);
    EXPECT_EQ(ParseEnum<Language>("Hugarian"), Language::Hungarian);
    EXPECT_EQ(EnumName(Language::Hungarian), "Hungarian") << "the first name is written";
    // A value without a registered name is written as its number, so it can still be seen in a
    // message.
    EXPECT_EQ(EnumName(static_cast<SoundId>(99)), "99");
}

TEST_F(SceneRegistry, MethodsAreFoundByNameAndArgumentKind) {
    SceneObject& other = scene.CreateObject("Other");
    Recorder& recorder = other.Add<Recorder>("r");
    const TypeInfo& glass = *TypeRegistry::Global().Find<GlassCup>();
    GlassCup& glassCup = scene.CreateObject("Glass").Add<GlassCup>();

    const std::pair<const char*, MethodArgument> calls[] = {
        {"Fill", MethodArgument{}},
        {"Fill", MethodArgument::Int(2)},
        {"Fill", MethodArgument::Float(0.5f)},
        {"Label", MethodArgument::String("x")},
        {"Arm", MethodArgument::Bool(true)},
        {"Link", MethodArgument::Object(&recorder)},
        {"Link", MethodArgument::Object(&other)},  // not a Recorder: passed as null
    };
    for (const auto& [name, argument] : calls) {
        // The lookup goes through GlassCup although the methods were registered for Cup, so
        // inherited methods are found too.
        const MethodInfo* method = glass.FindMethod(name, argument.Kind());
        ASSERT_NE(method, nullptr) << name;
        method->Invoke(glassCup, argument);
    }
    EXPECT_THAT(glassCup.calls, ::testing::ElementsAre("Fill()", "Fill(2)", "Fill(0.5)", "Label(x)", "Arm(on)",
                                                       "Link(r)", "Link(null)"));
    EXPECT_EQ(glass.FindMethod("Fill", ArgKind::String), nullptr);
    EXPECT_TRUE(glass.HasMethodNamed("Label"));
    // FindMethod picks by kind, but Invoke checks the argument and the target again, so a method
    // that was looked up for one call cannot be misused in another.
    EXPECT_THROW(glass.FindMethod("Fill", ArgKind::Void)->Invoke(glassCup, MethodArgument::Int(1)),
                 std::invalid_argument);
    EXPECT_THROW(glass.FindMethod("Fill", ArgKind::Void)->Invoke(recorder, MethodArgument{}), std::invalid_argument)
        << "not a Cup";
}

TEST_F(SceneRegistry, AssetsAreMadeAndFilledByTheirType) {
    const TypeInfo& type = *TypeRegistry::Global().Find("ShakePreset");
    EXPECT_EQ(type.Category(), TypeCategory::Asset);
    std::unique_ptr<Asset> asset = type.CreateAsset();
    asset->SetName("spike_hit");
    // The whole number 2 is accepted for a float field. No field here is a reference, so an empty
    // context will do.
    type.ReadFields(*asset, Json::parse(R"({"amplitude": 2, "curve": [0, 1, 0.5]})"), {}, "");
    auto& preset = static_cast<ShakePreset&>(*asset);
    EXPECT_EQ(preset.amplitude, 2.0f);
    EXPECT_EQ(preset.curve, (std::vector<float>{0, 1, 0.5f}));
    EXPECT_EQ(asset->LogName(), "spike_hit (ShakePreset)");
    // Both values differ from the defaults 0.5 and an empty curve, so both are written. The 2 read
    // above comes back as 2.0.
    EXPECT_EQ(type.WriteFields(*asset, {}, "", true).dump(), R"({"amplitude":2.0,"curve":[0.0,1.0,0.5]})");
    EXPECT_THROW(type.CreateComponent(), std::logic_error);
    // Even with no fields to read, the target's type is checked first.
    EXPECT_THROW(cupType.ReadFields(*asset, Json::object(), {}, ""), std::invalid_argument) << "not a Cup";
}

TEST_F(SceneRegistry, RegistrationMistakesAreCaughtAtOnce) {
    auto& types = TypeRegistry::Global();
    EXPECT_THROW(types.AddComponentType<Cup>("Cup2"), std::logic_error) << "same type twice";
    struct Unregistered : Component {};
    // The name is already taken, so this registration fails and the struct stays unknown to the
    // registry. The next line relies on that.
    EXPECT_THROW(types.AddComponentType<Unregistered>("Cup"), std::logic_error) << "same name twice";
    EXPECT_THROW(scene.CreateObject("X").Add<Unregistered>(), std::logic_error);
    EXPECT_THROW(scene.CreateObject("Y").Add<Transform>(), std::logic_error) << "one transform per object";
}

} // namespace
} // namespace platform::testing
