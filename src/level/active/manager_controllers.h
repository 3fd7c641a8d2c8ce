#pragma once
// The level's registry of active objects, on the level's root object. It is filled once, in
// its creation hook (which for a loaded scene runs before any first-frame hook), and only read
// afterwards: later spawns and objects inactive at load are never in it.
#include <vector>

#include "level/active/i_active_object.h"
#include "platform/scene/component.h"

namespace Corvane {

class ManagerControllers : public platform::Component {
public:
    // The registry of the level loaded now; null between levels.
    static ManagerControllers* Current() { return current_; }

    // FindController on the current registry; null without one.
    template <class T>
    static T* GetController() {
        return current_ ? current_->FindController<T>() : nullptr;
    }

    // The first entry, in hierarchy order, that is a T or derives from it.
    template <class T>
    T* FindController() const {
        for (IActiveObject* entry : controllers_)
            if (T* match = dynamic_cast<T*>(entry)) return match;
        return nullptr;
    }

    const std::vector<IActiveObject*>& Controllers() const { return controllers_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline ManagerControllers* current_ = nullptr;
    // Raw pointers into the scene: the scene destroys its objects only while unloading, and this
    // component's destroy hook empties the list as part of that.
    std::vector<IActiveObject*> controllers_;
};

} // namespace Corvane
