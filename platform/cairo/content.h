// Text fields and run-time images, drawn directly each frame (they are small and cheap).
#pragma once

#include <cairo.h>

#include "engine/art_pack.h"
#include "engine/clip.h"

namespace platform {

// The text in DejaVu Sans, aligned within the box whose top-left corner is the origin.
void drawText(cairo_t* cr, const eng::TextStyle& style, double alpha);

// A straight-RGBA image with its top-left corner at the origin, one unit per pixel.
void drawImage(cairo_t* cr, const eng::Image& img, double alpha);

}  // namespace platform
