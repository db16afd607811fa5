// What a notch, rounded corners or the home bar hide of the game's canvas: the browser's
// env(safe-area-inset-*) (the page asks for them with viewport-fit=cover), less the space
// already between the canvas and each edge of the window, in the canvas's own pixels. They go
// to the game whenever the window changes (engine/backends/web/web_page.h).
(function () {
  var probe = null;

  function insets() {
    if (!probe) {
      probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
        'env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    return ['Left', 'Top', 'Right', 'Bottom'].map(function (side) {
      return parseFloat(style['padding' + side]) || 0;
    });
  }

  function send() {
    var canvas = Module.canvas || document.getElementById('canvas');
    if (!canvas || !Module._snaptongue_set_safe_area) return;
    var box = canvas.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    var edge = insets();
    var gaps = [box.left, box.top, window.innerWidth - box.right, window.innerHeight - box.bottom];
    var scale = canvas.width / box.width;
    var cover = edge.map(function (inset, i) { return Math.max(0, inset - gaps[i]) * scale; });
    Module._snaptongue_set_safe_area(cover[0], cover[1], cover[2], cover[3]);
  }

  // After the page's own layout of the canvas, which listens first.
  ['resize', 'orientationchange'].forEach(function (type) {
    window.addEventListener(type, function () { requestAnimationFrame(send); });
  });
  Module.postRun = Module.postRun || [];
  Module.postRun.push(send);
})();
