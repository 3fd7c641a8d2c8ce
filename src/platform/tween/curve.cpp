/*
 * Evaluates keyed curves and moves them to and from JSON. Evaluate wraps the time into the keyed
 * span, finds the two keys around it and blends them with Hermite. That search needs keys sorted
 * by distinct times, which AddKey keeps up and FindProblem checks after a read. Write and Read use
 * the registry's record functions, so both register the curve types first.
 */
#include "platform/tween/curve.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/type_registry.h"

namespace platform {
namespace {

// Needs b.time > a.time. Tangents are slopes per unit of time, so they are scaled by span to suit
// s, which runs 0..1. From (0, 0) to (2, 4) with both tangents 2, time 1 gives s = 0.5 and 0.5 + 2
// - 0.5 = 2, on the straight line.
float Hermite(const CurveKey& a, const CurveKey& b, float time) {
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// A time outside [start, end] brought inside by the wrap mode.
float Wrap(float time, float start, float end, CurveWrap mode) {
    const float span = end - start;
    // A zero span must stop here, since fmod by zero gives NaN.
    if (mode == CurveWrap::Clamp || span <= 0.0f) return std::clamp(time, start, end);
    const float offset = time - start;
    if (mode == CurveWrap::Loop) {
        float local = std::fmod(offset, span);
        // fmod keeps the sign of the offset: on a span 0..2, time -0.5 gives -0.5, which becomes
        // 1.5.
        if (local < 0.0f) local += span;
        return start + local;
    }
    // One cycle is there and back, two spans long. On a span 0..2, time 3 is on the way back and
    // maps to 4 - 3 = 1.
    float local = std::fmod(offset, 2.0f * span);
    if (local < 0.0f) local += 2.0f * span;
    return start + (local <= span ? local : 2.0f * span - local);
}

} // namespace

Curve Curve::Constant(float value) {
    Curve curve;
    curve.keys.push_back({0.0f, value, 0.0f, 0.0f});
    return curve;
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // With equal times the slope is 0 and the second AddKey replaces the first key, leaving a
    // constant v1.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    Curve curve;
    curve.AddKey({t0, v0, slope, slope});
    curve.AddKey({t1, v1, slope, slope});
    return curve;
}

void Curve::AddKey(CurveKey key) {
    // Finds the first key not earlier than the new one, which is either the key to replace or the
    // place to insert before.
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const CurveKey& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == key.time) {
        *at = key;
    } else {
        keys.insert(at, key);
    }
}

float Curve::StartTime() const { return keys.empty() ? 0.0f : keys.front().time; }
float Curve::EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // NaN fails every comparison below, so upper_bound would return end() and there would be no
    // next key to read.
    if (keys.size() == 1 || std::isnan(time)) return keys.front().value;
    const float start = keys.front().time;
    const float end = keys.back().time;
    if (time < start) time = Wrap(time, start, end, preWrap);
    if (time > end) time = Wrap(time, start, end, postWrap);
    if (time <= start) return keys.front().value;
    if (time >= end) return keys.back().value;
    // Time is now strictly between the first and last keys, so next has a key before it and is not
    // end().
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

std::optional<Curve::Problem> Curve::FindProblem() const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Tangents are not checked, because an infinite one is a valid step.
        if (!std::isfinite(keys[i].time) || !std::isfinite(keys[i].value))
            return Problem{i, "time and value must be finite numbers"};
        if (i > 0 && keys[i].time <= keys[i - 1].time)
            return Problem{i, "keys must be in ascending time, each after the one before it"};
    }
    return std::nullopt;
}

Json ValueTraits<Curve>::Write(const Curve& value, const ValueContext& context, const std::string& path) {
    RegisterCurveTypes();
    return scene_detail::RecordWrite(typeid(Curve), &value, context, path);
}

void ValueTraits<Curve>::Read(const Json& json, Curve& value, const ValueContext& context, const std::string& path) {
    RegisterCurveTypes();
    // Reading into a local leaves value unchanged when the record or its keys are refused.
    Curve read;
    scene_detail::RecordRead(typeid(Curve), &read, json, context, path);
    if (auto problem = read.FindProblem())
        throw DataError(JsonPathIndex(JsonPathKey(path, "keys"), problem->key), problem->message);
    value = std::move(read);
}

void RegisterCurveTypes() {
    // A static local is initialised once, even with several threads calling, so later calls
    // register nothing.
    static const bool registered = [] {
        auto& types = TypeRegistry::Global();
        types.AddEnum<CurveWrap>("CurveWrap", {{CurveWrap::Clamp, "Clamp"},
                                               {CurveWrap::Loop, "Loop"},
                                               {CurveWrap::PingPong, "PingPong"}});
        types.AddRecordType<CurveKey>("CurveKey")
            .Field("time", &CurveKey::time)
            .Field("value", &CurveKey::value)
            .Field("inTangent", &CurveKey::inTangent)
            .Field("outTangent", &CurveKey::outTangent);
        types.AddRecordType<Curve>("Curve")
            .Field("keys", &Curve::keys)
            .Field("preWrap", &Curve::preWrap)
            .Field("postWrap", &Curve::postWrap);
        return true;
    }();
    (void)registered;
}

} // namespace platform
