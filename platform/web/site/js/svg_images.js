// SVG text as an image the canvas can draw. Each decoded SVG image holds a whole document, and
// most of its memory is the document's own, however little the picture draws: so the painter
// decodes the pictures it needs at once together, in one sheet, and lets go of a sheet when
// none of its pictures needs it any more. Memory let go returns only with the browser's next
// full garbage collection.

export async function decodeSvg(source) {
  const url = URL.createObjectURL(new Blob([source], { type: 'image/svg+xml' }));
  const img = new Image();
  img.src = url;
  try {
    await img.decode();
  } catch (e) {
    URL.revokeObjectURL(url);
    throw e;
  }
  return {
    img,
    release() {
      img.removeAttribute('src');
      URL.revokeObjectURL(url);
    },
  };
}

const GAP = 8;  // units between the pictures of a sheet

// A picture's own SVG as a part of a sheet: its ids (and what refers to them) made its own, its
// root `vb.w` x `vb.h` units (its view box) placed `y` units down.
function sheetPart(text, n, y, vb) {
  const own = id => 'sheet' + n + '-' + id;
  return text.replace(/<\?xml[^>]*\?>/, '')
    .replace(/(\sid=)(["'])([^"']*)\2/g, (m, attr, q, id) => attr + q + own(id) + q)
    .replace(/url\(\s*(["']?)#([^)"']*)\1\s*\)/g, (m, q, id) => 'url(#' + own(id) + ')')
    .replace(/(href=)(["'])#([^"']*)\2/g, (m, attr, q, id) => attr + q + '#' + own(id) + q)
    .replace(/<svg\b[^>]*>/, root => root.replace(/\s(x|y|width|height)\s*=\s*("[^"]*"|'[^']*')/g, '')
      .replace(/^<svg\b/, '<svg x="0" y="' + y + '" width="' + vb.w + '" height="' + vb.h + '"'));
}

// Whether a picture can share a sheet: one whole SVG element (a cut one would spoil the pictures
// after it), and no style sheet, which would reach the others' shapes. Any other is decoded alone.
function shareable(text) {
  return /^\s*(<\?xml[^>]*\?>\s*)?<svg\b[^]*<\/svg>\s*$/.test(text) && !/<style\b/i.test(text);
}

// Decodes the pictures of `entries` ({ text, vb: view box }) in one SVG document. Resolves to an
// image for each, or null where it could not be decoded: { draw(ctx, x, y, w, h): draws the
// picture's view box into that rectangle, release() }. A sheet that cannot be decoded is tried
// picture by picture, so one faulty picture loses only itself.
export async function decodeSheet(entries) {
  let y = 0, width = 1;
  const at = [];
  const parts = entries.map((e, n) => {
    at.push(y);
    const part = sheetPart(e.text, n, y, e.vb);
    y += Math.ceil(e.vb.h) + GAP;
    width = Math.max(width, Math.ceil(e.vb.w));
    return part;
  });
  const sheet = '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="' + width +
                '" height="' + y + '" viewBox="0 0 ' + width + ' ' + y + '">' + parts.join('') + '</svg>';
  let decoded;
  try {
    decoded = await decodeSvg(sheet);
  } catch (e) {
    if (entries.length === 1) return [null];
    return Promise.all(entries.map(one => decodeSheet([one]).then(images => images[0])));
  }
  let users = entries.length;
  return entries.map((e, n) => {
    let held = true;
    return {
      draw(ctx, dx, dy, dw, dh) { ctx.drawImage(decoded.img, 0, at[n], e.vb.w, e.vb.h, dx, dy, dw, dh); },
      release() {
        if (!held) return;
        held = false;
        if (--users === 0) decoded.release();
      },
    };
  });
}

// Decodes SVG texts in sheets of at most `most` pictures, a picture that cannot share one alone.
export function sheetsOf(entries, most) {
  const sheets = [], shared = [];
  for (const e of entries) {
    if (!shareable(e.text)) sheets.push([e]);
    else if (!shared.length || shared[shared.length - 1].length >= most) shared.push([e]);
    else shared[shared.length - 1].push(e);
  }
  return [...shared, ...sheets];
}
