// Paints the drawing commands of the C++ scene walk (platform/web/stage_commands.h) onto the
// page's canvas with Canvas 2D. Pictures are the pack's SVGs, rasterised once per scale and
// kept (one that is a flat rectangle comes as a fill, and keeps nothing); paint layers keep a
// raster each and only draw their new segments; opacity groups, tints and masks go through
// offscreen layers the size of the group's box in this frame, kept for the next frames and let
// go once unused for a while. A frame draws only the pixel boxes it is given (what changed);
// the rest of the canvas keeps the frame before. Each box is drawn in a pass of its own, and a
// pass leaves out the pictures and groups that miss its box.
//
// A picture the game says is changing its scale (a tween under way) is drawn from a raster of
// a scale near it, made in steps of a half octave, and run() says where: the game draws it
// again, exactly, once it holds still. A tween makes a few rasters, not one a frame.
//
// An SVG is decoded into an image when a frame first needs it, together with the others needed
// then, in one document (a sheet: a decoded SVG document costs most of its memory however little
// it draws). A decoded image is about as much memory as a raster: once a picture has its
// rasters and holds still, its
// image is let go, and decoded again only for a scale it has no raster of (a photo's painter
// draws from the rasters). A frame that needs a picture not decoded yet is not shown: the canvas
// keeps the frame before until every picture is there, run() says so, and onReady() asks for the
// frame again (the game draws the boxes of the frame held then too).
//
// The game says which pictures it will show soon, and where: they are decoded and rasterised
// ahead, when the page has nothing else to do, within a budget; and which it has left behind
// (neither on show nor to be shown soon): their images are let go then, and their rasters once
// more than a few megabytes of them are kept, those left longest ago first.
import { decodeSheet, sheetsOf } from './svg_images.js';

const STAGE_COLOUR = '#FDE8EF';
// Bytes of picture rasters kept between frames; those the pictures on the canvas are drawn from
// stay even beyond it (a busy stage shows some 50 MB of them at a phone's pixel ratio of 3).
const RASTER_BUDGET = 48 * 1024 * 1024;
const GRAIN = 64;  // paint layer rasters grow in blocks of this many pixels
const IMAGES_KEPT = 160;  // decoded SVG images kept between frames, at most
// Frames a decoded image is kept after it was decoded or its picture last changed scale: a
// picture that moves makes rasters of new scales from it.
const IMAGE_FRAMES_KEPT = 120;
// Bytes of rasters kept of pictures the game has left behind: a stage a child goes back to
// finds its pictures drawn, a whole makeover's stages are not kept.
const LEFT_KEPT = 16 * 1024 * 1024;
// Bytes of rasters made ahead of their pictures' showing and not drawn yet.
const AHEAD_BUDGET = 12 * 1024 * 1024;
// Pictures decoded in one document: those a frame waits for, and those decoded ahead in an idle
// moment (fewer: the page's thread parses them).
const SHEET_PICTURES = 24;
const AHEAD_SHEET = 8;
// Pictures decoded ahead that keep their images until first drawn: those past the budget of
// rasters made ahead. Beyond so many the page decodes nothing more ahead until some are drawn.
const AHEAD_IMAGES = 48;
// Bytes of rasters kept of a picture at scales it was drawn at before and not in this frame: a
// tween makes a raster at each of its steps, and a picture that zooms in would otherwise keep
// dozens of large ones it never shows again. A small picture that pulses keeps all of its own.
const LEFT_SCALES_KEPT = 4 * 1024 * 1024;
// Frames an offscreen layer of a group is kept while no group needs most of it: a group that
// shows again soon finds it, one on a stage left behind gives its pixels back.
const LAYER_FRAMES_KEPT = 30;
// Device pixels around a picture's, image's or paint layer's box that drawing it may still touch:
// its raster's last pixel rounded up, and the smoothing of a raster drawn scaled or turned.
const REACH = 4;

const Op = {
  BeginFrame: 1, Picture: 2, Text: 3, Image: 4, StrokeAdd: 5, StrokeDraw: 6, GroupBegin: 7,
  GroupMask: 8, GroupTint: 9, GroupEnd: 10, ForgetStrokes: 11, ForgetImage: 12, EndFrame: 13, PictureMoving: 14, Prepare: 15,
  ForgetPicture: 16, PrepareAt: 17, Fill: 18, OnCanvas: 19, OffCanvas: 20,
};

function colour(c) { return '#' + (c >>> 0).toString(16).padStart(6, '0'); }

// A raster let go gives back its pixels now rather than when the garbage collector next runs.
function letGo(raster) {
  raster.canvas.width = 0;
  raster.canvas.height = 0;
}

// The raster of `rasters` nearest scale `s`: the smallest at or above it, else the largest.
function nearest(rasters, s) {
  let best = null;
  for (const r of rasters.values()) {
    if (!best || (best.scale < s ? r.scale > best.scale : r.scale >= s && r.scale < best.scale)) best = r;
  }
  return best;
}

function newCanvas(w, h) {
  const c = document.createElement('canvas');
  c.width = Math.max(1, w);
  c.height = Math.max(1, h);
  return c;
}

export class StagePainter {
  // pictures: [{ source: () => Promise(SVG text), viewBox: { x, y, w, h } }] by the id the module
  // was given; onReady() is called when pictures a frame was waiting for have been decoded.
  constructor(canvas, pictures, onReady) {
    this.canvas = canvas;
    this.main = canvas.getContext('2d', { alpha: false });
    this.pictures = pictures.map(p => (p && p.source ? { source: p.source, vb: p.viewBox, rasters: new Map(),
                                                         image: null, decoding: null, failed: false, used: 0,
                                                         since: 0, aheadScale: 0 } : null));
    this.onReady = onReady;
    this.decoded = [];  // pictures with an image, oldest use first when trimmed
    this.ahead = [];    // pictures to decode ahead of their first showing
    this.toDecode = []; // { p, done } asked for in this turn, decoded together
    this.aheadBusy = false;
    this.waiting = 0;   // decodes a held frame waits for
    this.presented = 0; // frames shown
    this.shown = false; // whether the last frame was
    this.standIns = false; // whether it drew a picture from a raster of another scale
    this.pass = 0;       // which of a frame's boxes is drawn now, each in a pass of its own
    this.firstPass = this.lastPass = true;
    this.standInBoxes = []; // where, in device pixels: x0 y0 x1 y1 each
    this.exact = false; // never draws from stand-ins
    this.rasterBytes = 0;
    this.aheadBytes = 0; // of them made ahead and not drawn yet
    this.leftBehind = []; // pictures the game has left behind that have rasters, the first left first
    this.drawnNow = []; // pictures drawn in this frame
    this.layers = [];   // pooled offscreen layers, by depth
    this.stack = [];    // { ctx, canvas, box, x0, y0 } of the groups open now (x0 y0: the layer's place)
    this.strokes = new Map();
    this.images = new Map();
    this.frame = 0;
    this.box = null;    // the box the pass drawn now draws
    this.groupEnds = new Map(); // where each group of the frame ends, found when a pass first skips it
    this.text = new TextDecoder();
    this.stats = { frames: 0, held: 0, rasterised: 0, decoded: 0, segments: 0, drawnPixels: 0, boxes: 0, standIns: 0, prepared: 0,
                   skipped: 0, forgotten: 0, sheets: 0, fills: 0 };
  }

  // Whether every picture the commands draw can be drawn now; starts decoding those that cannot.
  ready(f64, at, end) {
    let ready = true;
    while (at < end) {
      const op = f64[at];
      if (op === Op.Picture || op === Op.PictureMoving) {
        const p = this.pictures[f64[at + 1]];
        if (p && !p.image && !p.failed && !p.rasters.has(this.scaleKey(f64, at + 3))) {
          // A moving picture is drawn from a raster of another scale meanwhile, and decoded again
          // only when none is within an octave above its scale: the stand-in it would make then.
          const standIn = op === Op.PictureMoving && !this.exact && p.rasters.size > 0;
          if (!standIn || !this.standInKept(p, this.scaleOf(f64, at + 3))) this.decode(p, !standIn);
          ready = ready && standIn;
        }
      }
      at = this.next(f64, at);
    }
    return ready;
  }

  // Where the command after the one at `at` starts.
  next(f64, at) {
    switch (f64[at]) {
      case Op.BeginFrame: return at + 4 + 4 * f64[at + 3];
      case Op.Picture: case Op.PictureMoving: return at + 9;
      case Op.Text: return at + 15;
      case Op.Image: return at + 12;
      case Op.StrokeAdd: return at + 18 + f64[at + 17] * 6;
      case Op.StrokeDraw: return at + 9;
      case Op.GroupBegin: return at + 5;
      case Op.GroupTint: case Op.GroupEnd: case Op.ForgetStrokes: case Op.ForgetImage: case Op.Prepare:
      case Op.ForgetPicture: case Op.OnCanvas: case Op.OffCanvas: return at + 2;
      case Op.PrepareAt: return at + 3;
      case Op.Fill: return at + 7;
      default: return at + 1;
    }
  }

  // Decodes picture `p`; a frame held for it (`hold`) is asked for again when it is ready.
  decode(p, hold = true) {
    p.left = false;
    if (!p.decoding) {
      p.decoding = new Promise(done => {
        this.toDecode.push({ p, done });
        if (this.toDecode.length === 1) queueMicrotask(() => this.decodeAsked());
      });
    }
    if (!hold || p.holding) return;
    p.holding = true;
    this.waiting++;
    p.decoding.then(() => {
      p.holding = false;
      if (--this.waiting === 0) this.onReady();
    });
  }

  // Decodes the pictures asked for in this turn, in sheets.
  async decodeAsked() {
    const asked = this.toDecode;
    this.toDecode = [];
    const texts = await Promise.all(asked.map(a => a.p.source().catch(() => null)));
    const entries = [];
    asked.forEach((a, k) => {
      if (texts[k] === null) this.takeImage(a, null);
      else entries.push({ text: texts[k], vb: a.p.vb, asked: a });
    });
    for (const sheet of sheetsOf(entries, SHEET_PICTURES)) {
      this.stats.sheets++;
      decodeSheet(sheet).then(images => sheet.forEach((e, k) => this.takeImage(e.asked, images[k])));
    }
  }

  // What a picture's decode gave: its image, or null when it could not be decoded.
  takeImage({ p, done }, image) {
    this.stats.decoded++;
    if (!image) p.failed = true;
    else if (p.left) image.release();  // the game left it behind meanwhile
    else {
      p.image = image;
      p.since = this.frame;
      this.decoded.push(p);
    }
    p.decoding = null;
    done();
  }

  // Decodes a picture a later frame will show, holding no frame for it: one at a time, when the
  // page has nothing else to do, so decoding ahead never makes a frame late.
  prepare(id) {
    const p = this.pictures[id];
    if (!p || p.image || p.failed || p.decoding) return;
    p.left = false;
    this.ahead.push(p);
    this.decodeAhead();
  }

  // As prepare(), for a picture to be shown at scale `s`: its raster is made ahead too, and its
  // image let go then.
  prepareAt(id, s) {
    const p = this.pictures[id];
    if (!p || p.failed || p.rasters.has(s.toFixed(4))) return;
    p.left = false;
    p.aheadScale = s;
    if (p.image) this.makeAhead(p);
    else if (!p.decoding) {
      this.ahead.push(p);
      this.decodeAhead();
    }
  }

  // The raster of `p` at the scale it is to be shown at, made ahead.
  makeAhead(p) {
    const s = p.aheadScale;
    p.aheadScale = 0;
    const key = s.toFixed(4);
    if (!p.image || p.rasters.has(key)) return;
    const r = this.makeRaster(p, s, key);
    if (!r) return;
    r.ahead = true;
    r.lastUsed = this.frame;
    this.aheadBytes += r.bytes;
  }

  decodeAhead() {
    if (this.aheadBusy || !this.ahead.length) return;
    this.aheadBusy = true;
    const idle = window.requestIdleCallback || (work => setTimeout(() => work({ timeRemaining: () => 50 }), 50));
    idle(deadline => {
      let p;
      while ((p = this.ahead.shift()) && ((p.image && !p.aheadScale) || p.failed || p.decoding || p.left));
      if (!p) {
        this.aheadBusy = false;
        return;
      }
      if (p.image && this.aheadBytes > AHEAD_BUDGET) {
        // Over the budget: its raster is made when it is first drawn, from the image it keeps.
        p.aheadScale = 0;
        this.aheadBusy = false;
        this.decodeAhead();
        return;
      }
      if (deadline.timeRemaining() < 5) {
        this.ahead.unshift(p);
        this.aheadBusy = false;
        this.decodeAhead();
        return;
      }
      p.used = this.frame;  // not the first let go
      if (p.image) {
        this.makeAhead(p);
        this.aheadBusy = false;
        this.decodeAhead();
        return;
      }
      if (this.decoded.reduce((n, q) => n + (q.rasters.size ? 0 : 1), 0) >= AHEAD_IMAGES) {
        this.ahead.unshift(p);  // asked for again at the end of a frame
        this.aheadBusy = false;
        return;
      }
      // Decoded with the next few that need it, in one sheet; their rasters are made one an idle
      // moment after.
      const group = [p];
      for (let k = 0; k < this.ahead.length && group.length < AHEAD_SHEET;) {
        const q = this.ahead[k];
        if (q.image || q.failed || q.decoding || q.left) k++;
        else group.push(...this.ahead.splice(k, 1));
      }
      for (const q of group) {
        q.used = this.frame;
        this.stats.prepared++;
        this.decode(q, false);
      }
      Promise.all(group.map(q => q.decoding)).then(() => {
        this.ahead.unshift(...group.filter(q => q.image && q.aheadScale && !q.left));
        this.aheadBusy = false;
        this.decodeAhead();
      });
    }, { timeout: 2000 });
  }

  // Picture `id` is on the canvas now (drawn or kept from frames before), or no longer.
  onCanvas(id, on) {
    const p = this.pictures[id];
    if (p) p.onCanvas = on;
  }

  // The game has left picture `id` behind: its image goes now (a decode under way lets go of what
  // it makes), its rasters when more is kept of the pictures left behind than LEFT_KEPT.
  forget(id) {
    const p = this.pictures[id];
    if (!p || p.left) return;
    p.left = true;
    if (p.image) {
      p.image.release();
      p.image = null;
      this.decoded.splice(this.decoded.indexOf(p), 1);
    }
    p.aheadScale = 0;
    if (p.rasters.size) this.leftBehind.push(p);
    this.stats.forgotten++;
  }

  // Lets go of the rasters of the pictures left behind beyond LEFT_KEPT, and while there are more
  // than `most` bytes of rasters in all, those left longest ago first.
  trimLeft(most) {
    this.leftBehind = this.leftBehind.filter(p => p.left && p.rasters.size);  // not shown again since
    let kept = 0;
    for (let at = this.leftBehind.length - 1; at >= 0; at--) {
      const p = this.leftBehind[at];
      for (const r of p.rasters.values()) kept += r.bytes;
      if (kept > LEFT_KEPT) this.letGoRasters(p);
    }
    for (const p of this.leftBehind) if (this.rasterBytes > most) this.letGoRasters(p);
    this.leftBehind = this.leftBehind.filter(p => p.rasters.size);
  }

  letGoRasters(p) {
    for (const [key, r] of p.rasters) this.dropRaster(p, key, r);
  }

  dropRaster(p, key, r) {
    p.rasters.delete(key);
    this.rasterBytes -= r.bytes;
    if (r.ahead) this.aheadBytes -= r.bytes;
    letGo(r);
  }

  // Lets go of the images of pictures that have their rasters and hold still.
  releaseStillImages() {
    let kept = 0;
    for (const p of this.decoded) {
      if (p.rasters.size && !p.direct && this.frame - p.since > IMAGE_FRAMES_KEPT) {
        p.image.release();
        p.image = null;
      } else {
        this.decoded[kept++] = p;
      }
    }
    this.decoded.length = kept;
  }

  // Lets go of the images used longest ago, beyond those kept.
  trimImages() {
    if (this.decoded.length <= IMAGES_KEPT) return;
    this.decoded.sort((a, b) => a.used - b.used);
    let excess = this.decoded.length - IMAGES_KEPT;
    for (const p of this.decoded) {
      if (excess === 0) break;
      if (p.used === this.frame) continue;
      p.image.release();
      p.image = null;
      excess--;
    }
    this.decoded = this.decoded.filter(p => p.image);
  }

  scaleOf(m, i) { return Math.max(Math.hypot(m[i], m[i + 1]), Math.hypot(m[i + 2], m[i + 3])); }

  scaleKey(m, i) { return this.scaleOf(m, i).toFixed(4); }

  // Whether `p` has a raster to stand in for scale `s`: one from s to 2s.
  standInKept(p, s) {
    for (const r of p.rasters.values()) if (r.scale >= s && r.scale <= 2 * s) return true;
    return false;
  }

  target() { return this.stack.length ? this.stack[this.stack.length - 1].ctx : this.main; }

  // Where the canvas drawn on now has its top left corner, in device pixels: a group's layer
  // covers only the group's box.
  originX() { return this.stack.length ? this.stack[this.stack.length - 1].x0 : 0; }
  originY() { return this.stack.length ? this.stack[this.stack.length - 1].y0 : 0; }

  // Paints a frame's commands: 0 when the frame is held for pictures still decoding, 1 when it
  // is shown, 2 when it is shown with stand-ins (to be drawn again).
  run(f64, at, count, u8) {
    const end = at + count;
    // The paint layers and run-time pictures take their new content even from a frame not shown.
    this.shown = this.ready(f64, at, end);
    if (!this.shown) {
      this.stats.held++;
      this.prepareOnly(f64, at, end, u8);
      return 0;
    }
    this.presented++;
    this.standIns = false;
    this.standInBoxes.length = 0;
    // Each box is drawn by itself, clipped to that one rectangle: under a clip of several
    // rectangles the browser blends pictures a shade differently from a whole repaint.
    const boxes = f64[at] === Op.BeginFrame ? f64[at + 3] : 0;
    const passes = Math.max(1, boxes);
    for (this.pass = 0; this.pass < passes; this.pass++) {
      this.firstPass = this.pass === 0;
      this.lastPass = this.pass === passes - 1;
      this.draw(f64, at, end, u8);
    }
    this.pass = 0;
    this.firstPass = this.lastPass = true;
    if (this.standIns) this.stats.standIns++;
    return this.standIns ? 2 : 1;
  }

  // Another painter for `canvas`, with the pictures this one has decoded and nothing else: a
  // photo's, drawn with draw() at once. A picture whose image was let go is drawn from the
  // nearest of this painter's rasters; one not decoded yet is left out.
  offscreen(canvas) {
    const other = new StagePainter(canvas, [], () => {});
    other.exact = true;  // drawn once: no stand-ins
    other.pictures = this.pictures.map(p => (p ? { source: p.source, vb: p.vb, rasters: new Map(), image: p.image,
                                                   decoding: null, failed: !p.image && !p.rasters.size, used: 0,
                                                   shared: p.rasters } : null));
    return other;
  }

  // Lets go of the pixels of every canvas this painter made: a photo's painter, once the photo is
  // drawn (the rasters it shares with the page's painter stay).
  letGoAll() {
    this.dropRasters();
    for (const key of [...this.strokes.keys()]) this.forgetStrokes(key);
    for (const key of [...this.images.keys()]) this.forgetImage(key);
    for (const layer of this.layers) if (layer) letGo(layer);
    this.layers = [];
  }

  // Paints the commands from `at` to `end` into `canvas` with an offscreen() painter, and lets go
  // of what that one made: a photo.
  drawInto(canvas, f64, at, end, u8) {
    const own = this.offscreen(canvas);
    try {
      own.draw(f64, at, end, u8);
    } finally {
      own.letGoAll();
    }
  }

  // Paints the commands from `at` to `end`, whether or not every picture is there.
  draw(f64, at, end, u8) {
    while (at < end) {
      const op = f64[at++];
      switch (op) {
        case Op.BeginFrame: this.beginFrame(f64[at], f64[at + 1], f64, at + 3, f64[at + 2]); at += 3 + 4 * f64[at + 2]; break;
        case Op.Picture: this.picture(f64[at], f64[at + 1], f64, at + 2, false, true); at += 8; break;
        case Op.PictureMoving: this.picture(f64[at], f64[at + 1], f64, at + 2, true, true); at += 8; break;
        case Op.Text: this.drawText(f64, at, u8); at += 14; break;
        case Op.Fill: this.fill(f64, at); at += 6; break;
        case Op.Image: this.image(f64, at, u8); at += 11; break;
        case Op.StrokeAdd: at = this.firstPass ? this.strokeAdd(f64, at) : this.next(f64, at - 1); break;
        case Op.StrokeDraw: this.strokeDraw(f64[at], f64[at + 1], f64, at + 2); at += 8; break;
        case Op.GroupBegin:
          if (this.meets(f64[at], f64[at + 1], f64[at + 2], f64[at + 3])) {
            this.groupBegin(f64[at], f64[at + 1], f64[at + 2], f64[at + 3]);
            at += 4;
          } else {
            at = this.skipGroup(f64, at - 1, end, u8);
          }
          break;
        case Op.GroupMask: this.groupMask(); break;
        case Op.GroupTint: this.groupTint(f64[at]); at += 1; break;
        case Op.GroupEnd: this.groupEnd(f64[at]); at += 1; break;
        case Op.ForgetStrokes: if (this.lastPass) this.forgetStrokes(f64[at]); at += 1; break;
        case Op.ForgetImage: if (this.lastPass) this.forgetImage(f64[at]); at += 1; break;
        case Op.Prepare: if (this.firstPass) this.prepare(f64[at]); at += 1; break;
        case Op.ForgetPicture: if (this.lastPass) this.forget(f64[at]); at += 1; break;
        case Op.OnCanvas: case Op.OffCanvas: if (this.firstPass) this.onCanvas(f64[at], op === Op.OnCanvas); at += 1; break;
        case Op.PrepareAt: if (this.firstPass) this.prepareAt(f64[at], f64[at + 1]); at += 2; break;
        case Op.EndFrame: this.endFrame(); break;
        default: throw new Error('stage painter: unknown command ' + op);
      }
    }
  }

  prepareOnly(f64, at, end, u8) { this.keepUp(f64, at, end, u8, false); }

  // Draws nothing of the commands from `at` to `end` but keeps up what they change beside the
  // canvas: on a frame's first pass the paint layers' new segments, new run-time pictures, the
  // pictures to decode ahead and, when `drawn`, the pictures' rasters as if drawn; on its last,
  // what is forgotten.
  keepUp(f64, at, end, u8, drawn) {
    while (at < end) {
      const op = f64[at];
      if (this.firstPass) {
        if (op === Op.StrokeAdd) this.strokeAdd(f64, at + 1);
        else if (op === Op.Image && f64[at + 4]) this.storeImage(f64[at + 1], f64[at + 2], f64[at + 3], f64[at + 4], u8);
        else if (op === Op.Prepare) this.prepare(f64[at + 1]);
        else if (op === Op.PrepareAt) this.prepareAt(f64[at + 1], f64[at + 2]);
        else if (op === Op.OnCanvas || op === Op.OffCanvas) this.onCanvas(f64[at + 1], op === Op.OnCanvas);
        else if (drawn && (op === Op.Picture || op === Op.PictureMoving))
          this.picture(f64[at + 1], f64[at + 2], f64, at + 3, op === Op.PictureMoving, false);
      }
      if (this.lastPass) {
        if (op === Op.ForgetStrokes) this.forgetStrokes(f64[at + 1]);
        else if (op === Op.ForgetImage) this.forgetImage(f64[at + 1]);
        else if (op === Op.ForgetPicture) this.forget(f64[at + 1]);
      }
      at = this.next(f64, at);
    }
  }

  // A paint layer or a run-time picture the game no longer draws: its pixels go now, not when
  // the garbage collector next runs.
  forgetStrokes(key) {
    const layer = this.strokes.get(key);
    if (layer && layer.canvas) letGo(layer);
    this.strokes.delete(key);
  }

  forgetImage(key) {
    const canvas = this.images.get(key);
    if (canvas) letGo({ canvas });
    this.images.delete(key);
  }

  // Whether device box x0 y0 x1 y1 shares pixels with the box of this pass.
  meets(x0, y0, x1, y1) {
    const b = this.box;
    return !b || x1 > b[0] && x0 < b[2] && y1 > b[1] && y0 < b[3];
  }

  // Whether a rectangle of content units x y w h under the matrix at m[i] may touch the pixels
  // of this pass.
  reaches(m, i, x, y, w, h) {
    const a = m[i], b = m[i + 1], c = m[i + 2], d = m[i + 3];
    const ex = m[i + 4] + a * x + c * y, ey = m[i + 5] + b * x + d * y;
    const ax = a * w, ay = b * w, cx = c * h, cy = d * h;
    return this.meets(ex + Math.min(0, ax) + Math.min(0, cx) - REACH, ey + Math.min(0, ay) + Math.min(0, cy) - REACH,
                      ex + Math.max(0, ax) + Math.max(0, cx) + REACH, ey + Math.max(0, ay) + Math.max(0, cy) + REACH);
  }

  // Passes over the group that starts at `at` (a GroupBegin) and misses this pass's box; where
  // the commands after it start. A mask's shape is not left out: its content needs it.
  skipGroup(f64, at, end, u8) {
    let after = this.groupEnds.get(at);
    if (after === undefined) {
      after = -1;
      for (let k = at, depth = 0; k < end; k = this.next(f64, k)) {
        const op = f64[k];
        if (op === Op.GroupBegin) depth++;
        else if (op === Op.GroupMask || op === Op.GroupEnd) depth--;
        if (depth > 0) continue;
        if (op === Op.GroupEnd) after = k + 2;
        break;
      }
      this.groupEnds.set(at, after);
    }
    if (after < 0) {
      this.groupBegin(f64[at + 1], f64[at + 2], f64[at + 3], f64[at + 4]);
      return at + 5;
    }
    this.stats.skipped++;
    if (this.firstPass || this.lastPass) this.keepUp(f64, at + 5, after, u8, true);
    return after;
  }

  // A frame of w x h device pixels that draws the `count` boxes (x0 y0 x1 y1, whole pixels that
  // do not overlap) from f64[at]; nothing outside them changes.
  beginFrame(w, h, f64, at, count) {
    if (this.firstPass) {
      this.frame++;
      this.stats.frames++;
      this.stats.boxes += count;
      this.groupEnds.clear();
    }
    this.width = w;
    this.height = h;
    this.stack.length = 0;
    const ctx = this.main;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.fillStyle = STAGE_COLOUR;
    ctx.beginPath();
    const b = count ? [Infinity, Infinity, -Infinity, -Infinity] : [0, 0, 0, 0];
    for (let n = 0; n < count; n++, at += 4) {
      if (count > 1 && n !== this.pass) continue;  // this pass draws one box
      const x0 = f64[at], y0 = f64[at + 1], x1 = f64[at + 2], y1 = f64[at + 3];
      ctx.rect(x0, y0, x1 - x0, y1 - y0);
      this.stats.drawnPixels += (x1 - x0) * (y1 - y0);
      b[0] = Math.min(b[0], x0); b[1] = Math.min(b[1], y0); b[2] = Math.max(b[2], x1); b[3] = Math.max(b[3], y1);
    }
    ctx.clip();
    ctx.fill();
    this.box = b;
  }

  endFrame() {
    this.main.restore();
    if (!this.lastPass) return;
    this.releaseStillImages();
    this.decodeAhead();
    this.trimImages();
    this.trimLayers();
    for (const p of this.drawnNow) this.trimScalesLeft(p);
    this.drawnNow.length = 0;
    if (this.leftBehind.length) this.trimLeft(RASTER_BUDGET);
    if (this.rasterBytes > RASTER_BUDGET) this.trimRasters();
  }

  // Lets go of the rasters used longest ago until those kept fit the budget; none this frame drew,
  // and none a picture on the canvas was last drawn from: its pixels there would not be those of
  // a raster made again (the picture's decode may differ by a shade), and it would be decoded
  // again for the next frame that draws over it.
  trimRasters() {
    const all = [];
    for (const p of this.pictures) {
      if (!p) continue;
      for (const [key, r] of p.rasters) if (r.lastUsed !== this.frame && !(p.onCanvas && r.lastUsed === p.used)) all.push([p, key, r]);
    }
    all.sort((a, b) => a[2].lastUsed - b[2].lastUsed);
    for (const [p, key, r] of all) {
      if (this.rasterBytes <= RASTER_BUDGET) break;
      this.dropRaster(p, key, r);
    }
  }

  // Lets go of the rasters of `p` at scales this frame did not draw it at, the longest unused
  // first, beyond the bytes kept of them.
  trimScalesLeft(p) {
    if (p.rasters.size < 2) return;
    const left = [...p.rasters].filter(([, r]) => r.lastUsed !== this.frame).sort((a, b) => b[1].lastUsed - a[1].lastUsed);
    let kept = 0;
    for (const [key, r] of left) {
      kept += r.bytes;
      if (kept <= LEFT_SCALES_KEPT) continue;
      this.dropRaster(p, key, r);
    }
  }

  // Forgets every picture raster (the canvas changed size).
  dropRasters() {
    for (const p of this.pictures) {
      if (!p) continue;
      for (const r of p.rasters.values()) letGo(r);
      p.rasters.clear();
    }
    this.rasterBytes = this.aheadBytes = 0;
  }

  // The raster to draw picture `p` at scale `s` from: its own, or a stand-in while it is
  // `moving` (its scale changing).
  raster(p, s, moving) {
    const key = s.toFixed(4);
    let r = p.rasters.get(key);
    if (p.used !== this.frame) this.drawnNow.push(p);
    p.used = this.frame;
    if (moving) p.since = this.frame;
    p.left = false;
    if (r && r.ahead) {
      r.ahead = false;
      this.aheadBytes -= r.bytes;
    }
    if (!r) {
      if (!p.image) {
        // A photo's painter draws from the page's rasters; a moving picture, while its image is
        // decoded again, from the raster nearest its scale.
        if (p.shared) return nearest(p.shared, s);
        if (!moving || this.exact || !p.rasters.size) return null;
        r = nearest(p.rasters, s);
        this.standIns = this.drewStandIn = true;
        r.lastUsed = this.frame;
        return r;
      }
      if (moving && !this.exact && p.rasters.size) {
        r = this.standIn(p, s);
        this.standIns = this.drewStandIn = true;
      } else {
        r = this.makeRaster(p, s, key);
      }
    }
    if (r) r.lastUsed = this.frame;
    return r;
  }

  // The smallest raster of `p` at a scale from s to 2s, or a new one at the half octave at or
  // above s.
  standIn(p, s) {
    let best = null;
    for (const r of p.rasters.values()) if (r.scale >= s && r.scale <= 2 * s && (!best || r.scale < best.scale)) best = r;
    if (best) return best;
    const step = Math.pow(2, Math.ceil(2 * Math.log2(s)) / 2);
    return p.rasters.get(step.toFixed(4)) || this.makeRaster(p, step, step.toFixed(4));
  }

  makeRaster(p, s, key) {
    const w = Math.ceil(p.vb.w * s), h = Math.ceil(p.vb.h * s);
    if (w * h > 16e6) {
      p.direct = true;  // too big to keep: drawn from the SVG itself, which is kept
      return null;
    }
    const canvas = newCanvas(w, h);
    p.image.draw(canvas.getContext('2d'), 0, 0, p.vb.w * s, p.vb.h * s);
    const r = { canvas, scale: s, bytes: w * h * 4, lastUsed: 0 };
    p.rasters.set(key, r);
    this.rasterBytes += r.bytes;
    this.stats.rasterised++;
    return r;
  }

  // Draws picture `id` where this pass may show it (`draw`). The first pass also keeps its
  // rasters and notes where it is drawn from a stand-in when some other pass draws it.
  picture(id, alpha, m, i, moving, draw) {
    const p = this.pictures[id];
    if (!p) return;
    const a = m[i], b = m[i + 1], c = m[i + 2], d = m[i + 3], e = m[i + 4], f = m[i + 5];
    const s = Math.max(Math.hypot(a, b), Math.hypot(c, d));
    if (!(s > 0)) return;
    if (draw && !this.reaches(m, i, p.vb.x, p.vb.y, p.vb.w, p.vb.h)) {
      draw = false;
      this.stats.skipped++;
    }
    if (!draw && !this.firstPass) return;
    this.drewStandIn = false;
    const r = this.raster(p, s, moving);
    if (this.drewStandIn && this.firstPass) this.standInBoxes.push(this.deviceBox(p.vb, m, i));
    if (!draw) return;
    const ctx = this.target();
    const ox = this.originX(), oy = this.originY();
    ctx.globalAlpha = alpha;
    if (!r) {
      if (!p.image) return;  // it could not be decoded
      ctx.setTransform(a, b, c, d, e - ox, f - oy);
      p.image.draw(ctx, p.vb.x, p.vb.y, p.vb.w, p.vb.h);
      return;
    }
    const k = r.scale;
    const tol = 1e-6 * k;
    if (Math.abs(b) < tol && Math.abs(c) < tol && Math.abs(a - k) < tol && Math.abs(d - k) < tol) {
      // Upright at the raster's own scale: placed on whole pixels, as crisp as drawn directly.
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.drawImage(r.canvas, Math.round(e + p.vb.x * k) - ox, Math.round(f + p.vb.y * k) - oy);
    } else {
      ctx.setTransform(a / k, b / k, c / k, d / k, e - ox, f - oy);
      ctx.imageSmoothingQuality = 'high';
      ctx.drawImage(r.canvas, p.vb.x * k, p.vb.y * k);
    }
  }

  // A picture that is one flat rectangle shown upright, drawn as a fill of device box x y w h:
  // nothing of it is decoded or kept. It starts on the whole pixel its raster would.
  fill(f, i) {
    const x = Math.round(f[i + 2]), y = Math.round(f[i + 3]), w = f[i + 4], h = f[i + 5];
    if (!this.meets(x - REACH, y - REACH, x + w + REACH, y + h + REACH)) {
      this.stats.skipped++;
      return;
    }
    const ctx = this.target();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = f[i + 1];
    ctx.fillStyle = colour(f[i]);
    ctx.fillRect(x - this.originX(), y - this.originY(), w, h);
    this.stats.fills++;
  }

  // The device pixels picture box `vb` covers under the matrix at m[i], with its soft edges.
  deviceBox(vb, m, i) {
    let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
    for (const x of [vb.x, vb.x + vb.w]) {
      for (const y of [vb.y, vb.y + vb.h]) {
        const dx = m[i] * x + m[i + 2] * y + m[i + 4], dy = m[i + 1] * x + m[i + 3] * y + m[i + 5];
        x0 = Math.min(x0, dx); y0 = Math.min(y0, dy); x1 = Math.max(x1, dx); y1 = Math.max(y1, dy);
      }
    }
    return [Math.floor(x0) - 2, Math.floor(y0) - 2, Math.ceil(x1) + 2, Math.ceil(y1) + 2];
  }

  // Copies up to `most` boxes of the stand-ins of the last frame into f64[at...]; how many.
  copyStandIns(f64, at, most) {
    const n = Math.min(most, this.standInBoxes.length);
    for (let k = 0; k < n; k++) f64.set(this.standInBoxes[k], at + 4 * k);
    return n;
  }

  drawText(f, i, u8) {
    const ptr = f[i], len = f[i + 1], size = f[i + 2], fill = f[i + 3], width = f[i + 4];
    const align = f[i + 5], bold = f[i + 6], alpha = f[i + 7];
    const text = this.text.decode(u8.subarray(ptr, ptr + len));
    const ctx = this.target();
    ctx.setTransform(f[i + 8], f[i + 9], f[i + 10], f[i + 11], f[i + 12] - this.originX(), f[i + 13] - this.originY());
    ctx.globalAlpha = alpha;
    ctx.font = (bold ? 'bold ' : '') + size + 'px "DejaVu Sans"';
    ctx.fillStyle = colour(fill);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    const probe = ctx.measureText('Hg');
    const ascent = probe.fontBoundingBoxAscent, lineHeight = ascent + probe.fontBoundingBoxDescent;
    let baseline = ascent;
    for (const line of text.split('\n')) {
      if (line) {
        const advance = ctx.measureText(line).width;
        const x = align === 1 ? (width - advance) / 2 : align === 2 ? width - advance : 0;
        ctx.fillText(line, x, baseline);
      }
      baseline += lineHeight;
    }
  }

  storeImage(key, w, h, ptr, u8) {
    const canvas = newCanvas(w, h);
    const pixels = new ImageData(new Uint8ClampedArray(u8.slice(ptr, ptr + w * h * 4).buffer), w, h);
    canvas.getContext('2d').putImageData(pixels, 0, 0);
    this.images.set(key, canvas);
  }

  image(f, i, u8) {
    const key = f[i], w = f[i + 1], h = f[i + 2], ptr = f[i + 3], alpha = f[i + 4];
    if (ptr && this.firstPass) this.storeImage(key, w, h, ptr, u8);
    const canvas = this.images.get(key);
    if (!canvas || !this.reaches(f, i + 5, 0, 0, canvas.width, canvas.height)) return;
    const ctx = this.target();
    ctx.setTransform(f[i + 5], f[i + 6], f[i + 7], f[i + 8], f[i + 9] - this.originX(), f[i + 10] - this.originY());
    ctx.globalAlpha = alpha;
    ctx.imageSmoothingQuality = 'high';
    ctx.drawImage(canvas, 0, 0);
  }

  // Makes the layer's raster cover `need` (within `limit`), keeping what it has drawn.
  cover(layer, need, limit) {
    const floorTo = v => Math.floor(v / GRAIN) * GRAIN, ceilTo = v => Math.ceil(v / GRAIN) * GRAIN;
    let x0 = Math.max(floorTo(need[0]), Math.floor(limit[0])), y0 = Math.max(floorTo(need[1]), Math.floor(limit[1]));
    let x1 = Math.min(ceilTo(need[2]), Math.ceil(limit[2])), y1 = Math.min(ceilTo(need[3]), Math.ceil(limit[3]));
    if (!(x1 > x0 && y1 > y0)) return !!layer.canvas;
    if (layer.canvas) {
      x0 = Math.min(x0, layer.x0);
      y0 = Math.min(y0, layer.y0);
      x1 = Math.max(x1, layer.x0 + layer.canvas.width);
      y1 = Math.max(y1, layer.y0 + layer.canvas.height);
      if (x0 === layer.x0 && y0 === layer.y0 && x1 - x0 === layer.canvas.width && y1 - y0 === layer.canvas.height)
        return true;
    }
    const grown = newCanvas(x1 - x0, y1 - y0);
    const ctx = grown.getContext('2d');
    if (layer.canvas) {
      ctx.drawImage(layer.canvas, layer.x0 - x0, layer.y0 - y0);
      letGo(layer);
    }
    layer.canvas = grown;
    layer.ctx = ctx;
    layer.x0 = x0;
    layer.y0 = y0;
    return true;
  }

  strokeAdd(f, i) {
    const key = f[i], restart = f[i + 1];
    const m = [f[i + 2], f[i + 3], f[i + 4], f[i + 5], f[i + 6], f[i + 7]];
    const need = [f[i + 8], f[i + 9], f[i + 10], f[i + 11]], limit = [f[i + 12], f[i + 13], f[i + 14], f[i + 15]];
    const count = f[i + 16];
    let at = i + 17;
    let layer = this.strokes.get(key);
    if (!layer || restart) {
      if (layer && layer.canvas) letGo(layer);
      layer = { canvas: null, ctx: null, x0: 0, y0: 0 };
      this.strokes.set(key, layer);
    }
    if (this.cover(layer, need, limit)) {
      const ctx = layer.ctx;
      ctx.setTransform(m[0], m[1], m[2], m[3], m[4] - layer.x0, m[5] - layer.y0);
      ctx.lineCap = 'round';
      ctx.lineJoin = 'round';
      // Each segment on its own, so the pixels do not depend on which frame drew it.
      for (let n = 0; n < count; n++, at += 6) {
        const x0 = f[at], y0 = f[at + 1], x1 = f[at + 2], y1 = f[at + 3], width = f[at + 4];
        if (!(width > 0)) continue;
        const c = colour(f[at + 5]);
        ctx.beginPath();
        if (x0 === x1 && y0 === y1) {
          // Chromium paints nothing for a round-capped segment of no length: the dot of a press
          // without movement is a filled circle.
          ctx.arc(x0, y0, width / 2, 0, 2 * Math.PI);
          ctx.fillStyle = c;
          ctx.fill();
        } else {
          ctx.moveTo(x0, y0);
          ctx.lineTo(x1, y1);
          ctx.lineWidth = width;
          ctx.strokeStyle = c;
          ctx.stroke();
        }
      }
      this.stats.segments += count;
    }
    return i + 17 + count * 6;
  }

  strokeDraw(key, alpha, m, i) {
    const layer = this.strokes.get(key);
    if (!layer || !layer.canvas || !this.reaches(m, i, layer.x0, layer.y0, layer.canvas.width, layer.canvas.height)) return;
    const ctx = this.target();
    ctx.setTransform(m[i], m[i + 1], m[i + 2], m[i + 3], m[i + 4] - this.originX(), m[i + 5] - this.originY());
    ctx.globalAlpha = alpha;
    ctx.drawImage(layer.canvas, layer.x0, layer.y0);
  }

  groupBegin(x0, y0, x1, y1) {
    const b = this.box;
    if (b) {
      x0 = Math.max(x0, b[0]); y0 = Math.max(y0, b[1]);
      x1 = Math.max(x0, Math.min(x1, b[2])); y1 = Math.max(y0, Math.min(y1, b[3]));
    }
    // The layer covers the box on whole pixels, so what is drawn on it lands on the same pixels
    // as on the canvas.
    const lx = Math.floor(x0), ly = Math.floor(y0);
    const w = Math.max(1, Math.ceil(x1) - lx), h = Math.max(1, Math.ceil(y1) - ly);
    const depth = this.stack.length;
    let layer = this.layers[depth];
    if (!layer) {
      const canvas = newCanvas(0, 0);
      layer = this.layers[depth] = { canvas, ctx: canvas.getContext('2d'), filled: 0 };
    }
    // A layer a pixel wider than the box: the browser blends a layer drawn whole a shade
    // differently from a part of one, and a group over the whole canvas would otherwise look
    // different in a whole repaint than in a box drawn again.
    if (layer.canvas.width <= w || layer.canvas.height < h) {
      // Grown in blocks, so a box that grows a little at each frame does not make a layer each time.
      const grown = (v, most) => Math.min(Math.ceil(v / GRAIN) * GRAIN, Math.max(v, most));
      layer.canvas.width = Math.max(layer.canvas.width, grown(w + 1, this.width + 1));
      layer.canvas.height = Math.max(layer.canvas.height, grown(h, this.height));
    }
    // The last frame that needed most of the layer.
    if (4 * w * h >= layer.canvas.width * layer.canvas.height) layer.filled = this.frame;
    const ctx = layer.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.clearRect(x0 - lx, y0 - ly, x1 - x0, y1 - y0);
    this.stack.push({ canvas: layer.canvas, ctx, box: [x0, y0, x1 - x0, y1 - y0], x0: lx, y0: ly });
  }

  // Lets go of the layers that no group has needed most of for a while: one that held a
  // whole-screen group would otherwise keep a canvas's worth of pixels for good. The next group
  // at its depth makes one its own size.
  trimLayers() {
    for (let depth = 0; depth < this.layers.length; depth++) {
      const layer = this.layers[depth];
      if (!layer || this.frame - layer.filled <= LAYER_FRAMES_KEPT) continue;
      letGo(layer);
      this.layers[depth] = null;
    }
  }

  // The group open now, or the canvas itself when none is.
  top() { return this.stack.length ? this.stack[this.stack.length - 1] : { ctx: this.main, x0: 0, y0: 0 }; }

  // Composites onto `top` (a group open now, or the canvas) within device box `box`, touching
  // nothing outside it.
  composite(top, box, op, alpha, draw) {
    const ctx = top.ctx;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(box[0] - top.x0, box[1] - top.y0, box[2], box[3]);
    ctx.clip();
    ctx.globalCompositeOperation = op;
    ctx.globalAlpha = alpha;
    draw(ctx);
    ctx.restore();
  }

  groupMask() {
    const shape = this.stack.pop();
    const content = this.top();
    const [x, y, w, h] = content.box;
    // What of the content's box the shape's box leaves out is clear in the shape.
    const [sx, sy, sw, sh] = shape.box;
    const ix0 = Math.max(x, sx), iy0 = Math.max(y, sy), ix1 = Math.min(x + w, sx + sw), iy1 = Math.min(y + h, sy + sh);
    const overlap = ix1 > ix0 && iy1 > iy0;
    if (overlap) {
      this.composite(content, [ix0, iy0, ix1 - ix0, iy1 - iy0], 'destination-in', 1,
                     ctx => ctx.drawImage(shape.canvas, ix0 - shape.x0, iy0 - shape.y0, ix1 - ix0, iy1 - iy0,
                                          ix0 - content.x0, iy0 - content.y0, ix1 - ix0, iy1 - iy0));
    }
    const outside = overlap ? [[x, y, w, iy0 - y], [x, iy1, w, y + h - iy1], [x, iy0, ix0 - x, iy1 - iy0],
                               [ix1, iy0, x + w - ix1, iy1 - iy0]] : [[x, y, w, h]];
    content.ctx.setTransform(1, 0, 0, 1, 0, 0);
    for (const [rx, ry, rw, rh] of outside) if (rw > 0 && rh > 0) content.ctx.clearRect(rx - content.x0, ry - content.y0, rw, rh);
  }

  groupTint(c) {
    const top = this.top();
    this.composite(top, top.box, 'source-in', 1, ctx => {
      ctx.fillStyle = colour(c);
      ctx.fillRect(top.box[0] - top.x0, top.box[1] - top.y0, top.box[2], top.box[3]);
    });
  }

  groupEnd(alpha) {
    const group = this.stack.pop();
    const into = this.top();
    const [x, y, w, h] = group.box;
    this.composite(into, group.box, 'source-over', alpha,
                   ctx => ctx.drawImage(group.canvas, x - group.x0, y - group.y0, w, h, x - into.x0, y - into.y0, w, h));
  }
}
