// The tests must never make a noise or depend on the machine's sound card: before anything in
// this executable opens an output, OpenAL Soft is limited to its own silent "No Output" driver.
// The OpenAL code paths still run in full.
#include <cstdlib>

namespace {

const bool kNullDriver = [] {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    return true;
}();

} // namespace
