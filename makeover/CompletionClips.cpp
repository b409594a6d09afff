#include "CompletionClips.h"

#include <algorithm>

namespace makeover {

int CompletionClip::lastActionFrame() const {
  int last = 1;
  for (const FrameSpan& s : stops) last = std::max(last, s.last);
  for (const auto& [frame, _] : emits) last = std::max(last, frame);
  return last;
}

const std::vector<CompletionClip>& completionClips() {
  // Step clips stop on every frame up to their last; where one frame before the last has no
  // action, the last request runs through it. One-shot clips stop only on their first and last.
  static const std::vector<CompletionClip> table = {
      {"Fill_barHand1_222", "spuma_par", 1, {{1, 88}}, {{88, "gata_spuma_par"}}},
      {"Fill_barHand1copy_229", "balsam_par", 1, {{1, 88}}, {{88, "gata_balsam_par"}}},
      {"Symbol155_216", "spuma_anim", 1, {{1, 59}, {61, 61}}, {{61, "gata_spalat_spuma"}}},
      {"Symbol165_227", "balsam_anim", 1, {{1, 63}, {65, 65}, {126, 126}},
       {{65, "gata_spalat_balsam"}, {126, "dispare_apa"}}},
      {"Symbol166copy_213", "uscat_par", 1, {{1, 80}, {82, 82}}, {{82, "gata_uscat_par"}}},
      {"sampon_239", "sampon_btn", 1, {{1, 1}, {84, 84}}, {{84, "gata_pus_sampon"}}},
      {"Symbol159_242", "balsam_btn", 1, {{1, 1}, {127, 127}}, {{127, "gata_pus_balsam"}}},
      {"prosop1_232", "prosop_btn", 2, {{1, 1}, {80, 80}}, {{80, "gata_prosop"}}},
      {"Symbol34_253", "crema_cearcane", 2, {{1, 1}, {114, 114}}, {{114, "gata_crema_cearcane"}}},
      {"Symbol207_260", "timer_anim", 2, {{1, 1}, {150, 150}}, {{150, "gata_timer_anim"}}},
      {"__353", "prosop_cap", 2, {{1, 1}, {20, 20}}, {{20, "gata_prosop_cap"}}},
  };
  return table;
}

namespace {

// The class of a completion clip: it only carries the frame actions.
class CompletionClipClass : public eng::Behaviour {
 public:
  CompletionClipClass(eng::Clip& self, const CompletionClip& def) {
    self.ignoreArtStops();
    for (const FrameSpan& s : def.stops)
      for (int f = s.first; f <= s.last; ++f) self.setFrameAction(f, eng::FrameAction::stopHere());
    for (const auto& [frame, event] : def.emits) self.setFrameAction(frame, eng::FrameAction::stopAndEmit(event));
  }
};

}  // namespace

void registerCompletionClips(eng::Scene& scene) {
  for (const CompletionClip& c : completionClips())
    scene.registerClass(c.symbol, [&c](eng::Clip& clip) { return std::make_unique<CompletionClipClass>(clip, c); });
}

void declareCompletionClips(eng::ArtNeeds& needs, int stage) {
  for (const CompletionClip& c : completionClips()) {
    if (c.stage != stage) continue;
    needs.symbol(c.symbol, c.lastActionFrame());
    needs.element("Level_1", c.instance, stage, stage, c.lastActionFrame());
  }
}

}  // namespace makeover
