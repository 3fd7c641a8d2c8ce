/*
 * Parses the command line, then prints the usage text or hands the options to RunGame. A bad
 * option exits with 2 before storage or a window is opened.
 */
#include <cstdio>
#include <stdexcept>

#include "app/game_run.h"
#include "app/options.h"

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "corvane: %s\n%s", error.what(), app::UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    return app::RunGame(options);
}
