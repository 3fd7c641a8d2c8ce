/*
 * Checks curves in two ways: by evaluating them at chosen times, and by reading and writing them
 * as JSON through ValueTraits. Evaluation runs as one table of cases, built from small helper
 * curves whose results can be worked out by hand. The JSON tests cover a round trip and a refused
 * read, which must report where the bad key is and leave the target curve alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/scene/data_error.h"
#include "platform/tween/curve.h"

namespace platform {
namespace {

// Between 0 and 1 the value equals the time, so a result outside that range shows directly which
// time the wrap mode chose.
Curve Ramp(CurveWrap pre = CurveWrap::Clamp, CurveWrap post = CurveWrap::Clamp) {
    Curve curve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.preWrap = pre;
    curve.postWrap = post;
    return curve;
}

Curve FlatEase() {
    Curve curve;
    curve.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
    curve.AddKey({1.0f, 1.0f, 0.0f, 0.0f});
    return curve;
}

struct CurveCase {
    const char* what;
    Curve curve;
    float time;
    float expected;
};

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, Evaluate) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

// An infinite tangent turns a segment into a step: with keys 2 and 5 the value at 0.9 is still 2.
const float kStep = std::numeric_limits<float>::infinity();

// Loop keeps the fraction, so 2.25 becomes 0.25 and -0.25 becomes 0.75. Ping-pong mirrors each
// second pass, so 1.25 becomes 0.75 and 2.25 runs forward again at 0.25.
INSTANTIATE_TEST_SUITE_P(
    Keys, CurveValues,
    ::testing::Values(
        CurveCase{"empty", Curve{}, 0.5f, 0.0f},
        CurveCase{"single key, before it", Curve::Constant(3.0f), -10.0f, 3.0f},
        CurveCase{"single key, after it", Curve::Constant(3.0f), 10.0f, 3.0f},
        CurveCase{"straight tangents", Ramp(), 0.3f, 0.3f},
        CurveCase{"on a key", Ramp(), 1.0f, 1.0f},
        CurveCase{"flat tangents, middle", FlatEase(), 0.5f, 0.5f},
        CurveCase{"flat tangents, a quarter", FlatEase(), 0.25f, 0.15625f},
        CurveCase{"clamped before", Ramp(), -2.0f, 0.0f},
        CurveCase{"clamped after", Ramp(), 5.0f, 1.0f},
        CurveCase{"loop after", Ramp(CurveWrap::Clamp, CurveWrap::Loop), 2.25f, 0.25f},
        CurveCase{"loop before", Ramp(CurveWrap::Loop, CurveWrap::Clamp), -0.25f, 0.75f},
        CurveCase{"ping-pong, going back", Ramp(CurveWrap::Clamp, CurveWrap::PingPong), 1.25f, 0.75f},
        CurveCase{"ping-pong, forward again", Ramp(CurveWrap::Clamp, CurveWrap::PingPong), 2.25f, 0.25f},
        CurveCase{"wrap after, clamp before", Ramp(CurveWrap::Clamp, CurveWrap::Loop), -0.5f, 0.0f},
        CurveCase{"step holds the earlier key", Curve{{{0.0f, 2.0f, 0.0f, kStep}, {1.0f, 5.0f, 0.0f, 0.0f}}}, 0.9f,
                  2.0f}));

TEST(Curve, AddKeyKeepsTimeOrderAndReplacesSameTime) {
    Curve curve;
    curve.AddKey({1.0f, 10.0f});
    curve.AddKey({0.0f, 0.0f});
    curve.AddKey({1.0f, 20.0f});
    // The third key shares time 1 with the first and takes its place, so two keys remain. The
    // assertion stops the test before keys[1] is indexed in a shorter list.
    ASSERT_EQ(curve.keys.size(), 2u);
    EXPECT_EQ(curve.keys[0].time, 0.0f);
    EXPECT_EQ(curve.keys[1].value, 20.0f);
    EXPECT_EQ(curve.StartTime(), 0.0f);
    EXPECT_EQ(curve.EndTime(), 1.0f);
}

TEST(CurveField, ReadsAndWritesAsAnObject) {
    const Json json = Json::parse(R"({"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 3, "inTangent": 1}],
                                      "postWrap": "PingPong"})");
    Curve curve;
    ValueTraits<Curve>::Read(json, curve, {}, "/curve");
    ASSERT_EQ(curve.keys.size(), 2u);
    EXPECT_EQ(curve.keys[1].inTangent, 1.0f);
    EXPECT_EQ(curve.postWrap, CurveWrap::PingPong);

    Curve again;
    // Writing the curve and reading the result into a fresh one shows that the output is accepted
    // as input and keeps the wrap mode.
    ValueTraits<Curve>::Read(ValueTraits<Curve>::Write(curve, {}, "/curve"), again, {}, "/curve");
    EXPECT_EQ(again.keys.size(), 2u);
    EXPECT_EQ(again.keys[1].value, 3.0f);
    EXPECT_EQ(again.postWrap, CurveWrap::PingPong);
}

TEST(CurveField, KeysOutOfOrderAreRefusedAtTheKey) {
    const Json json = Json::parse(R"({"keys": [{"time": 0}, {"time": 2}, {"time": 1}]})");
    Curve curve = Curve::Constant(7.0f);
    try {
        ValueTraits<Curve>::Read(json, curve, {}, "/curve");
        FAIL() << "read keys out of order";
    } catch (const DataError& error) {
        // Time 1 follows time 2, so the key at index 2, counted from zero, is the one reported,
        // appended to the path passed in.
        EXPECT_EQ(error.Path(), "/curve/keys/2");
    }
    EXPECT_EQ(curve.Evaluate(0.0f), 7.0f) << "a refused read keeps the old curve";

    EXPECT_THROW(ValueTraits<Curve>::Read(Json::parse(R"({"keys": [], "wrap": "Loop"})"), curve, {}, "/curve"),
                 DataError);
}

} // namespace
} // namespace platform
