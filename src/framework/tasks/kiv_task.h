#pragma once
// Steps of a task manager. A KivTask runs every frame until its function returns true; a
// KivInstantTask runs once. Arguments given with the function are stored with the step.
#include <functional>
#include <utility>

namespace Kivhold::Tasks {

class ITask {
public:
    virtual ~ITask() = default;
    virtual bool IgnoreCycle() const = 0;
    virtual void SetIgnoreCycle(bool aIgnoreCycle) = 0;
    // True when the step is done.
    virtual bool Execute() = 0;
    // Drops the function and its arguments.
    virtual void Release() = 0;
};

class KivTask : public ITask {
public:
    KivTask(std::function<bool()> aProcess, bool aIgnoreCycle) : _process(std::move(aProcess)), _ignoreCycle(aIgnoreCycle) {}

    bool IgnoreCycle() const override { return _ignoreCycle; }
    void SetIgnoreCycle(bool aIgnoreCycle) override { _ignoreCycle = aIgnoreCycle; }
    bool Execute() override { return !_process || _process(); }
    void Release() override { _process = nullptr; }

private:
    std::function<bool()> _process;
    bool _ignoreCycle;
};

class KivInstantTask : public ITask {
public:
    KivInstantTask(std::function<void()> aProcess, bool aIgnoreCycle) : _process(std::move(aProcess)), _ignoreCycle(aIgnoreCycle) {}

    bool IgnoreCycle() const override { return _ignoreCycle; }
    void SetIgnoreCycle(bool aIgnoreCycle) override { _ignoreCycle = aIgnoreCycle; }
    bool Execute() override {
        if (_process) _process();
        return true;
    }
    void Release() override { _process = nullptr; }

private:
    std::function<void()> _process;
    bool _ignoreCycle;
};

} // namespace Kivhold::Tasks
