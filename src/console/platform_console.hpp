#pragma once

// The console of the platform the program is built for; CMakeLists.txt
// compiles the matching one.
#ifdef _WIN32
#include "console/windows_console.hpp"
#else
#include "console/posix_console.hpp"
#endif

namespace motor460 {

#ifdef _WIN32
using platform_console = windows_console;
#else
using platform_console = posix_console;
#endif

} // namespace motor460
