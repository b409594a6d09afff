// What a phone or tablet browser needs of the page: a picture asking to turn the device while
// it is held upright (the stage would shrink to a strip with tiny buttons); on the first tap,
// fullscreen and a landscape lock where the browser allows them; and storage the browser keeps,
// so that it does not clear the unlocks to make room.

// A device with a touch screen, not a desktop window that happens to be tall.
function touchDevice() {
  return navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
}

export function upright() {
  return touchDevice() && window.innerHeight > window.innerWidth;
}

// Shows `picture` (and hides `stage`) while the device is upright.
export function watchUpright(picture, stage) {
  const update = () => {
    const up = upright();
    picture.hidden = !up;
    stage.style.visibility = up ? 'hidden' : '';
  };
  window.addEventListener('resize', update);
  if (screen.orientation) screen.orientation.addEventListener('change', update);
  update();
}

// On the first touch that lifts (a gesture the browser lets ask for fullscreen): fullscreen,
// then a landscape lock, each only where the browser offers it; a refusal changes nothing.
export function askLandscapeOnFirstTap() {
  let asked = false;
  const ask = e => {
    if (asked || (e.pointerType && e.pointerType === 'mouse')) return;
    asked = true;
    const lock = () => {
      try {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
      } catch (err) { /* no lock here */ }
    };
    const root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) {
      lock();
      return;
    }
    try {
      root.requestFullscreen({ navigationUI: 'hide' }).then(lock, lock);
    } catch (err) {
      lock();
    }
  };
  document.addEventListener('pointerup', ask, true);
  document.addEventListener('touchend', ask, true);
}

export function askPersistentStorage() {
  try {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  } catch (err) { /* not offered */ }
}
