// Runs inside trukko.js before main. The data folder /data (the stored preferences) lives in
// the page's IndexedDB: it is read back before main starts and written out after every save.
Module['arguments'] = Module['arguments'] || ['--data-dir', '/data', '--assets', '/assets',
                                              '--log', '-'];
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('trukko-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('trukko: stored data not read: ' + err);
    removeRunDependency('trukko-data');
  });
});

// Copies /data into IndexedDB; a save during a copy is copied again when it ends.
(function () {
  var busy = false, again = false;
  Module['trukkoSyncData'] = function sync() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('trukko: stored data not written: ' + err);
      busy = false;
      if (Module['onDataSynced']) Module['onDataSynced']();
      if (again) { again = false; sync(); }
    });
  };
})();
