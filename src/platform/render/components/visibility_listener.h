#pragma once
// Components that want to know when a renderer on their object comes into or goes out of
// every camera's view implement this next to Component. Calls come once per change, after the
// frame has been drawn.
namespace platform {

class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

} // namespace platform
