// What the browser tests share: the page's server (../serve.mjs) on a free port, and Debian's
// chromium, headless, to open the game in.
import { existsSync } from 'node:fs';

export { serve } from '../serve.mjs';

// Debian's chromium, where it is installed, else undefined.
export const chromiumPath = ['/usr/bin/chromium', '/usr/bin/chromium-browser'].find(existsSync);

// Chromium's switches for the tests: no GPU here, so WebGL goes through SwiftShader.
export function chromiumArgs(extraArgs = []) {
  return ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', ...extraArgs];
}

// Headless chromium through playwright-core's `chromium`.
export function launchChromium(chromium, extraArgs = []) {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumArgs(extraArgs) });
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
