#pragma once
// The core kinds. Bomb and fire differ only in their templates' look; the metal core clangs and
// must not touch solid scenery while it hangs on the catapult.
#include "level/cores/base_core.h"

namespace Corvane {

class CoreBomb : public BaseCore {};
class CoreFire : public BaseCore {};

class CoreMetall : public BaseCore {
public:
    void OnCollisionBegin(const platform::Collision& collision) override;

protected:
    void OnPhysicsStep() override;

private:
    int pauseSound_ = 0;  // steps until the clang may sound again; the first needs one step
};

} // namespace Corvane
