#pragma once
// Which of the every-step and every-frame hooks a component type overrides, so the frame loop
// only walks the components that do something in a pass.
//
// &Probe::OnFrame names the hook as declared by the nearest class that declares it; it has the
// type void (Component::*)() only when no class between Component and T overrides it. The
// probe derives from T to be allowed to name protected hooks, so overrides must be protected
// or public (a private one does not compile), and a final T is taken to override everything.
#include <type_traits>

#include "platform/scene/component.h"

namespace platform::scene_detail {

enum HookBit : unsigned { kStepHook = 1, kFrameHook = 2, kLateFrameHook = 4, kAllPassHooks = 7 };

template <class T>
struct HookProbe : T {
    static constexpr unsigned Mask() {
        using Base = void (Component::*)();
        unsigned mask = 0;
        if (!std::is_same_v<decltype(&HookProbe::OnPhysicsStep), Base>) mask |= kStepHook;
        if (!std::is_same_v<decltype(&HookProbe::OnFrame), Base>) mask |= kFrameHook;
        if (!std::is_same_v<decltype(&HookProbe::OnLateFrame), Base>) mask |= kLateFrameHook;
        return mask;
    }
};

template <class T>
constexpr unsigned HookMaskOf() {
    if constexpr (std::is_final_v<T>) {
        return kAllPassHooks;
    } else {
        return HookProbe<T>::Mask();
    }
}

} // namespace platform::scene_detail
