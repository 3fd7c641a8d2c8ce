/*
 * Works out how long a clip lasts and reads and writes its tracks and events as registered
 * records. Each read fills a local copy, checks it and only then moves it into the caller's value,
 * so a refused entry leaves that value untouched.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/anim/animation_types.h"
#include "platform/anim/animated_property.h"

namespace platform {

// A positive authored length wins even when keys or events lie beyond it. Otherwise the latest
// time counts: curves ending at 0.5 and an event at 0.8 give 0.8, and an empty clip gives 0.
float AnimationClip::Length() const {
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const ClipTrack& track : tracks) end = std::max(end, track.curve.EndTime());
    for (const ClipEvent& event : events) end = std::max(end, event.time);
    return end;
}

Json ValueTraits<ClipTrack>::Write(const ClipTrack& value, const ValueContext& context, const std::string& path) {
    // The record functions work by typeid, so the types have to be registered before the call.
    RegisterAnimationTypes();
    return scene_detail::RecordWrite(typeid(ClipTrack), &value, context, path);
}

void ValueTraits<ClipTrack>::Read(const Json& json, ClipTrack& value, const ValueContext& context,
                                  const std::string& path) {
    RegisterAnimationTypes();
    ClipTrack read;
    scene_detail::RecordRead(typeid(ClipTrack), &read, json, context, path);
    // The property must already be registered when the clip is read, not just when it plays.
    if (!FindAnimatedProperty(read.property))
        throw DataError(JsonPathKey(path, "property"), "no animated property \"" + read.property + "\"");
    value = std::move(read);
}

Json ValueTraits<ClipEvent>::Write(const ClipEvent& value, const ValueContext& context, const std::string& path) {
    RegisterAnimationTypes();
    return scene_detail::RecordWrite(typeid(ClipEvent), &value, context, path);
}

void ValueTraits<ClipEvent>::Read(const Json& json, ClipEvent& value, const ValueContext& context,
                                  const std::string& path) {
    RegisterAnimationTypes();
    ClipEvent read;
    scene_detail::RecordRead(typeid(ClipEvent), &read, json, context, path);
    if (read.method.empty()) throw DataError(JsonPathKey(path, "method"), "an event needs a method name");
    // Zero is allowed, so an event can sit at the very start.
    if (read.time < 0.0f) throw DataError(JsonPathKey(path, "time"), "an event time cannot be negative");
    value = std::move(read);
}

} // namespace platform
