// Runs inside the generated loader before main: the player's folder /data is
// kept in IndexedDB. Main waits until the stored copy is back in memory;
// after every frame that wrote a file the folder is copied back (each copy is
// one IndexedDB transaction, so a tab closed mid-copy keeps the last one).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('school-data');
  FS.syncfs(true, function (error) {
    if (error) Module.storageFailed('reading', error);
    removeRunDependency('school-data');
  });
});

(function () {
  var copying = false, again = false;
  Module.persistData = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) Module.storageFailed('saving', error);
      if (again) {
        again = false;
        Module.persistData();
      }
    });
  };
})();
