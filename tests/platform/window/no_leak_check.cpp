// Only read in sanitizer builds. These display tests load the GL driver and X11, which leave
// allocations behind at exit from libraries already unloaded, so their frames cannot be named or
// suppressed. Their leak check is left to the headless tests of the same code. (A full stack walk
// on every allocation would name them, but it deadlocks against the driver's code generator.)
extern "C" int __lsan_is_turned_off() { return 1; }
