#pragma once
// --stats: frame times per level, printed at exit. Per level (and for the frames before the
// first one, "boot"): frames, p50 / p99 / max of logic + physics and of the render stage,
// physics steps, and the process's peak resident memory when the level ended.
#include <string>
#include <vector>

namespace app {

struct FrameCost {
    double logicSeconds = 0;   // everything of the frame but the render stage
    double renderSeconds = 0;  // the render stage
    int physicsSteps = 0;
};

class FrameStats {
public:
    // The frames from now on count for this level; a level played again adds to its own row.
    void BeginLevel(const std::string& name);
    void AddFrame(const FrameCost& cost);
    // One line per level in the order they were first played, then the whole run.
    std::vector<std::string> Report() const;

    // Nearest-rank percentile (0..100) of the values; 0 for none.
    static double Percentile(std::vector<double> values, double percent);

private:
    struct Level {
        std::string name;
        std::vector<double> logic;
        std::vector<double> render;
        long physicsSteps = 0;
        long peakRssKb = 0;
    };
    Level& Current();
    static std::string Line(const std::string& name, const std::vector<double>& logic,
                            const std::vector<double>& render, long physicsSteps, long peakRssKb);

    std::vector<Level> levels_;
    std::size_t current_ = 0;
};

// The process's peak resident set so far, in kB (0 where the system does not say).
long PeakRssKb();

} // namespace app
