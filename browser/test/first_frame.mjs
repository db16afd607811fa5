// The page's time to its first frame, from the request of the page to the end of the game's first
// frame (Module.firstFrameMs): the median and the range of RUNS loads, each in a fresh browser
// context (nothing cached, no saved progress), served from 127.0.0.1. Prints "median min max".
// Usage: node first_frame.mjs SITE_DIR [RUNS]
import { createRequire } from 'node:module';
import { launchChromium, openGame, serve } from './serve.mjs';

const [site, runs = '5'] = process.argv.slice(2);
const { chromium } = createRequire(import.meta.url)('playwright-core');
const server = await serve(site);
const browser = await launchChromium(chromium);
const times = [];
try {
  for (let i = 0; i < Number(runs); i++) {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    await openGame(page, server.url);
    times.push(await page.evaluate(() => Module.firstFrameMs));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
times.sort((a, b) => a - b);
console.log(`${times[Math.floor(times.length / 2)].toFixed(0)} ${times[0].toFixed(0)} ${times[times.length - 1].toFixed(0)}`);
