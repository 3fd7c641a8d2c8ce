#pragma once
// The level's registry of active objects, on the level's root object. It is filled once, in
// its creation hook (which for a loaded scene runs before any first-frame hook), and only read
// afterwards: later spawns and objects inactive at load are never in it.
#include <vector>

#include "level/active/i_active_object.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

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

    // The first entry still there, in hierarchy order, that is a T or derives from it.
    template <class T>
    T* FindController() const {
        for (const Entry& entry : controllers_) {
            if (!entry.owner) continue;  // destroyed during the level
            if (T* match = dynamic_cast<T*>(entry.controller)) return match;
        }
        return nullptr;
    }

    // The entries still there, in hierarchy order.
    std::vector<IActiveObject*> Controllers() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Entries may destroy themselves mid-level (a fallen hostage, a dead zombie, the markers of
    // a location left behind), so each is reached only through its weak handle.
    struct Entry {
        platform::Handle<platform::Component> owner;
        IActiveObject* controller = nullptr;
    };

    static inline ManagerControllers* current_ = nullptr;
    std::vector<Entry> controllers_;
};

} // namespace Corvane
