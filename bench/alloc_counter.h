// Counts the heap allocations of the whole program, so a benchmark can report them per step.
#pragma once

#include <atomic>
#include <cstddef>

namespace bench {
std::size_t allocations();
}
