// What the browser tests share: a static server for the built page, on 127.0.0.1 and a free port,
// and Debian's chromium, headless, to open the game in.
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
};

export function serve(folder) {
  const root = path.resolve(folder);
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name.endsWith('/') ? `${name}index.html` : name);
    // Only files inside the page's folder.
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let size;
    try {
      size = statSync(file).size;
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}/`, close: () => server.close() });
    });
  });
}

// Debian's chromium, where it is installed, else undefined.
export const chromiumPath = ['/usr/bin/chromium', '/usr/bin/chromium-browser'].find(existsSync);

// Headless chromium through playwright-core's `chromium`. No GPU here: WebGL through SwiftShader.
export function launchChromium(chromium, extraArgs = []) {
  return chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', ...extraArgs],
  });
}

// Waits until the page (just loaded or reloaded) has drawn the game's first frame.
export function firstFrame(page) {
  return page.waitForFunction(() => window.Module && Module.firstFrameMs, null, { timeout: 60000 });
}

// Opens the game at `url` in `page` and waits for its first frame.
export async function openGame(page, url) {
  await page.goto(url);
  await firstFrame(page);
}
