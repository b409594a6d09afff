// Counts the heap allocations of the whole program, so a benchmark can report them per step:
// those of the game and, where the build allows, those of the C libraries it draws with (cairo,
// pixman, librsvg), whose malloc, calloc and realloc calls pass through here too.
#pragma once

#include <atomic>
#include <cstddef>

namespace bench {
std::size_t allocations();
// Whether allocations() sees the C libraries' malloc too, not only operator new. (Not under
// AddressSanitizer, which owns malloc itself.)
bool countsCAllocations();
}  // namespace bench
