// Starts the game on the page: a loading screen while the pack is fetched (and any picture its
// index lacks is measured), then the module loads and checks it exactly as the desktop does (a
// faulty pack is shown, not played), and the page's loop runs the game. window.makeover gives tests and developers the
// headless driver's commands against the live game.
import { loadPack, measurePictures, pictureSource } from './pack_loader.js';
import { StagePainter } from './stage_painter.js';
import { takePhoto } from './photo.js';
import { albumCount, albumKeep, albumPicture } from './album.js';
import { WebAudioSounds } from './audio.js';
import { WakeLock, fetchPicture, handPicture, openLink, storeLoad, storeSave } from './platform_host.js';
import { BackKey, PointerInput, fitStage, toClient, watchVisibility } from './input.js';
import { askLandscapeOnFirstTap, askPersistentStorage, watchUpright } from './phone.js';

const params = new URLSearchParams(location.search);
// ?debug: the driver's lines (sound:, ad:, log: ...) and the start-up times go to the console.
// Without it the page writes nothing there.
const debug = params.has('debug');
const say = debug ? (...a) => console.log(...a) : () => {};
const PACK_DIR = '/pack';

const el = id => document.getElementById(id);

function progress(done, total) {
  el('progress-bar').style.width = (100 * done / Math.max(1, total)).toFixed(1) + '%';
}

function showFaults(title, lines) {
  el('loading').hidden = true;
  el('faults').hidden = false;
  el('faults-title').textContent = title;
  const list = el('faults-list');
  list.textContent = '';
  for (const line of lines) {
    const li = document.createElement('li');
    li.textContent = line;
    list.appendChild(li);
  }
}

// ?noindex (for tests and developers) leaves out the pack's index: the page measures every picture.
function writePack(FS, files) {
  for (const [path, bytes] of files) {
    if (path === 'pictures.index' && params.has('noindex')) continue;
    const full = PACK_DIR + '/' + path;
    FS.mkdirTree(full.slice(0, full.lastIndexOf('/')));
    FS.writeFile(full, bytes);
  }
}

function giveMeasurements(module, pictures) {
  const str = s => {
    const size = module.lengthBytesUTF8(s) + 1;
    const p = module._malloc(size);
    module.stringToUTF8(s, p, size);
    return p;
  };
  for (const m of pictures) {
    const path = str(m.path), error = str(m.error || '');
    let alpha = 0;
    if (m.alpha) {
      alpha = module._malloc(m.alpha.length);
      module.HEAPU8.set(m.alpha, alpha);
    }
    const vb = m.viewBox || { x: 0, y: 0, w: 0, h: 0 };
    module._mk_picture(path, m.id, error, vb.x, vb.y, vb.w, vb.h, m.cellsX || 0, m.cellsY || 0, alpha);
    module._free(path);
    module._free(error);
    if (alpha) module._free(alpha);
  }
}

function takeString(module, ptr) {
  const s = module.UTF8ToString(ptr);
  module._mk_free(ptr);
  return s;
}

function withString(module, s, fn) {
  const size = module.lengthBytesUTF8(s) + 1;
  const p = module._malloc(size);
  module.stringToUTF8(s, p, size);
  try {
    return fn(p);
  } finally {
    module._free(p);
  }
}

function registerServiceWorker() {
  if (!('serviceWorker' in navigator) || params.has('nosw')) return;
  navigator.serviceWorker.register('sw.js').catch(() => {});
}

async function boot() {
  registerServiceWorker();
  askPersistentStorage();
  askLandscapeOnFirstTap();
  const base = new URL(params.get('art') || 'art/', location.href).href.replace(/\/?$/, '/');
  const canvas = el('stage');
  watchUpright(el('turn'), canvas);
  let module = null;
  let sound = null;
  const wake = new WakeLock();
  const exited = () => { el('goodbye').hidden = false; };
  let backKey = null;

  // What the module calls (Module.host in the C++ services).
  const host = {
    print: text => { if (debug) for (const line of text.split('\n')) if (line) console.log(line); },
    painter: null,
    sound: {
      create: (id, path) => sound.create(id, path),
      play: (pb, id, pos, loops) => sound.play(pb, id, pos, loops),
      stop: pb => sound.stop(pb),
      setVolume: v => sound.setVolume(v),
    },
    storeLoad,
    storeSave,
    openLink,
    setAwake: awake => wake.set(awake),
    fetchPicture: (id, url) => {
      remotePictures.asked++;
      fetchPicture(module, id, url).finally(() => { remotePictures.answered++; });
    },
    takePhoto: (f64, at, count, u8, w, h) => (host.painter ? takePhoto(host.painter, f64, at, count, u8, w, h) : null),
    albumKeep: (f64, at, count, u8, w, h, most) => (host.painter ? albumKeep(host.painter, f64, at, count, u8, w, h, most) : false),
    albumCount,
    albumPicture: (id, index) => albumPicture(index, (w, h, rgba) => handPicture(module, id, w, h, rgba)),
    exit: () => {
      if (sound) sound.suspend();
      wake.set(false);
      running = false;
      exited();
      if (backKey) backKey.leave();
    },
  };
  let running = false;
  // The remote pictures the game asked for, and how many of them the page has answered (with a
  // picture or with nothing): a test knows from it when the page has given up on one.
  const remotePictures = { asked: 0, answered: 0 };

  const fonts = document.fonts
    ? Promise.all(['22px "DejaVu Sans"', 'bold 22px "DejaVu Sans"'].map(f => document.fonts.load(f))).catch(() => {})
    : Promise.resolve();
  const modulePromise = window.createMakeover({ host, print: host.print, printErr: t => { if (debug) console.error(t); } });
  const t0 = performance.now();
  const pack = await loadPack(base, progress);
  const t1 = performance.now();
  module = await modulePromise;
  await fonts;

  writePack(module.FS, pack.files);
  // The module has its copies now.
  pack.files.clear();
  const ids = new Map(pack.pictures.map((path, id) => [path, id]));
  for (const [path, id] of ids) withString(module, path, p => module._mk_picture_id(p, id));
  if (params.has('ads')) withString(module, params.get('ads'), p => module._mk_ads(p));
  for (const setting of params.getAll('set')) {
    if (!withString(module, setting, p => module._mk_setting(p))) console.error('makeover: unknown setting ' + setting);
  }
  const svgText = path => new TextDecoder().decode(module.FS.readFile(PACK_DIR + '/' + path));
  // ?unchecked (for developers): play a pack that loads even if it lacks some of what the
  // game needs; the lines of the check go to the console.
  const unchecked = params.has('unchecked');
  const load = () => takeString(module, withString(module, PACK_DIR, p => module._mk_load(p, unchecked ? 0 : 1)))
    .split('\n').filter(Boolean).map(l => l.split(PACK_DIR + '/').join(''));
  let faults = load();
  // Pictures the index holds no measures for are measured here, and the pack loaded again.
  const unindexed = takeString(module, module._mk_unindexed()).split('\n').filter(Boolean);
  let measured = 0;
  if (unindexed.length > 0) {
    const tables = await measurePictures(unindexed, ids, svgText, progress);
    giveMeasurements(module, tables);
    measured = tables.filter(m => m.alpha && !m.kept).length;
    faults = load();
  }
  const t2 = performance.now();
  say(`makeover: pack fetched in ${(t1 - t0).toFixed(0)} ms (${pack.bundled ? 'one bundle' : 'file by file'}), ` +
      `${unindexed.length} pictures measured, checked in ${(t2 - t1).toFixed(0)} ms`);
  if (faults.length && module._mk_loaded()) {
    for (const line of faults) console.warn('makeover: ' + line);
  } else if (faults.length) {
    showFaults('The art pack ' + base + ' cannot be used:', faults);
    window.makeover = { ready: false, faults };
    return;
  }

  // What the painter draws of each picture, by handle; its SVG is prepared when first drawn.
  const pictures = [];
  for (const line of takeString(module, module._mk_view_boxes()).split('\n').filter(Boolean)) {
    const [id, x, y, w, h] = line.split(' ').map(Number);
    const path = pack.pictures[id];
    pictures[id] = { viewBox: { x, y, w, h }, source: () => pictureSource(svgText(path)) };
  }
  host.painter = new StagePainter(canvas, pictures, () => module._mk_repaint(0));
  // The pack's Ogg Vorbis sounds have MP3 twins beside them on the server, for a browser without
  // a Vorbis decoder.
  const twin = path => (/\.ogg$/.test(path) && path.startsWith(PACK_DIR + '/')
    ? fetch(base + path.slice(PACK_DIR.length + 1).replace(/\.ogg$/, '.mp3'))
      .then(r => (r.ok ? r.arrayBuffer() : null)).then(b => b && new Uint8Array(b))
    : Promise.resolve(null));
  sound = new WebAudioSounds(path => module.FS.readFile(path), twin);
  fitStage(canvas, (w, h, scale) => {
    host.painter.dropRasters();
    module._mk_resize(w, h, scale);
  });
  const pointer = new PointerInput(canvas, (kind, id, mouse, x, y) => module._mk_pointer(kind, id, mouse, x, y),
                                   () => module._mk_pointer_release(), () => sound.unlock());
  window.addEventListener('keydown', () => sound.unlock());
  backKey = new BackKey(() => module._mk_key(0) !== 0);
  watchVisibility(visible => {
    if (!visible) pointer.release();
    module._mk_active(visible ? 1 : 0);
    // No sound is heard in the background (the game has set its volume to 0): let the device rest.
    if (visible) sound.unlock();
    else sound.suspend();
  });

  const paused = params.has('paused');
  module._mk_pause(paused ? 1 : 0);
  module._mk_start();
  // Paints until a whole frame is shown: the pictures it needs have been decoded.
  const paintWhole = async () => {
    for (;;) {
      module._mk_repaint(1);
      module._mk_frame(0);
      if (host.painter.shown && !host.painter.standIns) return;
      await new Promise(done => setTimeout(done, 5));
    }
  };
  canvas.hidden = false;
  await paintWhole();
  el('loading').hidden = true;

  running = true;
  let last = performance.now();
  let cursor = '';
  const tick = now => {
    if (!running) return;
    const hand = module._mk_frame(now - last) ? 'pointer' : 'default';
    last = now;
    if (hand !== cursor) canvas.style.cursor = cursor = hand;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);

  window.makeover = {
    ready: true,
    // Runs one line of the headless driver's commands; returns the lines it printed.
    command: line => takeString(module, withString(module, line, p => module._mk_command(p))).split('\n').filter(Boolean),
    // While paused the page's loop no longer moves the game's clock: `frames` and `wait` do.
    pause: () => module._mk_pause(1),
    resume: () => { last = performance.now(); module._mk_pause(0); },
    // Paints now, as the next animation frame would, once every picture it needs is decoded.
    paint: paintWhole,
    stageToClient: (x, y) => toClient(canvas, x, y),
    // Draws also the pictures that opaque pictures above them hide (the screen looks the same).
    drawAll: all => module._mk_draw_all(all ? 1 : 0),
    painter: host.painter,
    stats: () => ({ ...host.painter.stats, measured, wasmBytes: module.HEAPU8.length, playing: sound.active(), wakeLock: wake.held(), audio: sound.ctx ? sound.ctx.state : 'none',
                   remotePictures: { ...remotePictures } }),
  };
}

boot().catch(e => {
  console.error(e);
  const faults = [String(e && e.message || e)];
  showFaults('The game could not start:', faults);
  window.makeover = { ready: false, faults };
});
