// The game's sounds through Web Audio: the pack's sound files decoded once, playbacks from a
// position with a loop count, and one global volume as a gain. Browsers start audio only after
// the player touches the page, so the context is resumed on the first touch (unlock()).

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
    // A sound that cannot be decoded, in either form, stays silent.
    const decode = b => (b ? this.ctx.decodeAudioData(b.slice().buffer) : Promise.reject(new Error(path)));
    const decoded = decode(bytes)
      .catch(() => this.instead(path).then(decode))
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
    this.buffers.get(path).then(buffer => {
      if (!buffer || entry.stopped) return;
      const offset = Math.max(0, positionMs) / 1000;
      if (offset >= buffer.duration) return;
      const source = this.ctx.createBufferSource();
      source.buffer = buffer;
      source.connect(this.gain);
      source.onended = () => { if (this.playing.get(playback) === entry) this.playing.delete(playback); };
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
