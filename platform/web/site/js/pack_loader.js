// Loads the art pack from the page's folder before the game starts: the manifest, every file it
// names, and for each SVG picture what the desktop's decoder reads of it — the view box, and
// the alpha of each cell when the picture is drawn at the cell size. The module's own pack
// loader then checks the pack from these, exactly as on the desktop.

const CONCURRENCY = 8;
const MAX_SIDE = 4096;  // units; the C++ side refuses larger pictures

// Paths the manifest may use; anything else is left for the C++ loader to report.
function safePath(p) {
  return typeof p === 'string' && p.length > 0 && !p.startsWith('/') && !p.includes('\\') &&
         !p.split('/').includes('..');
}

function namedFiles(manifest) {
  const pictures = new Set(), sounds = new Set();
  if (!manifest || typeof manifest !== 'object') return { pictures: [], sounds: [] };
  const symbols = manifest.symbols && typeof manifest.symbols === 'object' ? manifest.symbols : {};
  for (const sym of Object.values(symbols)) {
    for (const layer of (sym && Array.isArray(sym.layers) ? sym.layers : [])) {
      for (const span of (layer && Array.isArray(layer.spans) ? layer.spans : [])) {
        if (span && safePath(span.picture)) pictures.add(span.picture);
      }
    }
  }
  const named = manifest.sounds && typeof manifest.sounds === 'object' ? manifest.sounds : {};
  for (const file of Object.values(named)) if (safePath(file)) sounds.add(file);
  return { pictures: [...pictures], sounds: [...sounds] };
}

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
// the page's fonts, and a phone does not have DejaVu Sans, so the faces go in as data.
let faces = null;
function textFaces() {
  const face = (file, weight) => fetch(file)
    .then(r => (r.ok ? r.blob() : Promise.reject(new Error(file))))
    .then(blob => new Promise(done => {
      const reader = new FileReader();
      reader.onload = () => done(`@font-face{font-family:"DejaVu Sans";font-weight:${weight};src:url(${reader.result})}`);
      reader.readAsDataURL(new Blob([blob], { type: 'font/ttf' }));
    }))
    .catch(() => '');
  if (!faces) faces = Promise.all([face('fonts/DejaVuSans.ttf', 'normal'), face('fonts/DejaVuSans-Bold.ttf', 'bold')]).then(f => f.join(''));
  return faces;
}

// An <img> of the picture whose own size is its view box, as librsvg lays the document out.
async function pictureImage(doc, vb) {
  const root = doc.documentElement;
  if (doc.getElementsByTagNameNS('http://www.w3.org/2000/svg', 'text').length > 0) {
    const style = doc.createElementNS('http://www.w3.org/2000/svg', 'style');
    style.textContent = await textFaces();
    root.insertBefore(style, root.firstChild);
  }
  root.setAttribute('width', String(vb.w));
  root.setAttribute('height', String(vb.h));
  const text = new XMLSerializer().serializeToString(doc);
  const url = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
  const img = new Image();
  img.decoding = 'sync';
  img.src = url;
  await img.decode();
  return img;
}

// What the decoder needs of one SVG: { error } or { viewBox, cellsX, cellsY, alpha, image }.
export async function measurePicture(svgText) {
  const doc = new DOMParser().parseFromString(svgText, 'image/svg+xml');
  const root = doc.documentElement;
  if (doc.getElementsByTagName('parsererror').length > 0 || !root || root.localName !== 'svg')
    return { error: 'it cannot be parsed as SVG' };
  const vb = parseViewBox(root.getAttribute('viewBox'));
  if (!vb || !(vb.w > 0) || !(vb.h > 0)) return { error: 'it has no viewBox' };
  const viewBox = vb;
  // The C++ side says why these are refused; nothing of them is drawn.
  if (vb.w > MAX_SIDE || vb.h > MAX_SIDE || /<image|<script/.test(svgText))
    return { viewBox, cellsX: 0, cellsY: 0, alpha: null, image: null };
  let image;
  try {
    image = await pictureImage(doc, vb);
  } catch (e) {
    return { error: 'it cannot be drawn' };
  }
  const cell = cellSize(vb.w, vb.h);
  const cellsX = Math.ceil(vb.w / cell), cellsY = Math.ceil(vb.h / cell);
  const canvas = document.createElement('canvas');
  canvas.width = cellsX;
  canvas.height = cellsY;
  const ctx = canvas.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(image, 0, 0, vb.w / cell, vb.h / cell);
  const rgba = ctx.getImageData(0, 0, cellsX, cellsY).data;
  const alpha = new Uint8Array(cellsX * cellsY);
  for (let i = 0; i < alpha.length; i++) alpha[i] = rgba[i * 4 + 3];
  return { viewBox, cellsX, cellsY, alpha, image };
}

async function inPool(items, work) {
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const i = next++;
      await work(items[i], i);
    }
  };
  await Promise.all(Array.from({ length: Math.min(CONCURRENCY, items.length) }, worker));
}

// Fetches the pack at `base` (a folder URL ending in '/'). onProgress(done, total) follows it.
// Returns { files: Map(path -> bytes), pictures: [{ path, id, ...measurePicture() }] }; a file
// that could not be fetched is simply missing, for the C++ loader to report.
export async function loadPack(base, onProgress) {
  const files = new Map();
  const manifestBytes = await fetchBytes(base + 'manifest.json');
  let manifest = null;
  if (manifestBytes) {
    files.set('manifest.json', manifestBytes);
    try {
      manifest = JSON.parse(new TextDecoder().decode(manifestBytes));
    } catch (e) {
      manifest = null;  // the C++ loader names the fault
    }
  }
  const { pictures, sounds } = namedFiles(manifest);
  const total = pictures.length + sounds.length + 1;
  let done = 1;
  onProgress(done, total);
  const measured = [];
  await inPool([...pictures.map(p => ['picture', p]), ...sounds.map(s => ['sound', s])], async ([kind, path]) => {
    const bytes = await fetchBytes(base + path.split('/').map(encodeURIComponent).join('/'));
    if (bytes) {
      files.set(path, bytes);
      if (kind === 'picture') {
        const m = await measurePicture(new TextDecoder().decode(bytes));
        measured.push({ path, ...m });
      }
    }
    onProgress(++done, total);
  });
  measured.sort((a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : 0));
  measured.forEach((m, i) => { m.id = i; });
  return { files, pictures: measured };
}
