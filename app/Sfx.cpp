/*
 * Looks up or creates a named sound's record, then starts it in one of two slots. Direct and
 * throttled plays share the record's last start time, so either one delays the next throttled one.
 */
#include "Sfx.h"

Sfx::Voice& Sfx::voice(const char* name) {
  auto it = voices_.find(std::string_view(name));
  if (it == voices_.end()) {
    it = voices_.emplace(name, Voice{}).first;
    it->second.id = sound_.create(name);
  }
  return it->second;
}

void Sfx::play(const char* name) {
  Voice& v = voice(name);
  const double now = scene_.now();
  v.lastAt = now;
  // The older of the two playbacks makes way; if it is still sounding, it stops.
  const std::size_t slot = v.startedAt[0] <= v.startedAt[1] ? 0 : 1;
  // Starts at 0, 100 and 200 ms use slots 0, 1 and 0; the third stops the first, still within
  // kLongestMs.
  if (v.playing[slot] && now - v.startedAt[slot] < kLongestMs) sound_.stop(v.playing[slot]);
  v.playing[slot] = sound_.play(v.id, 0, 0);
  v.startedAt[slot] = now;
}

void Sfx::playEvery(const char* name, double everyMs) {
  if (scene_.now() - voice(name).lastAt < everyMs) return;
  play(name);
}

void Sfx::declareArt(eng::ArtNeeds& n) {
  for (const char* s : {sfx::kTap, sfx::kTool, sfx::kSqueeze, sfx::kWater, sfx::kDryer, sfx::kBrush, sfx::kSwatch,
                        sfx::kSparkle, sfx::kGarment, sfx::kLock, sfx::kShutter, sfx::kTowel})
    n.sound(s);
}
