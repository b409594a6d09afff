// An experiment, not a benchmark row: how much a browser tab grows by decoding the pack's
// pictures, each way the page could decode them, and where Chromium keeps what it does not give
// back. Each way runs in a browser of its own on the phone-sized page: it decodes the first N
// pictures of the pack (default 400), draws each into a raster of its size at scale 3 and lets
// go of both at once, as the page does with a picture that holds still. Then the renderer's
// resident memory is read, and Chromium's memory dump of it (memory-infra: Blink's garbage-
// collected heap, PartitionAlloc, malloc, the memory cache, live documents), before and after a
// full garbage collection with a memory-pressure signal.
//
//   node bench/svg_decode_memory.mjs URL [WAY...]   (the site served, e.g. by platform/web/serve.py)
//   N=200 to decode fewer pictures; DETAIL=1 for every allocator of the dump and Blink's counts
//   of live objects.
import { memoryDump, phoneBrowser, tabBreakdown, tabRenderer } from './browser_common.mjs';

const url = process.argv[2];
if (!url || !url.startsWith('http')) {
  console.error('usage: node bench/svg_decode_memory.mjs URL [WAY...]');
  process.exit(2);
}
const N = Number(process.env.N || 400);

// Each way: a function run in the page with (texts, views), resolving when every picture has
// been drawn once and let go.
const WAYS = {
  nothing: `async () => {}`,
  'one by one': `async (texts, views, lib) => {
    for (const [k, t] of texts.entries()) { const d = await lib.decodeSvg(t); lib.rasterOf(c => c.drawImage(d.img, 0, 0, views[k].w * 3, views[k].h * 3), views[k]); d.release(); }
  }`,
  'one by one, a data address': `async (texts, views, lib) => {
    for (const [k, t] of texts.entries()) {
      const img = new Image(); img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(t); await img.decode();
      lib.rasterOf(c => c.drawImage(img, 0, 0, views[k].w * 3, views[k].h * 3), views[k]); img.removeAttribute('src');
    }
  }`,
  'one by one, the blob address revoked once decoded': `async (texts, views, lib) => {
    for (const [k, t] of texts.entries()) {
      const u = URL.createObjectURL(new Blob([t], { type: 'image/svg+xml' }));
      const img = new Image(); img.src = u; await img.decode(); URL.revokeObjectURL(u);
      lib.rasterOf(c => c.drawImage(img, 0, 0, views[k].w * 3, views[k].h * 3), views[k]); img.removeAttribute('src');
    }
  }`,
  'one by one, through an image bitmap': `async (texts, views, lib) => {
    for (const [k, t] of texts.entries()) {
      const d = await lib.decodeSvg(t);
      const b = await createImageBitmap(d.img, { resizeWidth: Math.ceil(views[k].w * 3), resizeHeight: Math.ceil(views[k].h * 3), resizeQuality: 'high' });
      d.release(); lib.rasterOf(c => c.drawImage(b, 0, 0), views[k]); b.close();
    }
  }`,
  'one by one, an image bitmap of the blob': `async (texts, views, lib) => {
    for (const [k, t] of texts.entries()) {
      const b = await createImageBitmap(new Blob([t], { type: 'image/svg+xml' }));
      lib.rasterOf(c => c.drawImage(b, 0, 0), views[k]); b.close();
    }
  }`,
  'one by one, a collection every 50': `async (texts, views, lib) => {
    for (const [k, t] of texts.entries()) {
      const d = await lib.decodeSvg(t); lib.rasterOf(c => c.drawImage(d.img, 0, 0, views[k].w * 3, views[k].h * 3), views[k]); d.release();
      if (k % 50 === 49) await lib.collect();
    }
  }`,
  'sheets of 8': `async (texts, views, lib) => lib.sheets(texts, views, 8)`,
  'sheets of 24': `async (texts, views, lib) => lib.sheets(texts, views, 24)`,
  'sheets of 100': `async (texts, views, lib) => lib.sheets(texts, views, 100)`,
  'sheets of 24, a collection every 4': `async (texts, views, lib) => lib.sheets(texts, views, 24, 4)`,
  'sheets of 24, rasters kept': `async (texts, views, lib) => { window.kept = []; await lib.sheets(texts, views, 24, 0, window.kept); }`,
  'sheets of 24, rasters kept, each read once': `async (texts, views, lib) => { window.kept = []; await lib.sheets(texts, views, 24, 0, window.kept, true); }`,
  'one by one, rasters kept': `async (texts, views, lib) => { window.kept = []; await lib.sheets(texts, views, 1, 0, window.kept); }`,
  'one by one, rasters kept, each read once': `async (texts, views, lib) => { window.kept = []; await lib.sheets(texts, views, 1, 0, window.kept, true); }`,
};

// Where the dump finds the tab's memory: the breakdown, or with DETAIL=1 every allocator's
// effective size down to three levels.
async function where(cdp, profile) {
  const dump = await memoryDump(cdp, tabRenderer(profile).pid);
  const round = v => +v.toFixed(1);
  if (!process.env.DETAIL) return Object.fromEntries(Object.entries(tabBreakdown(dump)).map(([k, v]) => [k, round(v)]));
  const out = {};
  for (const [name, a] of Object.entries(dump.allocators)) {
    const v = a.effective_size ?? a.size;
    if (name.split('/').length <= 3 && v >= 0.5) out[name] = round(v);
  }
  return { ...out, ...dump.objects };
}

async function once(way) {
  const { context, profile, close } = await phoneBrowser();
  try {
    const page = await context.newPage();
    page.on('pageerror', e => console.error('page error:', e.message));
    await page.goto(url + '?nosw&paused');
    await page.waitForFunction(() => window.makeover && window.makeover.ready, null, { timeout: 120000 });
    const cdp = await context.newCDPSession(page);
    const settle = () => new Promise(done => setTimeout(done, 1500));
    await settle();
    const start = tabRenderer(profile).mib;
    const ok = await page.evaluate(async ([body, n]) => {
      const images = await import('./js/svg_images.js');
      const pictures = window.makeover.painter.pictures.filter(p => p).slice(0, n);
      const texts = await Promise.all(pictures.map(p => p.source()));
      const views = pictures.map(p => p.vb);
      // A raster of the picture, let go at once unless kept (in `kept`), and read a pixel of
      // (`read`): what the canvas recorded is drawn then.
      const rasterOf = (draw, vb, kept, read) => {
        const c = document.createElement('canvas');
        c.width = Math.ceil(vb.w * 3);
        c.height = Math.ceil(vb.h * 3);
        draw(c.getContext('2d'));
        if (read) c.getContext('2d').getImageData(0, 0, 1, 1);
        if (kept) kept.push(c);
        else c.width = c.height = 0;
      };
      // The throwaway buffers the page's own code never makes: they make V8 collect sooner.
      const collect = async () => { new ArrayBuffer(64 * 1048576); await new Promise(done => setTimeout(done, 0)); };
      const sheets = async (texts, views, most, collectEvery, kept, read) => {
        const entries = texts.map((text, k) => ({ text, vb: views[k] }));
        let s = 0;
        for (const sheet of images.sheetsOf(entries, most)) {
          const decoded = await images.decodeSheet(sheet);
          decoded.forEach((d, k) => {
            if (d) rasterOf(c => d.draw(c, 0, 0, sheet[k].vb.w * 3, sheet[k].vb.h * 3), sheet[k].vb, kept, read);
            if (d) d.release();
          });
          if (collectEvery && ++s % collectEvery === 0) await collect();
        }
      };
      const lib = { ...images, rasterOf, sheets, collect };
      try {
        await (0, eval)('(' + body + ')')(texts, views, lib);
        return 'ok';
      } catch (e) {
        return String(e);
      }
    }, [WAYS[way], N]);
    await settle();
    const after = tabRenderer(profile).mib;
    const dumpAfter = await where(cdp, profile);
    await cdp.send('HeapProfiler.collectGarbage');
    await cdp.send('Memory.simulatePressureNotification', { level: 'critical' });
    await settle();
    const collected = tabRenderer(profile).mib;
    const dumpCollected = await where(cdp, profile);
    return { way, ok, start: +start.toFixed(1), grown: +(after - start).toFixed(1), 'grown after a collection': +(collected - start).toFixed(1),
             'where, after decoding': dumpAfter, 'where, after a collection': dumpCollected };
  } finally {
    await close();
  }
}

const ways = process.argv.slice(3).length ? process.argv.slice(3) : Object.keys(WAYS);
for (const way of ways) {
  if (!WAYS[way]) {
    console.error('no such way: ' + way + ' (ways: ' + Object.keys(WAYS).join(', ') + ')');
    process.exit(2);
  }
  console.log(JSON.stringify(await once(way), null, 1));
}
