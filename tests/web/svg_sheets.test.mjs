// Pictures decoded together in one sheet draw exactly as each decoded from its own file: at any
// scale, with gradients whose ids the others use too, without a size of their own; a picture
// with a style sheet, and one cut short, are decoded alone, and the one that cannot be decoded
// loses only itself. An image let go leaves no blob address behind.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const gradient = (colour, shape) => '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 40" width="60" height="40">' +
  `<defs><linearGradient id="shade" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${colour}"/>` +
  `<stop offset="1" stop-color="#ffffff"/></linearGradient></defs>${shape}</svg>`;
const PICTURES = [
  { what: 'a gradient', vb: { x: 0, y: 0, w: 60, h: 40 }, svg: gradient('#e05a8a', '<ellipse cx="30" cy="20" rx="28" ry="17" fill="url(#shade)"/>') },
  { what: 'another gradient of the same id', vb: { x: 0, y: 0, w: 60, h: 40 },
    svg: gradient('#3a7bd5', '<rect x="3" y="3" width="54" height="34" rx="9" fill="url(\'#shade\')"/>') },
  { what: 'a picture with no size of its own and a view box off the origin', vb: { x: -10, y: -5, w: 30, h: 30 },
    svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -5 30 30"><circle cx="5" cy="10" r="14" fill="#2a9d8f"/></svg>' },
  { what: 'a picture with a style sheet', vb: { x: 0, y: 0, w: 20, h: 20 },
    svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20" width="20" height="20"><style>circle { fill: #f4a261 }</style>' +
         '<circle cx="10" cy="10" r="9"/></svg>' },
  { what: 'a clipped shape', vb: { x: 0, y: 0, w: 50, h: 50 },
    svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 50" width="50" height="50"><defs><clipPath id="shade">' +
         '<circle cx="25" cy="25" r="20"/></clipPath></defs><rect width="50" height="50" fill="#7a4fb5" clip-path="url(#shade)"/></svg>' },
];

test('pictures decoded in one sheet draw exactly as each decoded alone', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const result = await page.evaluate(async pictures => {
      const { decodeSheet, decodeSvg, sheetsOf } = await import('./js/svg_images.js');
      const raster = (draw, vb, s) => {
        const c = document.createElement('canvas');
        c.width = Math.ceil(vb.w * s);
        c.height = Math.ceil(vb.h * s);
        draw(c.getContext('2d'), vb.w * s, vb.h * s);
        return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data);
      };
      const entries = pictures.map(p => ({ text: p.svg, vb: p.vb }));
      const sheets = sheetsOf([...entries, { text: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5 5"><circle', vb: entries[0].vb }], 24);
      const images = (await Promise.all(sheets.map(decodeSheet))).flat();
      const order = sheets.flat();
      const out = [];
      for (const [k, p] of pictures.entries()) {
        const image = images[order.indexOf(entries[k])];
        const alone = await decodeSvg(p.svg);
        const differ = [1, 2.4375, 3.2].filter(s => {
          const a = raster((ctx, w, h) => ctx.drawImage(alone.img, 0, 0, w, h), p.vb, s);
          const b = raster((ctx, w, h) => image.draw(ctx, 0, 0, w, h), p.vb, s);
          return a.some((v, i) => v !== b[i]) || !a.some(v => v > 0);
        });
        // Its address is gone once the image is let go: no blob outlives the picture's image.
        const address = alone.img.src;
        alone.release();
        const revoked = await fetch(address).then(() => false, () => true);
        out.push({ what: p.what, differ, revoked });
      }
      return { out, sizes: sheets.map(s => s.length), faulty: images[order.length - 1] };
    }, PICTURES);
    for (const r of result.out) {
      assert.deepEqual(r.differ, [], `${r.what}: the scales it draws differently at`);
      assert.equal(r.revoked, true, `${r.what}: its blob address is revoked once its image is let go`);
    }
    assert.deepEqual(result.sizes, [4, 1, 1], 'the picture with a style sheet and the one cut short are decoded alone');
    assert.equal(result.faulty, null, 'the faulty picture is not decoded, the others are');
  });
});
