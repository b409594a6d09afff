// The photo of her look: the scene's drawing commands painted into a canvas of the photo's
// size, then handed to the player as a PNG, through the share sheet where the browser can share
// files (the press on the camera lets it open, in this same turn), or else as a download.

function twoDigits(n) { return String(n).padStart(2, '0'); }

// makeover-YYYYMMDD-HHMMSS.png in the player's own time, as the desktop names its photos.
export function photoName(t) {
  return 'makeover-' + t.getFullYear() + twoDigits(t.getMonth() + 1) + twoDigits(t.getDate()) + '-' +
         twoDigits(t.getHours()) + twoDigits(t.getMinutes()) + twoDigits(t.getSeconds()) + '.png';
}

function canShareFiles(name) {
  try {
    return typeof navigator.share === 'function' && typeof navigator.canShare === 'function' &&
           navigator.canShare({ files: [new File([], name, { type: 'image/png' })] });
  } catch (e) {
    return false;
  }
}

// The share sheet wants the file now, while the press still counts: the PNG is made at once.
function pngFile(canvas, name) {
  const base64 = canvas.toDataURL('image/png').split(',')[1];
  const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
  return new File([bytes], name, { type: 'image/png' });
}

function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.hidden = true;
  document.body.appendChild(a);
  a.click();
  a.remove();
  // The download has taken its copy by the time the page gets back to its loop.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function share(file, name) {
  navigator.share({ files: [file], title: name }).catch(e => {
    // She closed the sheet: nothing more. The browser refused it: the photo is downloaded.
    if (!e || e.name !== 'AbortError') download(file, name);
  });
}

// Paints the commands (f64 from `at`, `count` numbers) with `painter`'s decoded pictures into a
// new width x height canvas and offers the PNG. Returns its file name, or null when no photo
// could be made.
export function takePhoto(painter, f64, at, count, u8, width, height) {
  try {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    if (canvas.width !== width || canvas.height !== height || !canvas.getContext('2d')) return null;
    painter.drawInto(canvas, f64, at, at + count, u8);
    const name = photoName(new Date());
    // Once made into a file, the photo's canvas gives back its pixels.
    const letGo = () => { canvas.width = canvas.height = 0; };
    if (canShareFiles(name)) {
      share(pngFile(canvas, name), name);
      letGo();
    } else {
      canvas.toBlob(blob => {
        letGo();
        if (blob) download(blob, name);
        else console.error('makeover: the photo could not be made into a PNG');
      }, 'image/png');
    }
    return name;
  } catch (e) {
    console.error('makeover: no photo:', e);
    return null;
  }
}
