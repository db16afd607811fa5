// The web build in Debian's chromium, headless, as a phone held sideways with touch: the page
// opens, installable and kept by its service worker, a new player is walked through the
// tutorial and level 1 by synthesised touches until level 1's result panel, and the stars won
// are found again on the level select after a reload, after the tab is closed and offline, where
// level 1 is played again. On the way: the canvas filling the screen and the hint when the phone
// is upright, the game held while the tab is hidden (and the screen let dim), the sound unlocked
// by the first tap, no scrolling or zooming under the finger, a damaged save kept aside, full
// screen on request; last, a new build served over the old one takes over whole.
// Usage: node play_level1.mjs SITE_DIR OUT_DIR   (exit 77: skipped, with the reason)
import { appendFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { writeServiceWorker } from '../make-site.mjs';
import { chromiumPath, chromiumArgs, firstFrame, openGame, serve } from './serve.mjs';

const SKIP = 77;
const [site, out] = process.argv.slice(2);
function skip(reason) {
  console.log(`web_browser test skipped: ${reason}`);
  process.exit(SKIP);
}
if (!chromiumPath) skip("Debian's chromium is not installed (apt-get install chromium)");
if (!site || !existsSync(path.join(site, 'index.html')))
  skip(`no web build at ${site} (./web --build makes it)`);
let chromium;
try {
  chromium = createRequire(import.meta.url)('playwright-core').chromium;
} catch {
  skip('playwright-core is not installed (npm ci in browser/test)');
}
mkdirSync(out, { recursive: true });

const LANDSCAPE = { width: 844, height: 390 };  // a 19.5:9 phone held sideways
const LANDSCAPE_PHONE = { viewport: LANDSCAPE, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const PORTRAIT = { width: 390, height: 844 };
const LEVEL_SCENE = 'Level_Campaign';
const POPUP_BUTTONS = ['OK', 'Collect', 'Start'];

let failures = 0;
let playShot = false;  // a screenshot of level 1 in play, once
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// A copy of the page is served, so that a new build can be put over it at the end.
const work = mkdtempSync(path.join(os.tmpdir(), 'snaptongue-web-'));
const served = path.join(work, 'site');
cpSync(site, served, { recursive: true });
const server = await serve(served);
// A profile of its own, as a phone's browser has (a private window cannot install the game).
// Sound waits for a gesture, as on a phone.
const context = await chromium.launchPersistentContext(path.join(work, 'profile'), {
  executablePath: chromiumPath, headless: true,
  args: chromiumArgs(['--autoplay-policy=user-gesture-required']),
  ...LANDSCAPE_PHONE,
});
const logs = [];

async function openPage() {
  const page = await context.newPage();
  page.on('console', (m) => logs.push(m.text()));
  page.on('pageerror', (e) => logs.push(`pageerror: ${e.message}`));
  await openGame(page, server.url);
  page.touch = await context.newCDPSession(page);
  return page;
}

const view = (page) => page.evaluate(() => JSON.parse(UTF8ToString(Module._snaptongue_test_view())));

// Game screen pixels (origin bottom-left) to page pixels, as the canvas is laid out.
async function toPage(page, screen, [x, y]) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + (x * r.width) / screen[0], y: r.top + ((screen[1] - y) * r.height) / screen[1] };
}

// A finger down, two frames, and up again, at a game screen point.
async function tap(page, v, at) {
  const p = await toPage(page, v.screen, at);
  await page.touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [p] });
  await page.waitForTimeout(40);
  await page.touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Throw method: where to press for the tongue to meet `bug`, or null if it is out of reach.
// The tip goes out at an even pace over `outSeconds` (a little slower to start than that: the
// lead is checked again from the meeting time), the tongue leaves on the release.
function aimAt(v, bug) {
  const { base, length, outSeconds } = v.tongue;
  const lag = 0.08;  // the touch's way to the game and the release two frames later
  let t = 0;
  let target = bug.at;
  for (let i = 0; i < 4; i++) {
    target = [bug.at[0] + bug.speed[0] * (t + lag), bug.at[1] + bug.speed[1] * (t + lag)];
    t = (Math.hypot(target[0] - base[0], target[1] - base[1]) / length) * outSeconds;
  }
  const dx = target[0] - base[0];
  const dy = target[1] - base[1];
  const distance = Math.hypot(dx, dy);
  if (distance > length * 0.95 || dy <= 0) return null;
  const d = [dx / distance, dy / distance];
  const { height, left, right } = v.aim;
  let far = (height[1] - base[1]) / d[1];
  if (d[0] > 0) far = Math.min(far, (right[0] - base[0]) / d[0]);
  if (d[0] < 0) far = Math.min(far, (left[0] - base[0]) / d[0]);
  const near = (left[1] - base[1]) / d[1];
  for (let along = far; along >= near; along -= 1) {
    const x = Math.round(base[0] + d[0] * along);
    const y = Math.round(base[1] + d[1] * along);
    if (x >= left[0] && x <= right[0] && y >= left[1] && y <= height[1]) return [x, y];
  }
  return null;
}

// The nearest bug worth a throw that the tongue can reach.
function planThrow(v) {
  const bugs = v.bugs.filter((b) => b.edible && b.counted);
  bugs.sort((a, b) => Math.hypot(a.at[0] - v.tongue.base[0], a.at[1] - v.tongue.base[1]) -
                      Math.hypot(b.at[0] - v.tongue.base[0], b.at[1] - v.tongue.base[1]));
  for (const bug of bugs) {
    const touch = aimAt(v, bug);
    if (touch) return touch;
  }
  return null;
}

// Plays as a person would until `done(view)` holds: presses a popup's button once it stands
// still, the buttons of the menus on the way to level 1, and otherwise throws at the bugs; after
// a level is decided it presses "Next" (or "Replay" after a loss) unless `done` is satisfied.
async function playUntil(page, done, what, seconds = 240) {
  const deadline = Date.now() + seconds * 1000;
  let lastPopup = null;
  let shownSince = null;
  let decidedSince = null;
  let scene = null;
  while (Date.now() < deadline) {
    const v = await view(page);
    if (done(v)) return v;
    if (!playShot && v.scene === LEVEL_SCENE && v.state === 'playing' && v.bugs.length > 1 &&
        !POPUP_BUTTONS.some((label) => v.buttons[label])) {
      playShot = true;
      await page.screenshot({ path: path.join(out, 'web-landscape-play.png') });
    }
    if (v.scene !== scene) {
      scene = v.scene;
      shownSince = Date.now();
    }
    const popup = POPUP_BUTTONS.map((label) => v.buttons[label]).find(Boolean);
    const steady = popup && lastPopup && popup[0] === lastPopup[0] && popup[1] === lastPopup[1];
    lastPopup = popup;
    const looked = Date.now() - shownSince > 800;
    if (popup) {
      if (steady) await tap(page, v, popup);
    } else if (v.scene === 'Start' && looked && v.buttons.Play) {
      await tap(page, v, v.buttons.Play);
    } else if (v.scene.startsWith('LevelSelectCanvas') && looked && v.buttons['1']) {
      await tap(page, v, v.buttons['1']);
    } else if (v.playable && v.decided) {
      decidedSince = decidedSince ?? Date.now();
      const next = v.buttons.Next || v.buttons.Replay;
      if (next && Date.now() - decidedSince > 1500) {
        await tap(page, v, next);
        decidedSince = null;
      }
    } else if (v.playable && v.tongue.atRest && v.state === 'playing') {
      const touch = planThrow(v);
      if (touch) {
        await tap(page, v, touch);
        await page.waitForTimeout(150);  // the tongue leaves
      }
    }
    await page.waitForTimeout(30);
  }
  throw new Error(`gave up waiting for ${what}`);
}

// A new build put over the served one: its worker stores every file of it beside the old
// build's, refusing a server that still answers with an old file; the page that runs keeps the
// old build; the next start runs the new one, and only its files are kept.
let firstStores = [];  // as the first visit left them
const stored = (page) => page.evaluate(() => caches.keys());
async function update(page) {
  return page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => new Promise((done) => {
    r.addEventListener('updatefound', () => {
      const w = r.installing;
      w.addEventListener('statechange', () => {
        if (w.state === 'installed' || w.state === 'redundant') done(w.state);
      });
    }, { once: true });
    r.update().catch((e) => done(`update failed: ${e.message}`));
  })));
}
async function checkNewBuild() {
  const MARK = 'a new build';
  const page = await openPage();
  const oldIndex = readFileSync(path.join(served, 'index.html'));
  appendFileSync(path.join(served, 'page.css'), `\n/* ${MARK} */\n`);
  appendFileSync(path.join(served, 'index.html'), `<!-- ${MARK} -->\n`);
  const version = writeServiceWorker(served);
  // Half put in place: the new worker, an old index.html.
  const newIndex = readFileSync(path.join(served, 'index.html'));
  writeFileSync(path.join(served, 'index.html'), oldIndex);
  const refused = await update(page);
  const afterRefusal = await stored(page);
  check(refused === 'redundant' && afterRefusal.join() === firstStores.join(),
        `a half-served new build is refused (${refused}): the store stays ${afterRefusal.join(', ')}`);
  writeFileSync(path.join(served, 'index.html'), newIndex);
  const installed = await update(page);
  const runningCss = await page.evaluate(() => fetch('page.css').then((r) => r.text()));
  check(installed === 'installed' && !runningCss.includes(MARK) && (await stored(page)).length === 2,
        `the new build is stored beside the old (${installed}); the running page keeps the old one`);
  await page.close();
  // The new worker takes over once no page of the old build is open, which the browser learns a
  // moment later: a start meanwhile still runs the old build whole, and holds the new one back.
  let next = null;
  for (let i = 0; i < 20; i++) {
    await new Promise((done) => setTimeout(done, 500));
    next = await openPage();
    if ((await stored(next)).join() === `snaptongue-${version}`) break;
    await next.close();
    next = null;
  }
  if (!next) throw new Error('the new build never took over');
  const after = await next.evaluate(async (mark) => {
    const names = await caches.keys();
    const store = await caches.open(names[0]);
    const files = {};
    for (const request of await store.keys()) {
      const bytes = new Uint8Array(await crypto.subtle.digest('SHA-256', await (await store.match(request)).arrayBuffer()));
      files[new URL(request.url).pathname.slice(1)] = Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
    }
    return { names, files, css: (await (await fetch('page.css')).text()).includes(mark) };
  }, MARK);
  const wrong = Object.entries(after.files).filter(([file, sum]) =>
    sum !== createHash('sha256').update(readFileSync(path.join(served, file))).digest('hex'));
  check(after.names.join() === `snaptongue-${version}` && after.css && wrong.length === 0 &&
        Object.keys(after.files).length > 10,
        `the next start runs the new build: stores ${after.names.join(', ')}, ` +
        `${Object.keys(after.files).length} files, ${wrong.length} not of the new build`);
  await next.close();
}

// Level 93's night scenery is not in the first download: with its pack refused the level waits
// and the page says why; once the pack comes through, the level starts with all its pictures.
async function checkLaterScenery() {
  const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumArgs() });
  try {
    const later = await browser.newContext({ ...LANDSCAPE_PHONE, serviceWorkers: 'block' });
    const refuse = (route) => route.abort('internetdisconnected');
    await later.route('**/later.*.pack', refuse);
    const page = await later.newPage();
    const seen = [];
    page.on('console', (m) => seen.push(m.text()));
    await openGame(page, `${server.url}?level=93`);
    const failed = await page.waitForFunction(() => {
      const box = document.getElementById('wait');
      return !box.hidden && box.classList.contains('failure') && box.textContent;
    }, null, { timeout: 20000 }).then((h) => h.jsonValue(), () => null);
    const waiting = await view(page);
    check(!!failed && waiting.scene !== LEVEL_SCENE,
          `level 93 waits for its scenery (scene "${waiting.scene}"): "${failed}"`);
    await later.unroute('**/later.*.pack', refuse);
    const started = await page.waitForFunction((scene) =>
      JSON.parse(UTF8ToString(Module._snaptongue_test_view())).scene === scene, LEVEL_SCENE,
      { timeout: 30000, polling: 200 }).then(() => true, () => false);
    const boxHidden = await page.evaluate(() => document.getElementById('wait').hidden);
    const missing = seen.filter((l) => l.includes('Image not found'));
    check(started && boxHidden && missing.length === 0,
          `once the pack arrives level 93 starts, the message gone, ${missing.length} pictures missing`);
  } finally {
    await browser.close();
  }
}

// The phone buzzes through the browser when the tongue touches the night's lighting bug (level 4,
// the first night level; vibration is on for a new player).
async function checkVibration() {
  const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumArgs() });
  try {
    const night = await browser.newContext({ ...LANDSCAPE_PHONE, serviceWorkers: 'block' });
    await night.addInitScript(() => {
      window.buzzes = [];
      navigator.vibrate = (ms) => { window.buzzes.push(ms); return true; };
    });
    const page = await night.newPage();
    await openGame(page, `${server.url}?level=4`);
    page.touch = await night.newCDPSession(page);
    const deadline = Date.now() + 30000;
    let buzzes = [];
    while (Date.now() < deadline && buzzes.length === 0) {
      const v = await view(page);
      const ok = v.buttons.OK;
      const light = v.bugs.find((b) => /light/i.test(b.kind));
      if (ok) await tap(page, v, ok);
      else if (light && v.playable && v.tongue.atRest) {
        const touch = aimAt(v, light);
        if (touch) await tap(page, v, touch);
      }
      await page.waitForTimeout(300);
      buzzes = await page.evaluate(() => window.buzzes);
    }
    check(buzzes.length > 0 && buzzes[0] === 200, `the lighting bug touched: the phone buzzes ${JSON.stringify(buzzes)} ms`);
  } finally {
    await browser.close();
  }
}

const levelOneStars = (v) => v.levels.find((l) => l.level === 1)?.stars;
async function levelSelectStars(page) {
  const v = await playUntil(page, (v) => v.scene.startsWith('LevelSelectCanvas') && v.levels.length > 0,
                            'the level select', 60);
  await page.waitForTimeout(300);
  return levelOneStars(await view(page));
}

try {
  const page = await openPage();
  const firstFrameMs = await page.evaluate(() => Module.firstFrameMs);
  console.log(`first frame after ${firstFrameMs.toFixed(0)} ms`);

  // Landscape: the canvas fills the screen, whatever its shape.
  const box = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { w: b.width, h: b.height, left: b.left, top: b.top };
  });
  check(box.w === LANDSCAPE.width && box.h === LANDSCAPE.height && box.left === 0 && box.top === 0,
        `landscape: the canvas is ${box.w}x${box.h}, the whole screen`);

  // Installable, and kept for offline starts once its service worker runs.
  const installErrors = (await page.touch.send('Page.getInstallabilityErrors')).installabilityErrors;
  check(installErrors.length === 0, `installable: ${JSON.stringify(installErrors.map((e) => e.errorId))} installability errors`);
  await page.waitForFunction(() => navigator.serviceWorker.controller &&
    navigator.serviceWorker.controller.state === 'activated', null, { timeout: 30000 }).catch(() => {});
  const worker = await page.evaluate(async () => ({
    active: navigator.serviceWorker.controller && navigator.serviceWorker.controller.state,
    stores: await caches.keys(),
  }));
  firstStores = worker.stores;
  check(worker.active === 'activated' && firstStores.length === 1,
        `service worker ${worker.active}, storing ${firstStores.join(', ')}`);
  const offered = await page.waitForFunction(() => !document.getElementById('install').hidden, null,
    { timeout: 10000 }).then(() => true, () => false);
  check(offered, 'the install button shows where the browser offers to install');

  // The title menu; the first tap ("Play") unlocks the sound.
  await playUntil(page, (v) => v.scene === 'Start' && v.buttons.Play, 'the title menu', 30);
  // What the device hides of the edges reaches the game, which lays its UI out inside the rest.
  await page.evaluate(() => Module._snaptongue_set_safe_area(60, 0, 60, 40));
  await page.waitForTimeout(300);
  const inset = await view(page);
  await page.evaluate(() => Module._snaptongue_set_safe_area(0, 0, 0, 0));
  check(logs.includes('[info] Safe area insets: 60 0 60 40') && inset.safe[0] === 60 &&
        inset.safe[1] === 40 && inset.safe[2] === inset.screen[0] - 120,
        `safe area: insets from the page give the game ${JSON.stringify(inset.safe)}`);

  // Headless chromium may start the sound without a gesture; a phone's browser holds it, as
  // here, until the first tap.
  const soundAtStart = await page.evaluate(() => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    const state = context && context.state;
    if (context) context.suspend();
    return state;
  });
  await page.waitForTimeout(900);
  const soundBefore = await page.evaluate(() => Module.SDL2.audioContext.state);
  await tap(page, await view(page), (await view(page)).buttons.Play);
  await page.waitForFunction(() => Module.soundUnlocked === true, null, { timeout: 5000 }).catch(() => {});
  const soundAfter = await page.evaluate(() => Module.SDL2.audioContext.state);
  check(soundBefore === 'suspended' && soundAfter === 'running',
        `sound: ${soundBefore} before the first tap (${soundAtStart} as the browser started it), ${soundAfter} after`);

  // A swipe and a pinch on the page move and zoom nothing.
  const centre = { x: LANDSCAPE.width / 2, y: LANDSCAPE.height / 2 };
  await page.touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [centre] });
  for (let i = 1; i <= 5; i++)
    await page.touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: centre.x, y: centre.y - 30 * i }] });
  await page.touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.touch.send('Input.synthesizePinchGesture', { x: centre.x, y: centre.y, scaleFactor: 2 });
  const moved = await page.evaluate(() => ({ x: window.scrollX, y: window.scrollY, scale: window.visualViewport.scale }));
  check(moved.x === 0 && moved.y === 0 && moved.scale === 1,
        `no scroll or zoom under the finger (scroll ${moved.x},${moved.y}, zoom ${moved.scale})`);

  // Through the tutorial to level 1's result panel.
  const result = await playUntil(
    page, (v) => v.scene === LEVEL_SCENE && v.level === 1 && v.decided && v.state === 'won' &&
                 (v.buttons.Next || v.buttons.Replay), "level 1's result panel");
  check(result.stars >= 1, `level 1 won through touches: ${result.stars} stars, ${result.throws} of ${result.allowance} throws`);
  await page.waitForTimeout(500);  // the panel comes to rest
  await page.screenshot({ path: path.join(out, 'web-landscape-result.png') });

  // A hidden tab holds the game; it goes on when shown again.
  const hide = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const awakeBefore = await page.evaluate(() => Module.screenKeptOn);
  await hide(true);
  const heldAt = (await view(page)).frame;
  await page.waitForTimeout(500);
  const stillAt = (await view(page)).frame;
  const heldSound = await page.evaluate(() => Module.SDL2.audioContext.state);
  const awakeHidden = await page.evaluate(() => Module.screenKeptOn);
  await hide(false);
  await page.waitForTimeout(500);
  const goneOn = (await view(page)).frame;
  const awakeAgain = await page.evaluate(() => Module.screenKeptOn);
  check(stillAt === heldAt && goneOn > stillAt && heldSound === 'suspended',
        `hidden tab: frame ${heldAt} -> ${stillAt} while hidden (sound ${heldSound}), ${goneOn} once shown`);
  check(awakeBefore === true && awakeHidden === false && awakeAgain === true,
        `screen kept on in play (${awakeBefore}), let dim while hidden (${!awakeHidden}), kept on again (${awakeAgain})`);

  // Upright: the hint covers the game, which waits; turned back, it goes on.
  await page.setViewportSize(PORTRAIT);
  await page.waitForTimeout(600);
  const hint = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  const uprightAt = (await view(page)).frame;
  await page.screenshot({ path: path.join(out, 'web-portrait.png') });
  await page.waitForTimeout(300);
  const uprightLater = (await view(page)).frame;
  await page.setViewportSize(LANDSCAPE);
  await page.waitForTimeout(300);
  check(hint && uprightLater === uprightAt && logs.includes('[info] Paused: the phone is upright'),
        'portrait: "turn your phone" shown, the game held');

  // The stars are stored: after a reload, and in a new tab once this one is closed.
  await page.reload();
  await firstFrame(page);
  page.touch = await context.newCDPSession(page);
  const afterReload = await levelSelectStars(page);
  check(afterReload === result.stars, `after a reload the level select shows ${afterReload} stars on level 1`);
  await page.screenshot({ path: path.join(out, 'web-landscape-level-select.png') });
  await page.close();
  const tab = await openPage();
  const afterClose = await levelSelectStars(tab);
  check(afterClose === result.stars, `in a new tab after closing the old one: ${afterClose} stars on level 1`);

  // A damaged save is kept aside and reported; the backup (of this start) takes its place.
  await tab.evaluate(() => {
    FS.writeFile('/data/gamesave.sav', new Uint8Array([1, 2, 3, 4, 5]));
    return new Promise((done) => FS.syncfs(false, done));
  });
  await tab.reload();
  await firstFrame(tab);
  tab.touch = await context.newCDPSession(tab);
  const reported = await playUntil(tab, (v) => v.buttons.OK, 'the damaged-save message', 30);
  const files = await tab.evaluate(() => FS.readdir('/data'));
  check(files.includes('gamesave.sav.damaged-1') && logs.some((l) => l.includes('kept aside as /data/gamesave.sav.damaged-1')) && !!reported,
        `damaged save kept aside (${files.filter((f) => f.startsWith('gamesave')).join(', ')}) and reported`);
  const afterDamage = await levelSelectStars(tab);
  check(afterDamage === result.stars, `the backup took its place: ${afterDamage} stars on level 1`);

  // Full screen on request.
  await tab.tap('#fullscreen');
  await tab.waitForTimeout(500);
  const full = await tab.evaluate(() => !!document.fullscreenElement);
  check(full, 'the full-screen button fills the screen');
  await tab.close();

  // Offline: a reload starts the game from the service worker's store, the stars are there, and
  // level 1 plays again by touch.
  await context.setOffline(true);
  const offline = await openPage();
  const offlineStars = await levelSelectStars(offline);
  check(offlineStars === result.stars, `offline, the game starts and shows ${offlineStars} stars on level 1`);
  const again = await playUntil(
    offline, (v) => v.scene === LEVEL_SCENE && v.level === 1 && v.decided && v.state === 'won' &&
                    (v.buttons.Next || v.buttons.Replay), "level 1's result panel, offline");
  check(again.stars >= 1, `offline, level 1 won again: ${again.stars} stars`);
  await offline.close();
  await context.setOffline(false);

  await checkNewBuild();
  await checkLaterScenery();
  await checkVibration();
} catch (error) {
  console.log(`FAIL ${error.message}`);
  failures++;
} finally {
  await context.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
}
if (failures) {
  console.log('--- page log (last 40 lines)');
  console.log(logs.slice(-40).join('\n'));
}
console.log(`${failures === 0 ? 'web_browser test passed' : `web_browser test failed: ${failures} checks`}`);
process.exit(failures ? 1 : 0);
