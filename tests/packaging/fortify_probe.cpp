// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// Compiled with the program's flags, for the packaging check: where the C
// library's calls are fortified, this copy of unknown length into a buffer of
// known size goes through the checked __memcpy_chk. The program itself
// copies only into heap buffers whose size the compiler cannot see, so it has
// no such call in which to find fortification.
#include <cstddef>
#include <cstring>

int FortifyProbe(const char *source, std::size_t length)
{
    char target[16] = {};
    std::memcpy(target, source, length);
    return target[0];
}
