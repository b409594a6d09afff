// SVG text as an image the canvas can draw. Each decoded SVG image holds a whole document, so
// the page keeps only some of them (the painter's), and lets go of the rest.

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
