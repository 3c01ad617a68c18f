// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace tempconv::testing {

#if defined(__SANITIZE_ADDRESS__)
// Part of the sanitizer runtime's interface, though not of GCC's headers.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// The memory a leak would raise: resident memory in a normal build. Under
// AddressSanitizer resident memory climbs with any allocation traffic, leak
// or not, because freed blocks wait in a quarantine (256 MiB by default)
// before they are reused; there the heap bytes in use are counted instead.
// Linux only: it reads /proc.
inline qint64 MemoryInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    std::ifstream statm("/proc/self/statm");
    qint64 sizePages = 0;
    qint64 residentPages = 0;
    statm >> sizePages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
#endif
}

} // namespace tempconv::testing
