// The SVG text the page's painter draws of a pack picture: one already sized to its view box and
// without text is drawn as it stands, and draws what the picture laid out anew draws; one of
// another size, without a size or with text is laid out at its view box's size.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, onTablet, openGame } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const SHAPES = '<circle cx="60" cy="40" r="30" fill="#e05a8a"/><path d="M 20 70 L 100 10" stroke="#3a7bd5" stroke-width="6"/>';
const open = attrs => `<svg xmlns="http://www.w3.org/2000/svg" ${attrs}>`;
const CASES = [
  { name: 'sized to its view box', svg: open('viewBox="10 0 120 80" width="120" height="80"') + SHAPES + '</svg>', kept: true },
  { name: 'sized with single quotes', svg: open("width='120' viewBox='10 0 120 80' height='80.0'") + SHAPES + '</svg>', kept: true },
  { name: 'of another size', svg: open('viewBox="10 0 120 80" width="240" height="160"') + SHAPES + '</svg>', kept: false },
  { name: 'without a size', svg: open('viewBox="10 0 120 80"') + SHAPES + '</svg>', kept: false },
  { name: 'with text', svg: open('viewBox="10 0 120 80" width="120" height="80"') + SHAPES + '<text x="20" y="60">Hi</text></svg>', kept: false },
];

test('a pack picture is drawn as it stands only when it is sized to its view box and has no text', async () => {
  await onTablet(browser, async page => {
    assert.equal(await openGame(page, 'nosw&paused'), true);
    const results = await page.evaluate(async cases => {
      const { pictureSource } = await import('./js/pack_loader.js');
      const { decodeSvg } = await import('./js/svg_images.js');
      const pixels = async text => {
        const image = await decodeSvg(text);
        const canvas = document.createElement('canvas');
        canvas.width = 120;
        canvas.height = 80;
        const ctx = canvas.getContext('2d');
        ctx.drawImage(image.img, 0, 0, 120, 80);
        image.release();
        return Array.from(ctx.getImageData(0, 0, 120, 80).data);
      };
      const out = [];
      for (const c of cases) {
        const source = await pictureSource(c.svg);
        const root = new DOMParser().parseFromString(source, 'image/svg+xml').documentElement;
        // What the picture laid out anew at its view box's size draws.
        const doc = new DOMParser().parseFromString(c.svg, 'image/svg+xml');
        doc.documentElement.setAttribute('width', '120');
        doc.documentElement.setAttribute('height', '80');
        const [a, b] = [await pixels(source), await pixels(new XMLSerializer().serializeToString(doc))];
        out.push({ kept: source === c.svg, width: root.getAttribute('width'), height: root.getAttribute('height'),
                   same: a.every((v, i) => v === b[i]), painted: a.some((v, i) => i % 4 === 3 && v > 0) });
      }
      return out;
    }, CASES);
    CASES.forEach((c, i) => {
      const r = results[i];
      assert.equal(r.kept, c.kept, `${c.name}: drawn as it stands`);
      assert.deepEqual([r.width, r.height].map(Number), [120, 80], `${c.name}: sized to its view box`);
      assert.equal(r.painted, true, `${c.name}: something is drawn`);
      if (!/text/.test(c.name)) assert.equal(r.same, true, `${c.name}: draws what the picture laid out anew draws`);
    });
  });
});
