// Work shared out among a few threads for as long as one frame waits for it.
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// The threads a frame rasterises on (its own among them): most of the cores, a few at most.
unsigned frameThreads();

// Runs work(i) for every i below `count`, in order of i as threads come free, on up to `threads`
// threads of normal priority, this one among them; returns when every one is done. A thread the
// system will not start leaves its share to the others.
void onThreads(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

}  // namespace platform
