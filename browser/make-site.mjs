// Finishes the page in SITE_DIR once the game is linked there: the later scenery as one pack
// named by its content (assets.json says what it holds), the icons from the game's icon, and the
// service worker with the version of this build and the digest of every file it stores.
// Usage: node make-site.mjs SITE_DIR LATER_DIR ICON_SVG
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The later scenery: the files one after the other; the index gives each one's name and size.
function writePack(site, later) {
  for (const old of readdirSync(site).filter((f) => /^later\.[0-9a-f]+\.pack$/.test(f)))
    rmSync(path.join(site, old));
  const names = readdirSync(path.join(later, 'images')).sort();
  const parts = names.map((name) => readFileSync(path.join(later, 'images', name)));
  const pack = Buffer.concat(parts);
  const file = `later.${digest(pack).slice(0, 16)}.pack`;
  writeFileSync(path.join(site, file), pack);
  const entries = names.map((name, i) => [`images/${name}`, parts[i].length]);
  writeFileSync(path.join(site, 'assets.json'), JSON.stringify({ later: { file, bytes: pack.length, entries } }));
}

// 192 and 512 pixels as drawn, and a maskable one: the icon at 80% on its own sky colour, so a
// launcher's circle or rounded square never cuts into it.
function writeIcons(site, iconSvg) {
  mkdirSync(path.join(site, 'icons'), { recursive: true });
  const icon = readFileSync(iconSvg, 'utf8');
  for (const size of [192, 512])
    execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o',
      path.join(site, 'icons', `icon-${size}.png`), iconSvg]);
  const inner = icon.replace(/^<svg\b[^>]*/, (root) => root.replace(/\s(width|height)="[^"]*"/g, '')
    .replace(/^<svg/, '<svg x="51.2" y="51.2" width="409.6" height="409.6"'));
  const maskable = `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">` +
    `<rect width="512" height="512" fill="#8fd3f4"/>${inner}</svg>`;
  execFileSync('rsvg-convert', ['-w', '512', '-h', '512', '-o',
    path.join(site, 'icons', 'icon-maskable-512.png')], { input: maskable });
}

// Everything a visit needs; the worker stores exactly these, each checked against its digest.
// Returns the version (the browser test versions a changed copy of the page this way too).
export function writeServiceWorker(site) {
  const files = ['index.html', 'page.css', 'page.js', 'assets.js', 'manifest.webmanifest',
    'snaptongue.js', 'snaptongue.wasm', 'snaptongue.data', 'assets.json',
    'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png',
    JSON.parse(readFileSync(path.join(site, 'assets.json'))).later.file];
  const sums = Object.fromEntries(files.map((f) => [f, digest(readFileSync(path.join(site, f)))]));
  const version = digest(JSON.stringify(sums)).slice(0, 16);
  const template = readFileSync(path.join(here, 'sw.js'), 'utf8');
  const marker = '/* BUILD: the version and the files */';
  if (!template.includes(marker)) throw new Error(`sw.js lacks the line ${marker}`);
  writeFileSync(path.join(site, 'sw.js'), template.replace(marker,
    `const VERSION = ${JSON.stringify(version)};\nconst FILES = ${JSON.stringify(sums, null, 1)};`));
  return version;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, later, iconSvg] = process.argv.slice(2);
  writePack(site, later);
  writeIcons(site, iconSvg);
  console.log(`web page version ${writeServiceWorker(site)}`);
}
