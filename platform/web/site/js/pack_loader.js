// Loads the art pack from the page's folder before the game starts. The build packs it into one
// file, pack.bundle (the manifest, the pictures' index, every picture and sound); a folder without
// one (another pack, ?art=URL) is fetched file by file as its manifest names them. The module's own
// loader then checks the pack exactly as on the desktop, taking each picture's measures (its view
// box and the cells where it has paint) from the pack's index.
//
// A picture the index holds no measures for is measured here, as the desktop's decoder reads it:
// the view box, and the alpha of each cell when the picture is drawn at the cell size. That means
// drawing the picture, so what this browser measured is kept (measure_cache.js) for the next start,
// keyed by each file's text.
import { MeasureCache } from './measure_cache.js';
import { decodeSvg } from './svg_images.js';

const CONCURRENCY = 2;  // pictures measured at once: the work is the page's own thread's
const MAX_SIDE = 4096;  // units; the C++ side refuses larger pictures
const PAINTED = 8;      // the C++ side counts a cell whose alpha is at least this

// Paths the manifest may use; anything else is left for the C++ loader to report.
function safePath(p) {
  return typeof p === 'string' && p.length > 0 && !p.startsWith('/') && !p.includes('\\') &&
         !p.split('/').includes('..');
}

function namedFiles(manifest) {
  if (!manifest || typeof manifest !== 'object') return { pictures: [], sounds: [] };
  const pictures = new Set(), sounds = new Set();
  const symbols = manifest.symbols && typeof manifest.symbols === 'object' ? manifest.symbols : {};
  for (const sym of Object.values(symbols)) {
    for (const layer of (sym && Array.isArray(sym.layers) ? sym.layers : [])) {
      for (const span of (layer && Array.isArray(layer.spans) ? layer.spans : [])) {
        if (span && safePath(span.picture)) pictures.add(span.picture);
      }
    }
  }
  // the other looks of the art: each listed picture and its substitute
  const variants = manifest.variants && typeof manifest.variants === 'object' ? manifest.variants : {};
  for (const looks of Object.values(variants)) {
    if (!looks || typeof looks !== 'object') continue;
    for (const [from, to] of Object.entries(looks)) {
      if (safePath(from)) pictures.add(from);
      if (safePath(to)) pictures.add(to);
    }
  }
  const named = manifest.sounds && typeof manifest.sounds === 'object' ? manifest.sounds : {};
  for (const file of Object.values(named)) if (safePath(file)) sounds.add(file);
  return { pictures: [...pictures], sounds: [...sounds] };
}

export const BUNDLE = 'pack.bundle';
const INDEX = 'pictures.index';

async function fetchBytes(url) {
  try {
    const r = await fetch(url);
    if (!r.ok) return null;
    return new Uint8Array(await r.arrayBuffer());
  } catch (e) {
    return null;
  }
}

function parseViewBox(text) {
  if (!text) return null;
  const v = text.trim().split(/[\s,]+/).map(Number);
  if (v.length !== 4 || v.some(n => !Number.isFinite(n))) return null;
  return { x: v[0], y: v[1], w: v[2], h: v[3] };
}

export function cellSize(w, h) { return Math.max(w, h) < 128 ? 0.5 : 1; }

// The game's typeface inside the pictures that have text: an SVG drawn as an image cannot reach
// the page's fonts, and a phone does not have DejaVu Sans, so the faces it uses go in as data.
const faces = new Map();
function face(weight) {
  if (!faces.has(weight)) {
    const file = weight === 'bold' ? 'fonts/DejaVuSans-Bold.ttf' : 'fonts/DejaVuSans.ttf';
    faces.set(weight, fetch(file)
      .then(r => (r.ok ? r.blob() : Promise.reject(new Error(file))))
      .then(blob => new Promise(done => {
        const reader = new FileReader();
        reader.onload = () => done(`@font-face{font-family:"DejaVu Sans";font-weight:${weight};src:url(${reader.result})}`);
        reader.readAsDataURL(new Blob([blob], { type: 'font/ttf' }));
      }))
      .catch(() => ''));
  }
  return faces.get(weight);
}

// The SVG text the page draws: its own size is its view box, as librsvg lays the document out,
// with the faces of its text.
async function drawableSource(doc, vb) {
  const root = doc.documentElement;
  root.setAttribute('width', String(vb.w));
  root.setAttribute('height', String(vb.h));
  const texts = doc.getElementsByTagNameNS('http://www.w3.org/2000/svg', 'text');
  if (texts.length > 0) {
    const source = new XMLSerializer().serializeToString(doc);
    const weights = [/bold|[6-9]00/.test(source) ? 'bold' : null, 'normal'].filter(Boolean);
    const style = doc.createElementNS('http://www.w3.org/2000/svg', 'style');
    style.textContent = (await Promise.all(weights.map(face))).join('');
    root.insertBefore(style, root.firstChild);
  }
  return new XMLSerializer().serializeToString(doc);
}

let cellCanvas = null, cellContext = null;

// What the decoder needs of one SVG: { error } or { viewBox, cellsX, cellsY, alpha, source }.
// `alpha` holds 255 where the cell has paint and 0 elsewhere; `source` is what the painter draws.
export async function measurePicture(svgText, cache = null) {
  const doc = new DOMParser().parseFromString(svgText, 'image/svg+xml');
  const root = doc.documentElement;
  if (doc.getElementsByTagName('parsererror').length > 0 || !root || root.localName !== 'svg')
    return { error: 'it cannot be parsed as SVG' };
  const vb = parseViewBox(root.getAttribute('viewBox'));
  if (!vb || !(vb.w > 0) || !(vb.h > 0)) return { error: 'it has no viewBox' };
  const viewBox = vb;
  // The C++ side says why these are refused; nothing of them is drawn.
  if (vb.w > MAX_SIDE || vb.h > MAX_SIDE || /<image|:image|<script|:script|<foreignObject|:foreignObject/.test(svgText))
    return { viewBox, cellsX: 0, cellsY: 0, alpha: null, source: null };
  const source = await drawableSource(doc, vb);
  const cell = cellSize(vb.w, vb.h);
  const cellsX = Math.ceil(vb.w / cell), cellsY = Math.ceil(vb.h / cell);
  const known = cache ? await cache.get(source, cellsX * cellsY) : null;
  if (known) return { viewBox, cellsX, cellsY, alpha: known, source, kept: true };
  let image;
  try {
    image = await decodeSvg(source);
  } catch (e) {
    return { error: 'it cannot be drawn' };
  }
  // One canvas, sized anew (and so cleared) for each picture.
  if (!cellCanvas) {
    cellCanvas = document.createElement('canvas');
    cellContext = cellCanvas.getContext('2d', { willReadFrequently: true });
  }
  cellCanvas.width = cellsX;
  cellCanvas.height = cellsY;
  cellContext.drawImage(image.img, 0, 0, vb.w / cell, vb.h / cell);
  image.release();
  const rgba = cellContext.getImageData(0, 0, cellsX, cellsY).data;
  const alpha = new Uint8Array(cellsX * cellsY);
  for (let i = 0; i < alpha.length; i++) alpha[i] = rgba[i * 4 + 3] >= PAINTED ? 255 : 0;
  if (cache) cache.put(source, alpha);
  return { viewBox, cellsX, cellsY, alpha, source };
}

async function inPool(items, work) {
  let next = 0;
  const worker = async () => {
    while (next < items.length) await work(items[next++]);
  };
  await Promise.all(Array.from({ length: Math.min(CONCURRENCY, items.length) }, worker));
}

// The files of a bundle: a line naming the format, a line of JSON listing [path, bytes] of each
// file, then the files one after the other. Null when the bytes are not one.
export function unbundle(bytes) {
  const line = at => bytes.indexOf(10, at);
  const first = line(0), second = first < 0 ? -1 : line(first + 1);
  if (second < 0 || new TextDecoder().decode(bytes.subarray(0, first)) !== 'makeover bundle 1') return null;
  let list;
  try {
    list = JSON.parse(new TextDecoder().decode(bytes.subarray(first + 1, second)));
  } catch (e) {
    return null;
  }
  const files = new Map();
  let at = second + 1;
  for (const [path, size] of Array.isArray(list) ? list : []) {
    if (!safePath(path) || !Number.isInteger(size) || size < 0 || at + size > bytes.length) return null;
    files.set(path, bytes.subarray(at, at + size));
    at += size;
  }
  return at === bytes.length ? files : null;
}

function manifestOf(files) {
  const bytes = files.get('manifest.json');
  if (!bytes) return null;
  try {
    return JSON.parse(new TextDecoder().decode(bytes));
  } catch (e) {
    return null;  // the C++ loader names the fault
  }
}

// Fetches the pack at `base` (a folder URL ending in '/'). onProgress(done, total) follows it.
// Returns { files: Map(path -> bytes), pictures: [path] (sorted: a picture's place is its handle),
// bundled }; a file that could not be fetched is simply missing, for the C++ loader to report.
export async function loadPack(base, onProgress) {
  onProgress(0, 2);
  const bundle = await fetchBytes(base + BUNDLE);
  let files = bundle && unbundle(bundle);
  const bundled = !!files;
  if (!files) {
    files = new Map();
    const manifestBytes = await fetchBytes(base + 'manifest.json');
    if (manifestBytes) files.set('manifest.json', manifestBytes);
    const { pictures, sounds } = namedFiles(manifestOf(files));
    const wanted = [...pictures, ...sounds, INDEX];
    let done = 0;
    await Promise.all(wanted.map(async path => {
      const bytes = await fetchBytes(base + path.split('/').map(encodeURIComponent).join('/'));
      if (bytes) files.set(path, bytes);
      onProgress(1 + ++done / wanted.length, 2);
    }));
  }
  onProgress(2, 2);
  const pictures = namedFiles(manifestOf(files)).pictures.filter(p => files.has(p)).sort();
  return { files, pictures, bundled };
}

// Measures the pictures at `paths` (text(path) gives each one's SVG text), `ids` giving each its
// handle: [{ path, id, ...measurePicture() }]. onProgress(done, total) follows it.
export async function measurePictures(paths, ids, text, onProgress) {
  const cache = await MeasureCache.open();
  const measured = [];
  let done = 0;
  await inPool(paths, async path => {
    measured.push({ path, id: ids.get(path), ...await measurePicture(text(path), cache) });
    onProgress(++done, paths.length);
  });
  if (cache) await cache.finish();
  return measured;
}

// The value of attribute `name` of the SVG's root element, or null.
function rootAttribute(svgText, name) {
  const root = /<svg\b[^>]*>/.exec(svgText);
  const m = root && new RegExp(`\\s${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)')`).exec(root[0]);
  return m ? (m[1] ?? m[2]) : null;
}

// The SVG text the painter draws of a picture, made when it is first drawn. A picture that is
// already sized to its view box and has no text is drawn as it is: parsing it into a document
// only to write it out again would leave the document for the garbage collector at each decode.
export async function pictureSource(svgText) {
  const box = parseViewBox(rootAttribute(svgText, 'viewBox'));
  if (box && !/<text\b|:text\b/.test(svgText) && Number(rootAttribute(svgText, 'width')) === box.w &&
      Number(rootAttribute(svgText, 'height')) === box.h)
    return svgText;
  const doc = new DOMParser().parseFromString(svgText, 'image/svg+xml');
  const vb = parseViewBox(doc.documentElement && doc.documentElement.getAttribute('viewBox'));
  return vb ? drawableSource(doc, vb) : svgText;
}
