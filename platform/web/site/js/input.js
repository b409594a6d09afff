// Where the stage sits on the page and what reaches the game from the player: the 800 x 480
// stage scaled to the viewport and letterboxed, crisp at the device pixel ratio; Pointer Events
// for touch and mouse alike; the back key from the browser's back navigation and Escape; and
// the page's visibility as the game's deactivation and activation.

export const STAGE_W = 800, STAGE_H = 480;

// Sizes the canvas to the largest stage that fits the viewport; calls onResize(width, height,
// scale) with the canvas's device pixels and device pixels per stage unit.
export function fitStage(canvas, onResize) {
  let last = '';
  const fit = () => {
    // The safe area: the page less the notch and home-bar insets the body is padded by.
    const body = getComputedStyle(document.body);
    const px = v => parseFloat(v) || 0;
    const vw = window.innerWidth - px(body.paddingLeft) - px(body.paddingRight);
    const vh = window.innerHeight - px(body.paddingTop) - px(body.paddingBottom);
    const dpr = window.devicePixelRatio || 1;
    const cssScale = Math.max(0.01, Math.min(vw / STAGE_W, vh / STAGE_H));
    const width = Math.max(1, Math.round(STAGE_W * cssScale * dpr));
    const scale = width / STAGE_W;
    const height = Math.max(1, Math.round(STAGE_H * scale));
    const key = width + 'x' + height + '@' + dpr;
    if (key === last) return;
    last = key;
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = width / dpr + 'px';
    canvas.style.height = height / dpr + 'px';
    onResize(width, height, scale);
  };
  window.addEventListener('resize', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  // A change of the pixel ratio (zoom, another screen) fires no resize on every browser.
  const watchRatio = () => {
    const q = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    q.addEventListener('change', () => { fit(); watchRatio(); }, { once: true });
  };
  watchRatio();
  fit();
}

// A page position as a stage point, kept on the stage and rounded to hundredths of a unit.
export function toStage(canvas, clientX, clientY) {
  const r = canvas.getBoundingClientRect();
  const clamp = (v, hi) => Math.min(hi, Math.max(0, v));
  const x = clamp((clientX - r.left) / r.width * STAGE_W, STAGE_W);
  const y = clamp((clientY - r.top) / r.height * STAGE_H, STAGE_H);
  return [Math.round(x * 100) / 100, Math.round(y * 100) / 100];
}

export function toClient(canvas, x, y) {
  const r = canvas.getBoundingClientRect();
  return [r.left + x / STAGE_W * r.width, r.top + y / STAGE_H * r.height];
}

const MOVE = 0, DOWN = 1, UP = 2, CANCEL = 3;

// Every contact's Pointer Events go to the game as they come, by pointerId; which contact holds
// the game's one pointer is the game's rule, the same as the desktop window's fingers.
export class PointerInput {
  constructor(canvas, send, release, onFirstTouch) {
    this.canvas = canvas;
    this.send = send;  // send(kind, pointerId, isMouse, x, y)
    this.releaseAll = release;
    const first = () => onFirstTouch();
    canvas.addEventListener('pointerdown', e => { first(); this.down(e); });
    canvas.addEventListener('pointermove', e => this.forward(MOVE, e));
    canvas.addEventListener('pointerup', e => { this.forward(UP, e); first(); });
    canvas.addEventListener('pointercancel', e => this.forward(CANCEL, e));
    canvas.addEventListener('contextmenu', e => e.preventDefault());
    // Touches must not scroll, zoom or select on the way to pointer events.
    for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart'])
      canvas.addEventListener(type, e => { if (e.cancelable) e.preventDefault(); }, { passive: false });
    document.addEventListener('touchend', first, { passive: true });
  }

  down(e) {
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    e.preventDefault();
    try { this.canvas.setPointerCapture(e.pointerId); } catch (err) { /* not capturable */ }
    this.forward(DOWN, e);
  }

  forward(kind, e) {
    const [x, y] = toStage(this.canvas, e.clientX, e.clientY);
    this.send(kind, e.pointerId, e.pointerType === 'mouse' ? 1 : 0, x, y);
  }

  // Lets go of the pointer and forgets every contact (the page was hidden).
  release() { this.releaseAll(); }
}

// The back key: the browser's back navigation and Escape. The page keeps one history entry of
// its own on top, so going back first reaches the game; when the game does not prevent the
// default, the browser goes back as it would have.
export class BackKey {
  constructor(backKey) {
    this.backKey = backKey;  // () => whether the game prevented the default
    this.leaving = false;
    if (!history.state || history.state.makeover !== 'game') {
      history.replaceState({ makeover: 'page' }, '');
      history.pushState({ makeover: 'game' }, '');
    }
    window.addEventListener('popstate', () => this.popped());
    window.addEventListener('keydown', e => {
      if (e.key !== 'Escape' || e.repeat) return;
      e.preventDefault();
      if (!this.backKey()) this.leave();
    });
  }

  popped() {
    if (this.leaving) return;
    if (history.state && history.state.makeover === 'game') return;  // forward again
    if (this.backKey()) history.pushState({ makeover: 'game' }, '');
    else this.leave(true);
  }

  // Goes back past the page's own entry, to wherever the player came from.
  leave(entryGone = false) {
    this.leaving = true;
    const onGame = !entryGone && history.state && history.state.makeover === 'game';
    history.go(onGame ? -2 : -1);
  }
}

// Hidden is deactivation, visible again is activation.
export function watchVisibility(onChange) {
  document.addEventListener('visibilitychange', () => onChange(document.visibilityState === 'visible'));
}
