/*
 * Forwards a key's EventGetKey to the authored OnGetKey calls, subscribing on the first frame.
 */
#include "mechanics/hazards/key_taken_calls.h"

#include "mechanics/hazards/gold_key.h"
#include "platform/log/console.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void KeyTakenCalls::OnFirstFrame() {
    // An authored key wins over one on the same object. The member GoldKey hides the class name
    // here, hence Corvane::GoldKey.
    if (!GoldKey.Get()) GoldKey = Object().Get<Corvane::GoldKey>();
    Corvane::GoldKey* key = GoldKey.Get();
    if (!key) {
        platform::console::Warning("KeyTakenCalls " + Object().Name() + " has no gold key to wait for", this);
        return;
    }
    key->EventGetKey.Add(Life(), this, &KeyTakenCalls::Taken);
}

void KeyTakenCalls::Taken(Corvane::GoldKey* /*key*/) { OnGetKey.Invoke(); }

} // namespace Corvane
