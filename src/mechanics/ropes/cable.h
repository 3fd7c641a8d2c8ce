#pragma once
// The catapult's rope: drawn as a straight line from its own position to the core. The swing
// itself is the core's hinge to the anchor body, so the line only has to follow the core.
#include "mechanics/ropes/i_rope.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class Cable : public platform::Component, public IRope {
public:
    float Lenght = 3.5f;

    void Initialize(platform::RigidBody* jointWith) override;
    platform::RigidBody* GetJointBody() const override { return jointWith_.Get(); }
    platform::Vector3 GetJointPosition() const override;
    void SetActivate() override;
    void SetDeacive() override;
    void SetCore(platform::Transform* aCore) override { core_ = aCore; }
    void SetCourse(int course) override { coreCourse_ = course; }
    float GetLenght() const override { return Lenght; }

    bool IsDrawn() const { return isActive_; }

protected:
    void OnFrame() override;

private:
    void FollowCore();

    platform::Handle<platform::RigidBody> jointWith_;
    platform::Handle<platform::LineRenderer> ropeLineRenderer_;
    bool isActive_ = false;
    platform::Handle<platform::Transform> core_;
    int coreCourse_ = 1;
};

} // namespace Corvane
