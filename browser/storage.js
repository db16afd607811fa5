// The player's data folder (/data) in IndexedDB through Emscripten's IDBFS. It is read before
// the game starts; afterwards the game asks for a sync each time it has replaced a file there
// (written a new file, renamed it over the old one). One sync copies every change of the folder
// in a single IndexedDB transaction, so the stored save is the old one or the new one, never
// half of each; a sync asked for while one runs follows it, so the last change always lands.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('snaptongue-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('Snaptongue: the saved progress could not be read: ' + error);
    removeRunDependency('snaptongue-data');
  });
});

(function () {
  var running = false;
  var again = false;
  Module.syncDataFolder = function () {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.error('Snaptongue: progress not stored in the browser: ' + error);
      else if (Module.onDataSynced) Module.onDataSynced();
      if (again) {
        again = false;
        Module.syncDataFolder();
      }
    });
  };
})();
