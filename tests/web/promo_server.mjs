// The desktop's hostile test server for promotional pictures (tests/soak/promo_server.py) on a
// free port of 127.0.0.1: resolves to { base, stop }.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const script = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../soak/promo_server.py');

export function startPromoServer() {
  const server = spawn('python3', [script], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((done, fail) => {
    let text = '';
    server.stdout.on('data', d => {
      text += d;
      const port = /^(\d+)\n/.exec(text);
      if (port) done({ base: 'http://127.0.0.1:' + port[1], stop: () => server.kill() });
    });
    server.on('exit', code => fail(new Error('promo_server.py ended with ' + code)));
  });
}
