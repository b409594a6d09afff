// The game's sounds through Web Audio: the pack's sound files decoded once, playbacks from a
// position with a loop count, and one global volume as a gain. Browsers start audio only after
// the player touches the page, so the context is resumed on the first touch (unlock()). A sound
// is measured before it is decoded: one that would decode to more than the desktop allows, or
// that cannot be measured, is never decoded and stays silent, with a line on the console.

import { soundRefusal } from './sound_limits.js';

export class WebAudioSounds {
  // readFile(path) gives the bytes of a file of the pack as the module's file system holds it;
  // instead(path) a promise of other bytes of the same sound, for a browser that cannot decode
  // these (the pack's Ogg Vorbis as MP3, which every browser decodes), or of null.
  constructor(readFile, instead = () => Promise.resolve(null)) {
    this.readFile = readFile;
    this.instead = instead;
    const Context = window.AudioContext || window.webkitAudioContext;
    this.ctx = Context ? new Context() : null;
    if (this.ctx) {
      this.gain = this.ctx.createGain();
      this.gain.connect(this.ctx.destination);
    }
    this.buffers = new Map();   // file path -> Promise of an AudioBuffer (or null)
    this.sounds = new Map();    // sound id -> file path
    this.playing = new Map();   // playback id -> { source, stopped }
  }

  unlock() {
    if (this.ctx && this.ctx.state !== 'running') this.ctx.resume().catch(() => {});
  }

  suspend() {
    if (this.ctx && this.ctx.state === 'running') this.ctx.suspend().catch(() => {});
  }

  create(id, path) {
    this.sounds.set(id, path);
    if (!this.ctx || !path || this.buffers.has(path)) return;
    let bytes;
    try {
      bytes = this.readFile(path);
    } catch (e) {
      bytes = null;
    }
    // A sound that cannot be decoded, in either form, stays silent; one too large to decode is
    // not tried in its other form either.
    let tooLarge = false;
    const decode = (b, form) => {
      if (!b) return Promise.reject(new Error(path));
      const refusal = soundRefusal(b, this.ctx.sampleRate);
      if (refusal) {
        console.warn(`makeover: the sound ${path}${form} is not played: ${refusal.why}`);
        tooLarge = refusal.tooLarge;
        return Promise.reject(new Error(path));
      }
      return this.ctx.decodeAudioData(b.slice().buffer);
    };
    const decoded = decode(bytes, '')
      .catch(() => (tooLarge ? null : this.instead(path).then(b => decode(b, ' (its other form)'))))
      .catch(() => null);
    this.buffers.set(path, decoded);
  }

  // Plays from positionMs; `loops` more times after the first, each from the same position
  // (below 0: for ever).
  play(playback, id, positionMs, loops) {
    const path = this.sounds.get(id);
    if (!this.ctx || !path || !this.buffers.has(path)) return;
    const entry = { source: null, stopped: false };
    this.playing.set(playback, entry);
    // A sound that stays silent (refused, undecodable, or played from past its end) is no playback.
    const silent = () => { if (this.playing.get(playback) === entry) this.playing.delete(playback); };
    this.buffers.get(path).then(buffer => {
      if (entry.stopped) return;
      const offset = Math.max(0, positionMs) / 1000;
      if (!buffer || offset >= buffer.duration) {
        silent();
        return;
      }
      const source = this.ctx.createBufferSource();
      source.buffer = buffer;
      source.connect(this.gain);
      source.onended = silent;
      entry.source = source;
      if (loops === 0) {
        source.start(0, offset);
        return;
      }
      source.loop = true;
      source.loopStart = offset;
      source.loopEnd = buffer.duration;
      if (loops < 0) source.start(0, offset);
      else source.start(0, offset, (buffer.duration - offset) * (loops + 1));
    });
  }

  stop(playback) {
    const entry = this.playing.get(playback);
    if (!entry) return;
    entry.stopped = true;
    this.playing.delete(playback);
    if (entry.source) {
      try { entry.source.stop(); } catch (e) { /* already over */ }
    }
  }

  setVolume(volume) {
    if (this.gain) this.gain.gain.value = Math.min(1, Math.max(0, volume));
  }

  // For tests: how many playbacks are on now.
  active() { return this.playing.size; }
}
