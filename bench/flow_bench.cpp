// Per-frame cost of the scheduler and of event raises at the sizes a busy level reaches.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/flow/event.h"
#include "platform/flow/lifetime.h"
#include "platform/flow/routine.h"
#include "platform/flow/scheduler.h"
#include "platform/flow/time.h"

namespace {

using namespace platform;

Routine EveryFrame(long& counter) {
    for (;;) {
        co_await NextFrame();
        ++counter;
    }
}

Routine Sleeper() {
    for (;;) co_await WaitSeconds(3600.0);
}

// Routines resumed every frame; the per-routine time is the figure to watch.
void BM_FrameWaitResume(benchmark::State& state) {
    Time time;
    Scheduler scheduler(time);
    Lifetime owner;
    long counter = 0;
    const auto count = state.range(0);
    for (long i = 0; i < count; ++i) scheduler.Start(owner, EveryFrame(counter));
    for (auto _ : state) {
        time.BeginFrame(1.0f / 60.0f);
        scheduler.RunFramePhase();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWaitResume)->Arg(100)->Arg(10000);

// Routines waiting a long time: what a frame pays just to look at them.
void BM_IdleTimedWaits(benchmark::State& state) {
    Time time;
    Scheduler scheduler(time);
    Lifetime owner;
    const auto count = state.range(0);
    for (long i = 0; i < count; ++i) scheduler.Start(owner, Sleeper());
    for (auto _ : state) {
        time.BeginFrame(1.0f / 60.0f);
        scheduler.RunFramePhase();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_IdleTimedWaits)->Arg(10000);

// A zero-second delay made and fired each frame per owner (the common "next frame" pattern).
void BM_DelayNextFrame(benchmark::State& state) {
    Time time;
    Scheduler scheduler(time);
    const auto count = state.range(0);
    std::vector<std::unique_ptr<Lifetime>> owners;
    for (long i = 0; i < count; ++i) owners.push_back(std::make_unique<Lifetime>());
    long fired = 0;
    for (auto _ : state) {
        for (auto& owner : owners) scheduler.After(*owner, 0.0, [&fired] { ++fired; });
        time.BeginFrame(1.0f / 60.0f);
        scheduler.RunFramePhase();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DelayNextFrame)->Arg(1000);

struct Receiver {
    long hits = 0;
    void OnHit(int damage) { hits += damage; }
};

void BM_EventRaise(benchmark::State& state) {
    Event<int> event;
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    for (auto& r : receivers) event.Add(&r, &Receiver::OnHit);
    for (auto _ : state) event.Raise(1);
    benchmark::DoNotOptimize(receivers.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(16);

} // namespace
