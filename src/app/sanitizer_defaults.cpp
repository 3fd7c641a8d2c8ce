// Only read in sanitizer builds. The game binary loads the GL driver, the sound server client and
// X11, which leave allocations behind at exit from libraries already unloaded, so their frames
// cannot be named or suppressed. The leak check is left to the unit tests, which cover our code;
// here the address and undefined-behaviour checks still run. (A full stack walk on every
// allocation would name them, but it deadlocks against the driver's code generator.)
extern "C" int __lsan_is_turned_off() { return 1; }
