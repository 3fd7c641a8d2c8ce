#pragma once
// What a level does when its gold key is taken, as authored calls (a port's Activate, for one).
// The key's pickup does nothing to other objects by itself; this is the level's say.
#include "platform/data/callback_list.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

class GoldKey;

class KeyTakenCalls : public platform::Component {
public:
    // Authored. Without a key set: the key on its own object.
    platform::Handle<Corvane::GoldKey> GoldKey;
    platform::CallbackList OnGetKey;

protected:
    void OnFirstFrame() override;

private:
    void Taken(Corvane::GoldKey* key);
};

} // namespace Corvane
