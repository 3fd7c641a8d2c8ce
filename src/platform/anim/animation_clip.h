#pragma once
// A clip: tracks of keyed properties on the animator's object or its children, and events at
// clip times. An asset file, loaded by resource path:
//
//   {"format": 1, "type": "AnimationClip", "loop": false, "length": 0.5,
//    "tracks": [{"path": "Body/Arm", "property": "rotation.z",
//                "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}}],
//    "events": [{"time": 0.5, "method": "OnWaveOver"}]}
//
// path: child names from the animator's object, "/" between them; "" is the object itself.
// property: see animated_property.h. An event calls the method (registered, no argument) on
// every component of the animator's object, as a message by name.
#include <string>
#include <vector>

#include "platform/scene/asset.h"
#include "platform/scene/value_traits.h"
#include "platform/tween/curve.h"

namespace platform {

struct ClipTrack {
    std::string path;
    std::string property;
    Curve curve;
};

struct ClipEvent {
    float time = 0.0f;
    std::string method;
};

class AnimationClip : public Asset {
public:
    bool loop = false;
    // Seconds; 0 means up to the last key or event.
    float length = 0.0f;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    float Length() const;
};

// Both read as records, then checked: an unknown property or an event without a method is
// refused at its place in the file.
template <>
struct ValueTraits<ClipTrack> {
    static constexpr FieldKind kKind = FieldKind::Record;
    static Json Write(const ClipTrack& value, const ValueContext& context, const std::string& path);
    static void Read(const Json& json, ClipTrack& value, const ValueContext& context, const std::string& path);
    static void Remap(ClipTrack&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<ClipEvent> {
    static constexpr FieldKind kKind = FieldKind::Record;
    static Json Write(const ClipEvent& value, const ValueContext& context, const std::string& path);
    static void Read(const Json& json, ClipEvent& value, const ValueContext& context, const std::string& path);
    static void Remap(ClipEvent&, const ReferenceMap&) {}
};

} // namespace platform
