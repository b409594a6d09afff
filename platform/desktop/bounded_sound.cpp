#include "bounded_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <mutex>

namespace platform {

namespace {

// SDL's own allocator, which ours hands every request on to: a block from either is the same.
SDL_malloc_func sdlMalloc;
SDL_calloc_func sdlCalloc;
SDL_realloc_func sdlRealloc;
SDL_free_func sdlFree;

// What the load on this thread may still allocate; other threads allocate as usual.
struct Budget {
  std::size_t left;
  bool exceeded = false;
};
thread_local Budget* budget = nullptr;

bool allowed(std::size_t bytes) {
  if (!budget) return true;
  if (budget->exceeded || bytes > budget->left) {
    budget->exceeded = true;
    return false;
  }
  budget->left -= bytes;
  return true;
}

void* countedMalloc(std::size_t n) { return allowed(n) ? sdlMalloc(n) : nullptr; }
void* countedCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  return allowed(count * size) ? sdlCalloc(count, size) : nullptr;
}
void* countedRealloc(void* p, std::size_t n) { return allowed(n) ? sdlRealloc(p, n) : nullptr; }

}  // namespace

// Installed once and never taken away, so every block is freed by the allocator that made it.
void countSoundAllocations() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, sdlFree);
  });
}

Mix_Chunk* loadBoundedSound(const std::string& path, std::string& error, std::size_t limit) {
  countSoundAllocations();
  Budget b{limit};
  budget = &b;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  budget = nullptr;
  if (b.exceeded) {
    // A decoder that stops at a failed allocation may still hand back what it had.
    if (chunk) Mix_FreeChunk(chunk);
    error = "it decodes to more than " + std::to_string(limit >> 20) + " MB";
    return nullptr;
  }
  if (!chunk) error = Mix_GetError();
  return chunk;
}

}  // namespace platform
