/*
 * Copies C++ structs to JSON trees and back through the field lists they declare, and checks both
 * directions. A struct names its members in a static JsonFields tuple, and an enum supplies its
 * texts through a KivEnumMembers overload. Serialize turns the listed fields into an object in
 * tuple order, and Deserialize fills a struct from such an object. Reading is not one-way: a
 * member the object lacks is reset in the struct and also added to the object.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/json/kiv_json.h"

using namespace Kivhold::Json;

namespace {

enum class Mood { Calm, Angry };
// The parameter has no name because just its type matters: it selects the member list for Mood.
// The texts given here are what appears in the JSON, such as "Angry".
constexpr auto KivEnumMembers(Mood) {
    return std::array{Kivhold::Utils::KivEnumMember<Mood>{Mood::Calm, "Calm"},
                      Kivhold::Utils::KivEnumMember<Mood>{Mood::Angry, "Angry"}};
}

struct Base {
    std::string name;
    int score = 0;
    static auto JsonFields() { return std::tuple{JsonField("name", &Base::name), JsonField("score", &Base::score)}; }
};

struct Record : Base {
    float speed = 0.0f;
    bool alive = false;
    platform::Vector3 at;
    Mood mood = Mood::Calm;
    platform::LayerMask layers;
    std::vector<int> counts;
    std::vector<float> weights;
    // Listed in JsonFields like the others, yet absent from the expected text: a field of this
    // type is passed over without an error.
    void* skipped = nullptr;
    static auto JsonFields() {
        // The base fields are joined in by hand and come first, so name and score lead the output.
        // Without this call they would be missing from a serialized Record.
        return std::tuple_cat(Base::JsonFields(),
                              std::tuple{JsonField("speed", &Record::speed), JsonField("alive", &Record::alive),
                                         JsonField("at", &Record::at), JsonField("mood", &Record::mood),
                                         JsonField("layers", &Record::layers), JsonField("counts", &Record::counts),
                                         JsonField("weights", &Record::weights), JsonField("skipped", &Record::skipped)});
    }
};

TEST(KivJSONMapping, MarkedFieldsGoOutAndComeBack) {
    Record record;
    record.name = "Ann";
    record.score = 12;
    record.speed = 2.5f;
    record.alive = true;
    record.at = {1, 2, 3};
    record.mood = Mood::Angry;
    record.layers = platform::LayerMask::Of({0, 9});
    record.counts = {4, 5};
    record.weights = {0.5f};
    auto data = KivJSON::Serialize(record);
    // Ints are written bare, while floats and bools become quoted texts. A vector is one text with
    // spaces between its parts, and a layer mask is the list of its layer numbers.
    EXPECT_EQ(data->ToString(), R"({ "name": "Ann", "score": 12, "speed": "2.5", "alive": "True", "at": "1 2 3", )"
                                R"("mood": "Angry", "layers": [ 0, 9 ], "counts": [ 4, 5 ], "weights": [ "0.5" ] })");
    // Starts from defaults that differ from the values set above, so a field that was not read
    // back shows up as a mismatch.
    Record back;
    KivJSON::Deserialize(data, back);
    EXPECT_EQ(back.name, "Ann");
    EXPECT_EQ(back.score, 12);
    EXPECT_EQ(back.speed, 2.5f);
    EXPECT_TRUE(back.alive);
    EXPECT_EQ(back.at, (platform::Vector3{1, 2, 3}));
    EXPECT_EQ(back.mood, Mood::Angry);
    EXPECT_EQ(back.layers, record.layers);
    EXPECT_EQ(back.counts, record.counts);
    EXPECT_EQ(back.weights, record.weights);
}

TEST(KivJSONMapping, MissingMembersAreCreatedWithDefaults) {
    Record record;
    record.name = "kept?";
    record.score = 5;
    auto data = std::make_shared<KivJSONObject>();
    // Changes both arguments: the old "kept?" and 5 give way to defaults, and the empty object
    // gains the members it lacked.
    KivJSON::Deserialize(data, record);
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(record.score, 0);
    EXPECT_EQ(data->Get("score")->Value(), "0");
    EXPECT_TRUE(data->ContainsKey("name"));
    EXPECT_TRUE(record.counts.empty());
}

} // namespace
