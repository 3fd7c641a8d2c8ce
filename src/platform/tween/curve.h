#pragma once
// A curve of keys: value over time, cubic Hermite between neighbouring keys, each key with the
// slope the curve arrives with (inTangent) and leaves with (outTangent). An infinite tangent
// holds the earlier key's value up to the next key (a step).
//
// Outside the keys the curve holds its first or last value unless a wrap mode repeats the keyed
// span: Loop starts it again, PingPong runs it backwards and forwards. An empty curve is 0 and a
// single key is its value everywhere.
//
// In a data file, as a record field:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, {"time": 1, "value": 1}],
//    "preWrap": "Clamp", "postWrap": "Loop"}
// Keys must be in ascending time with no two at the same time; reading says where they are not.
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/value_traits.h"

namespace platform {

enum class CurveWrap { Clamp, Loop, PingPong };

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

struct Curve {
    std::vector<CurveKey> keys;
    CurveWrap preWrap = CurveWrap::Clamp;   // before the first key
    CurveWrap postWrap = CurveWrap::Clamp;  // after the last key

    // Keys with flat tangents, or a straight line from (t0, v0) to (t1, v1).
    static Curve Constant(float value);
    static Curve Linear(float t0, float v0, float t1, float v1);

    // Inserts in time order; a key at a time already keyed replaces it.
    void AddKey(CurveKey key);
    float Evaluate(float time) const;

    // First and last key time; 0 for an empty curve.
    float StartTime() const;
    float EndTime() const;

    // The first key out of order or not finite, and what is wrong with it.
    struct Problem {
        std::size_t key;
        std::string message;
    };
    std::optional<Problem> FindProblem() const;
};

// Registers CurveWrap, CurveKey and Curve with the type registry (safe to call again).
void RegisterCurveTypes();

// Read as a record, then the keys are checked, so a file with keys out of order is refused at
// the key that is out of place.
template <>
struct ValueTraits<Curve> {
    static constexpr FieldKind kKind = FieldKind::Record;
    static Json Write(const Curve& value, const ValueContext& context, const std::string& path);
    static void Read(const Json& json, Curve& value, const ValueContext& context, const std::string& path);
    static void Remap(Curve&, const ReferenceMap&) {}
};

} // namespace platform
