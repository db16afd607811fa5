// The web build's figures in headless chromium, as a phone held sideways (844x390, touch),
// served compressed from 127.0.0.1. Prints one JSON object:
//   firstBytes   bytes on the wire (compressed) until the first frame, of a first visit
//   firstFrame   ms from the page's request to the end of the game's first frame: median, min,
//                max of RUNS first visits; `phone` the same with the CPU 4x slower and a slow 4G
//                network (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up), and `phoneAgain`
//                the next visit of that phone, answered by the service worker's cache
//   frames       per scene, under the 4x slower CPU: the work of a frame (median, 95th
//                percentile, ms) and the time between frames, over SECONDS of play
// With --table, the same as rows of bench/run's table instead.
// Usage: node measure.mjs [--table] SITE_DIR [RUNS] [SECONDS]
import { createRequire } from 'node:module';
import { firstFrame, launchChromium, serve } from './serve.mjs';

const table = process.argv[2] === '--table';
const [siteDir, runs = '5', seconds = '6'] = process.argv.slice(table ? 3 : 2);
const { chromium } = createRequire(import.meta.url)('playwright-core');
const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const SLOW_4G = { offline: false, latency: 150, downloadThroughput: (1.6e6 / 8), uploadThroughput: (750e3 / 8) };
const SCENES = { 'level 1': '?level=1', 'level 93': '?level=93', Swarm: '?scene=Swarm' };

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const round = (x) => Math.round(x * 10) / 10;
function spread(values) {
  const s = [...values].sort((a, b) => a - b);
  return { median: round(quantile(s, 0.5)), min: round(s[0]), max: round(s[s.length - 1]) };
}

// A page in `context` with the CPU `slowdown` times slower and `network` emulated; counts the
// bytes that arrive on the wire.
async function phonePage(context, slowdown = 1, network = null) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  if (slowdown > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  page.bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { page.bytes += e.encodedDataLength; });
  return page;
}

async function firstVisit(browser, slowdown, network, again) {
  const context = await browser.newContext(PHONE);
  try {
    let page = await phonePage(context, slowdown, network);
    await page.goto(site);
    await firstFrame(page);
    const first = { ms: await page.evaluate(() => Module.firstFrameMs), bytes: page.bytes };
    if (!again) return { first };
    // The service worker takes the page over once it has stored this version.
    const controlled = await page.evaluate(async () => !!navigator.serviceWorker &&
      (await navigator.serviceWorker.getRegistrations()).length > 0 && Promise.race([new Promise((done) => setTimeout(done, 30000, false)), navigator.serviceWorker.ready
        .then(() => navigator.serviceWorker.controller || new Promise((done) =>
          navigator.serviceWorker.addEventListener('controllerchange', done)))
        .then(() => true)]));
    await page.close();
    page = await phonePage(context, slowdown, network);
    await page.goto(site);
    await firstFrame(page);
    if (!controlled) return { first };
    return { first, again: { ms: await page.evaluate(() => Module.firstFrameMs), bytes: page.bytes } };
  } finally {
    await context.close();
  }
}

// Presses "OK" on the cards and popups until play goes on undisturbed for two seconds.
async function dismissCards(page) {
  const touch = await page.context().newCDPSession(page);
  let calm = 0;
  for (let i = 0; i < 60 && calm < 4; i++) {
    await page.waitForTimeout(500);
    const v = await page.evaluate(() => JSON.parse(UTF8ToString(Module._snaptongue_test_view())));
    const ok = v.buttons && v.buttons.OK;
    if (!ok) {
      calm++;
      continue;
    }
    calm = 0;
    const r = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
    const at = { x: r.left + (ok[0] * r.width) / v.screen[0], y: r.top + ((v.screen[1] - ok[1]) * r.height) / v.screen[1] };
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    await page.waitForTimeout(40);
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
}

async function frameTimes(browser, query) {
  const context = await browser.newContext(PHONE);
  try {
    const page = await phonePage(context, 4);
    await page.goto(site + query);
    await firstFrame(page);
    await dismissCards(page);  // a new player meets every bug of the level first
    const times = await page.evaluate((ms) => new Promise((done) => {
      Module.frameTimes = [];
      const gaps = [];
      let last = performance.now();
      const tick = (now) => {
        gaps.push(now - last);
        last = now;
        if (gaps.length * 16.7 < ms) requestAnimationFrame(tick);
        else setTimeout(() => done({ work: Module.frameTimes, gaps: gaps.slice(1) }), 0);
      };
      requestAnimationFrame(tick);
    }), Number(seconds) * 1000);
    const summary = (values) => {
      const s = [...values].sort((a, b) => a - b);
      return { median: round(quantile(s, 0.5)), p95: round(quantile(s, 0.95)), frames: s.length };
    };
    return { work: summary(times.work), between: summary(times.gaps) };
  } finally {
    await context.close();
  }
}

const server = await serve(siteDir);
const site = server.url;
const browser = await launchChromium(chromium);
const result = { firstFrame: {}, frames: {} };
try {
  await firstVisit(browser, 1, null, false);  // the server compresses each file once: not timed
  const visits = [];
  for (let i = 0; i < Number(runs); i++) visits.push((await firstVisit(browser, 1, null, false)).first);
  result.firstBytes = visits[0].bytes;
  result.firstFrame.fast = spread(visits.map((v) => v.ms));
  const phone = [];
  const again = [];
  for (let i = 0; i < 3; i++) {
    const v = await firstVisit(browser, 4, SLOW_4G, true);
    phone.push(v.first.ms);
    if (v.again) again.push(v.again.ms);
  }
  result.firstFrame.phone = spread(phone);
  if (again.length) result.firstFrame.phoneAgain = spread(again);
  for (const [name, query] of Object.entries(SCENES)) result.frames[name] = await frameTimes(browser, query);
} finally {
  await browser.close();
  server.close();
}
function printTable(r) {
  const row = (what, value, about) => console.log(`| ${what.padEnd(52)} | ${value.padEnd(22)} | ${about} |`);
  const ms = (f) => (f ? `${f.median.toFixed(0)} (${f.min.toFixed(0)}-${f.max.toFixed(0)})` : '-');
  row('bytes before the first frame, compressed', `${(r.firstBytes / 1024).toFixed(0)} KB`,
      'a first visit, as the browser received it');
  row('page to first frame, ms', ms(r.firstFrame.fast), `median (range) of ${runs} first visits, no throttling`);
  row('page to first frame, CPU 4x slower + slow 4G, ms', ms(r.firstFrame.phone),
      'first visit: 150 ms round trip, 1.6 Mbit/s down');
  row('the same, second visit, ms', ms(r.firstFrame.phoneAgain), "answered by the service worker's store");
  for (const [scene, f] of Object.entries(r.frames))
    row(`${scene}, CPU 4x slower: frame work / between frames`,
        `${f.work.median}/${f.work.p95} | ${f.between.median}/${f.between.p95}`,
        `ms, median/95th percentile over ${seconds} s of play`);
}
if (table) printTable(result);
else console.log(JSON.stringify(result));
