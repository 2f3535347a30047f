// The game's data folder (/data: the progress store and level overrides) on the browser's
// IndexedDB, through Emscripten's IDBFS. Linked in front of the game's own JavaScript.
//
// Before the game starts, the folder is filled from IndexedDB. The game then works on the copy
// in memory, and every change to it is written back: a write, rename, removal or truncation
// under /data starts a sync at most 100 ms later (writes in the meantime join it), and a hidden
// or closing page syncs at once (Module.doorsStorage.flush(), also called by the game once it has
// paused for a hidden page). One sync is one IndexedDB transaction, so what IndexedDB holds
// is always the folder as it was between two of the game's writes: the store's own files are
// never half written there.
//
// When IndexedDB is missing, refuses, does not answer, or a sync fails (storage full), the game
// plays on from memory; Module.doorsStorage.ok turns false and the page is told once through
// Module.doorsStorageProblem(reason).

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/data';
  var batchMs = 100;
  var answerMs = 5000;
  var state = { ok: true, pending: false, syncs: 0 };
  Module['doorsStorage'] = state;

  function lost(why) {
    if (!state.ok) return;
    state.ok = false;
    state.pending = false;
    err('storage: ' + why + '; progress is kept for this visit only');
    if (Module['doorsStorageProblem']) Module['doorsStorageProblem'](why);
  }

  FS.mkdir(folder);
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    lost('IndexedDB cannot be used (' + e + ')');
    return;
  }

  // ---- loading ----
  addRunDependency('doors-data');
  var loaded = false;
  function ready(why) {
    if (loaded) return;
    loaded = true;
    if (why) lost(why);
    removeRunDependency('doors-data');
  }
  var noAnswer = setTimeout(function () {
    ready('IndexedDB did not answer');
  }, answerMs);
  FS.syncfs(true, function (e) {
    clearTimeout(noAnswer);
    ready(e ? 'IndexedDB refused to load (' + (e.message || e) + ')' : '');
  });

  // ---- writing back ----
  var timer = null;
  var syncing = false;
  var again = false;

  function sync() {
    if (timer) clearTimeout(timer);
    timer = null;
    if (!state.ok || !loaded) return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (e) {
      syncing = false;
      if (e) {
        lost('IndexedDB refused a write (' + (e.message || e) + ')');
        return;
      }
      state.syncs++;
      if (again) {
        again = false;
        sync();
      } else {
        state.pending = timer !== null;
      }
    });
  }

  function changed(path) {
    if (!state.ok || typeof path !== 'string') return;
    if (path !== folder && path.indexOf(folder + '/') !== 0) return;
    state.pending = true;
    if (!timer) timer = setTimeout(sync, batchMs);
  }

  function pathOf(target) {
    if (typeof target === 'string') return target;
    try {
      return target && target.node ? FS.getPath(target.node) : FS.getPath(target);
    } catch (e) {
      return null;
    }
  }

  // Every change of a file goes through one of these; the wrappers note it and pass it on.
  function watch(name, pathArg) {
    var inner = FS[name];
    FS[name] = function () {
      var result = inner.apply(FS, arguments);
      changed(pathOf(arguments[pathArg]));
      return result;
    };
  }
  watch('write', 0);
  watch('truncate', 0);
  watch('unlink', 0);
  watch('rename', 0);
  watch('mkdir', 0);
  watch('rmdir', 0);

  function now() {
    if (state.pending || timer) sync();
  }
  // The page calls it too, once the game has acted on being hidden.
  state.flush = now;
  addEventListener('pagehide', now);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') now();
  });
});
