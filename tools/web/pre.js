// Runs inside trukko.js before main. The data folder /data (the stored preferences) lives in
// the page's IndexedDB: it is read back before main starts and written out after every save.
// Where IndexedDB is missing or blocked (some private windows, storage switched off), the game
// starts all the same with `--no-storage`: its preferences live in memory, and the notice says
// that this browser will not remember them. The log goes to a file in memory (the console
// shows only the warnings and errors, like a terminal).
//
// The page's address may ask for the demo: index.html?autoplay plays the game by itself, its
// preferences in memory (the test measures the buttons over such a lap).
//
// The command line is filled in here, in the same array emscripten's main reads it from.
Module['arguments'] = Module['arguments'] || [];
Module['trukkoStorage'] = null;  // true or false once known

// Calls done(true) when IndexedDB can be opened, done(false) when it is missing or refused.
function trukkoProbeStorage(done) {
  var answered = false;
  function answer(ok) {
    if (answered) return;
    answered = true;
    done(ok);
  }
  try {
    if (typeof indexedDB === 'undefined' || !indexedDB) return answer(false);
    var request = indexedDB.open('trukko-probe');
    request.onsuccess = function () {
      request.result.close();
      answer(true);
    };
    request.onerror = function (event) {
      if (event && event.preventDefault) event.preventDefault();
      answer(false);
    };
  } catch (e) {
    answer(false);
  }
}

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var args = Module['arguments'];
  function start(stored) {
    Module['trukkoStorage'] = stored;
    if (Module['trukkoMain']) Module['trukkoMain']();
    var data = stored ? ['--data-dir', '/data'] : ['--no-storage'];
    args.push.apply(args, data.concat(['--assets', '/assets', '--log', '/tmp/trukko.log']));
    removeRunDependency('trukko-data');
  }
  addRunDependency('trukko-data');
  if (/[?&]autoplay\b/.test(location.search)) {
    Module['trukkoStorage'] = false;
    args.push('--autoplay', '--assets', '/assets', '--log', '/tmp/trukko.log');
    return removeRunDependency('trukko-data');
  }
  trukkoProbeStorage(function (ok) {
    if (!ok) return start(false);
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    FS.syncfs(true, function (err) {
      if (err) console.warn('trukko: stored data cannot be read: ' + err);
      start(!err);
    });
  });
});

// Copies /data into IndexedDB; a save during a copy is copied again when it ends.
(function () {
  var busy = false, again = false;
  Module['trukkoSyncData'] = function sync() {
    if (!Module['trukkoStorage']) return;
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
