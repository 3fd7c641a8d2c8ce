// What logging and number texts cost on the main thread: filtered messages are the common case
// (verbose logs in release), composed ones and number formats feed the console and the UI labels.
#include <benchmark/benchmark.h>

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/log/capture.h"
#include "shell/log/log.h"

namespace {

void BM_FilteredVerbose(benchmark::State& state) {
    A::verbosity = Verbosity::Normal;
    for (auto _ : state)
        A::Verbose("tick", "[Game]");
}
BENCHMARK(BM_FilteredVerbose);

void BM_ComposedWarning(benchmark::State& state) {
    A::verbosity = Verbosity::Normal;
    for (auto _ : state) {
        A::LogResult result = A::CompileMessage(-1, false, A::LogKind::Warning, "[LevelManager]", 17, false, {}, false);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ComposedWarning);

void BM_WarningToCapturedConsole(benchmark::State& state) {
    platform::console::LogCapture capture;
    for (auto _ : state) {
        A::Warning("Level loaded", "[LevelManager]");
        capture.Clear();
    }
}
BENCHMARK(BM_WarningToCapturedConsole);

void BM_FormatGeneralFloat(benchmark::State& state) {
    float value = 62.5f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::FormatGeneral(value));
        value += 0.001f;
    }
}
BENCHMARK(BM_FormatGeneralFloat);

void BM_FormatFixedOneDecimal(benchmark::State& state) {
    double value = 59.96;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::FormatFixed(value, 1));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatFixedOneDecimal);

void BM_FormatLevelText(benchmark::State& state) {
    int level = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::Format("Level {0}", level++));
}
BENCHMARK(BM_FormatLevelText);

} // namespace
