#pragma once
// What an A/B test runs once a key is chosen: a component the test's items point at.
#include "platform/scene/component.h"

namespace Corvane {

class Decision : public platform::Component {
public:
    virtual void Execute() {}
};

// The two decisions the tests of the A/B mechanism use.
class DecisionA : public Decision {
public:
    void Execute() override;
};

class DecisionB : public Decision {
public:
    void Execute() override;
};

} // namespace Corvane
