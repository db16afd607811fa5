// What the page fetches after the game's first frame: the later scenery (assets.json names its
// pack), written into the game's asset folder; the service worker that keeps the game for
// offline starts; the install button where the browser offers to install the game. The game asks
// Module.laterAssetsReady() before a scene that shows later scenery, and waits while it is false;
// the page says meanwhile what it waits for, and why when a download failed (tried again when the
// network is back).
'use strict';

(function () {
  var ASSET_FOLDER = '/assets/generated/';
  var RETRY_MS = [2000, 5000, 15000, 30000];
  var state = { ready: false, fetching: false, failures: 0, error: null, got: 0, total: 0, waited: false };
  var wait = document.getElementById('wait');
  var waitText = document.getElementById('wait-text');
  var waitBar = document.getElementById('wait-bar');

  function showWait() {
    if (!state.waited) return;
    wait.hidden = state.ready;
    wait.classList.toggle('failure', !!state.error);
    if (state.error) {
      waitText.textContent = 'The pictures of this place could not be downloaded (' + state.error +
        '). Trying again ' + (navigator.onLine ? 'in a moment' : 'when the network is back') + '…';
    } else {
      waitText.textContent = 'Fetching the pictures of this place…';
    }
    waitBar.max = state.total || 1;
    waitBar.value = state.got;
  }

  async function download(url) {
    var response = await fetch(url);
    if (!response.ok) throw new Error('the server answered ' + response.status);
    var reader = response.body.getReader();
    var chunks = [];
    state.got = 0;
    for (;;) {
      var part = await reader.read();
      if (part.done) break;
      chunks.push(part.value);
      state.got += part.value.length;
      showWait();
    }
    var bytes = new Uint8Array(state.got);
    var at = 0;
    chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
    return bytes;
  }

  async function fetchLater() {
    if (state.ready || state.fetching) return;
    state.fetching = true;
    try {
      var index = await (await fetch('assets.json')).json();
      var later = index.later;
      state.total = later.bytes;
      var pack = await download(later.file);
      if (pack.length !== later.bytes) throw new Error('it arrived cut short');
      var at = 0;
      later.entries.forEach(function (entry) {
        FS.writeFile(ASSET_FOLDER + entry[0], pack.subarray(at, at + entry[1]));
        at += entry[1];
      });
      state.ready = true;
      state.error = null;
    } catch (error) {
      state.error = (error && error.message) || String(error);
      if (error instanceof TypeError) state.error = 'no network';
      console.warn('Snaptongue: the later pictures could not be downloaded: ' + state.error);
      var delay = RETRY_MS[Math.min(state.failures++, RETRY_MS.length - 1)];
      setTimeout(fetchLater, delay);
    } finally {
      state.fetching = false;
      showWait();
    }
  }
  window.addEventListener('online', fetchLater);

  Module.laterAssetsReady = function () {
    if (!state.ready && !state.waited) {
      state.waited = true;
      showWait();
    }
    return state.ready;
  };

  // Registered once the game runs, so that it never competes with the first download.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('Snaptongue: the game cannot be kept for offline play: ' + error);
    });
  }

  var install = document.getElementById('install');
  var offer = null;
  window.addEventListener('beforeinstallprompt', function (event) {
    event.preventDefault();  // the game's own button asks, not the browser's bar
    offer = event;
    install.hidden = false;
  });
  install.addEventListener('click', function () {
    if (!offer) return;
    install.hidden = true;
    offer.prompt();
    offer = null;
  });
  window.addEventListener('appinstalled', function () { install.hidden = true; });

  var shown = Module.onFirstFrame;
  Module.onFirstFrame = function () {
    shown();
    fetchLater();
    keepOffline();
  };
})();
