// The drawing commands the C++ scene walk hands the page's Canvas 2D painter
// (js/stage_painter.js), one frame at a time, as a flat list of numbers. Matrices are six
// numbers a b c d e f mapping content units to device pixels, as canvas setTransform takes them.
#pragma once

namespace web::cmd {

enum Op : int {
  // Every frame starts here: device width, height, a count and that many pixel boxes x0 y0 x1 y1
  // it draws (what changed; they do not overlap; the rest of the canvas keeps the frame before).
  kBeginFrame = 1,
  // picture-id alpha matrix
  kPicture = 2,
  // text-pointer text-bytes size colour box-width align(0 left, 1 center, 2 right) bold alpha matrix
  kText = 3,
  // image-key width height rgba-pointer (0: the page has it already) alpha matrix
  kImage = 4,
  // layer-key restart made-matrix need(x0 y0 x1 y1) limit(x0 y0 x1 y1) count, then count times:
  // x0 y0 x1 y1 width colour, in the layer's units; the page draws them into the layer's raster,
  // whose pixels are device pixels of the made matrix.
  kStrokeAdd = 5,
  // layer-key alpha matrix (the made matrix's device pixels -> device pixels now)
  kStrokeDraw = 6,
  // Offscreen layers, one for each group open, in device pixels: a layer covers at least the
  // group's box x0 y0 x1 y1 (within the box the pass draws) on whole pixels, and a pixel more in
  // width.
  kGroupBegin = 7,  // x0 y0 x1 y1: what follows draws into a new cleared layer
  kGroupMask = 8,   // the top layer is a shape: it cuts the layer below it ("destination-in")
  kGroupTint = 9,   // colour: the top layer becomes that colour where it has paint ("source-in")
  kGroupEnd = 10,   // alpha: the top layer is drawn onto the one below
  kForgetStrokes = 11,  // layer-key
  kForgetImage = 12,    // image-key
  kEndFrame = 13,
  // As kPicture, for a picture whose scale is changing (a tween): the page may draw it from a
  // raster of a nearby scale it has, and says so (it is sent again, as kPicture, once still).
  kPictureMoving = 14,
  // picture-id: a picture a timeline shown now has on another frame; the page decodes it ahead
  // of its first showing, so that frame is not held for it.
  kPrepare = 15,
  // picture-id: a picture the page has had that is neither on show nor to be shown soon; the page
  // lets go of its decoded image and its rasters (a later frame that shows it decodes it again).
  kForgetPicture = 16,
  // picture-id scale: as kPrepare, for a picture the game will show soon at that scale (device
  // pixels per unit of the picture); the page makes its raster ahead too.
  kPrepareAt = 17,
  // colour alpha x y width height: a picture that is one flat rectangle (a veil, a flash) shown
  // upright, drawn as a fill of that colour at that opacity over that box of device pixels; the
  // page neither decodes it nor keeps a raster of it. It starts on the whole pixel nearest x y,
  // as the picture's raster would.
  kFill = 18,
  // picture-id: the picture is on the canvas now (drawn in this frame or kept from the frames
  // before, outside the boxes drawn), until kOffCanvas says it is not: the page keeps the raster
  // it is drawn from whatever its budget, so the canvas never holds pixels of a raster it would
  // make again. Both come after the frame's drawing, before kEndFrame.
  kOnCanvas = 19,
  kOffCanvas = 20,
};

}  // namespace web::cmd
