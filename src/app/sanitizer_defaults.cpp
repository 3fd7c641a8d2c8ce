// Only read in sanitizer builds. The GL and X11 libraries are built without frame pointers, so
// the quick stack walk loses their frames and the leak suppressions for them cannot match.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
