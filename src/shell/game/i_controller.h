#pragma once
namespace Corvane {

// A screen controller: Show subscribes to its view's events and shows it, Hide undoes both.
class IController {
public:
    virtual ~IController() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Corvane
