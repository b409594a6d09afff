// Her figure on the makeover screen, by the names of its clips: what bounces when she is happy
// and what the photo of the finished look keeps.
#pragma once

#include <string>
#include <vector>

namespace makeover {

// Clips that are hers whole: her body, face, eyes and smile, and the holder of every item she
// can wear.
const std::vector<std::string>& figureClips();
// The paint panels: each lies on her below its stand (paint, masks, lines, textures), with its
// controls (the stand, swatches, brush) from the stand up.
const std::vector<std::string>& paintPanels();
// The child of a paint panel from which on its controls lie.
inline constexpr const char* kPanelStand = "suport";
// Her hair as the wash leaves it, before the hair colour panel takes its place.
const std::vector<std::string>& washedHair();

}  // namespace makeover
