#pragma once
// Software GL (Mesa's llvmpipe) loads LLVM, whose static constructors run all over its code
// when the driver loads: tens of MB of code pages (counted with the kernel's fault-around)
// stay mapped into the process though nothing runs most of them again.

namespace platform {

// Unmaps the pages of the GL driver's and LLVM's code from this process. They are clean pages
// of the library files, so any that is needed again is read back from the page cache; nothing
// writable is touched. Call it right after a GL context was made. Returns how many code
// mappings it found (0 where the driver is not such a library, e.g. on a phone).
int ReleaseDriverStartupCode();

} // namespace platform
