// The page around the game: the canvas filling the screen, the hint to turn an upright phone,
// touch kept for the game (no scrolling, zooming or menus), the sound unlocked by the first tap,
// full screen on request, the game held while the tab is hidden, the screen kept awake while the
// game plays. Runs before snaptongue.js, so its resize handling comes before SDL's.
'use strict';

(function () {
  // engine/backends/web/web_page.h
  var PAGE_HIDDEN = 1;
  var PHONE_UPRIGHT = 2;

  var body = document.body;
  var canvas = document.getElementById('canvas');
  var held = {};

  function hold(reason, on) {
    held[reason] = on;
    if (Module._snaptongue_page_pause) Module._snaptongue_page_pause(reason, on ? 1 : 0);
  }

  function layout() {
    var width = window.innerWidth;
    var height = window.innerHeight;
    var upright = height > width;
    // The whole screen, whatever its shape: the game lays itself out in it.
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    body.classList.toggle('portrait', upright);
    if (!!held[PHONE_UPRIGHT] !== upright) {
      hold(PHONE_UPRIGHT, upright);
      keepAwake();
    }
  }

  // Touch belongs to the game: no scroll, pinch, double-tap zoom or long-press menu.
  function refuse(event) { event.preventDefault(); }
  ['touchmove', 'gesturestart', 'gesturechange', 'dblclick', 'contextmenu'].forEach(function (type) {
    document.addEventListener(type, refuse, { passive: false });
  });
  document.addEventListener('touchstart', function (event) {
    if (event.touches.length > 1) event.preventDefault();  // a second finger never zooms
  }, { passive: false });

  // Browsers start sound only from a tap or a key; touchstart does not count, touchend does.
  function unlockSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    var done = function () {
      if (context.state !== 'running') return;
      Module.soundUnlocked = true;
      ['touchend', 'pointerup', 'keydown'].forEach(function (type) {
        document.removeEventListener(type, unlockSound, true);
      });
    };
    if (context.state === 'running') return done();
    if (!held[PAGE_HIDDEN] && !held[PHONE_UPRIGHT]) context.resume().then(done, function () {});
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, unlockSound, true);
  });

  // Full screen on request, turned to landscape where the browser allows it.
  var root = document.documentElement;
  var request = root.requestFullscreen || root.webkitRequestFullscreen;
  var button = document.getElementById('fullscreen');
  if (request) {
    button.hidden = false;
    button.addEventListener('click', function () {
      Promise.resolve(request.call(root, { navigationUI: 'hide' })).then(function () {
        if (screen.orientation && screen.orientation.lock)
          return screen.orientation.lock('landscape').catch(function () {});
      }).catch(function () {});
    });
  }
  ['fullscreenchange', 'webkitfullscreenchange'].forEach(function (type) {
    document.addEventListener(type, function () {
      body.classList.toggle('fullscreen', !!(document.fullscreenElement || document.webkitFullscreenElement));
    });
  });

  // The screen stays on while the game plays; a pause, a hidden tab or the hint lets it dim. The
  // browser drops the lock itself when the tab hides: it is asked for again on return.
  var playing = false;
  var lock = null;
  var asking = false;
  function keepAwake() {
    var wanted = playing && !document.hidden && !held[PHONE_UPRIGHT];
    if (!wanted && lock) {
      lock.release().catch(function () {});
      lock = null;
    }
    if (wanted && !lock && !asking && navigator.wakeLock) {
      asking = true;
      navigator.wakeLock.request('screen').then(function (got) {
        asking = false;
        lock = got;
        got.addEventListener('release', function () {
          if (lock === got) lock = null;
          Module.screenKeptOn = !!lock;
        });
        keepAwake();  // still wanted now?
      }, function () { asking = false; });
    }
    Module.screenKeptOn = !!lock;
  }

  document.addEventListener('visibilitychange', function () {
    hold(PAGE_HIDDEN, document.hidden);
    keepAwake();
  });
  // A closing tab: whatever the game changed is stored now.
  window.addEventListener('pagehide', function () {
    if (Module.syncDataFolder) Module.syncDataFolder();
  });
  window.addEventListener('resize', layout);
  window.addEventListener('orientationchange', layout);

  function showMessage(text, failure) {
    var box = document.getElementById('message');
    box.textContent = text;
    box.classList.toggle('failure', !!failure);
    box.hidden = false;
  }

  var progress = document.getElementById('progress');
  window.Module = {
    canvas: canvas,
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        progress.value = Number(m[1]);
        progress.max = Number(m[2]);
      }
    },
    onRuntimeInitialized: function () {
      hold(PAGE_HIDDEN, document.hidden);
      hold(PHONE_UPRIGHT, !!held[PHONE_UPRIGHT]);
    },
    // From the game once its first frame is drawn: the time since the page was asked for.
    onFirstFrame: function () {
      Module.firstFrameMs = performance.now();
      body.classList.add('started');
    },
    // From the game when its play stops or goes on (a pause, a quit dialog, the first frame).
    onPlaying: function (on) {
      playing = !!on;
      Module.playing = playing;
      keepAwake();
    },
    onQuit: function () {
      showMessage('See you soon! Reload the page to play again.');
    },
    onAbort: function (what) {
      showMessage('The game stopped: ' + what + '. Reload the page to play again.', true);
    }
  };
  if (typeof WebAssembly !== 'object')
    showMessage('This browser cannot run the game: it has no WebAssembly.', true);
  layout();
})();
