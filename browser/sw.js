// The service worker: the game's files of one build, stored together so that the game starts
// without the network. A new build's worker stores its own files beside the old ones, each
// checked against its digest (a server already serving a newer build fails the install, and the
// old build stays whole); once it takes over, the old build's files are deleted. A page is
// always answered from the store of the build it started with, never a mix of two.
'use strict';

/* BUILD: the version and the files */

const STORE = `snaptongue-${VERSION}`;
const scope = new URL(self.registration.scope);
const urlOf = (file) => new URL(file, scope).href;
const fileOf = Object.fromEntries(Object.keys(FILES).map((f) => [urlOf(f), f]));

async function hex(buffer) {
  const bytes = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

async function storeFile(store, file) {
  const response = await fetch(urlOf(file), { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
  const body = await response.clone().arrayBuffer();
  if ((await hex(body)) !== FILES[file]) throw new Error(`${file} is not the one of build ${VERSION}`);
  await store.put(urlOf(file), response);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const store = await caches.open(STORE);
    try {
      await Promise.all(Object.keys(FILES).map((file) => storeFile(store, file)));
    } catch (error) {
      await caches.delete(STORE);
      throw error;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('snaptongue-') && name !== STORE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  // The page itself, whatever the address asks of it (?level=…), is index.html.
  const file = request.mode === 'navigate' && url.origin === scope.origin &&
    url.pathname === scope.pathname ? 'index.html' : fileOf[url.origin + url.pathname];
  if (!file) return;
  event.respondWith((async () => {
    const stored = await (await caches.open(STORE)).match(urlOf(file));
    return stored || fetch(request);
  })());
});
