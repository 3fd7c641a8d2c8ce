// The GL and X11 libraries are built without frame pointers, so the sanitizers' quick stack
// walk loses their frames and the leak suppressions for them cannot match. Walk slowly here;
// only these display tests pay for it.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
