// The game's data folder in IndexedDB (a --js-library of the web build; the C++ side is
// engine/platform/WebStorage).
//
// Before main starts, FOLDER is mounted on IDBFS and filled from IndexedDB. After each write the
// game commits, the folder is copied back within DELAY_MS plus the copy itself: writes that come
// together make one copy, one copy is in flight at a time, and a write during a copy asks for
// another. Hiding or leaving the page copies at once. A folder that IndexedDB did not fill is never
// copied back: it would replace the player's saved files with an empty folder.
//
// Emscripten's IDBFS loses the errors IndexedDB reports during a copy, and a refused commit (a full
// disk) never calls back: a copy that has not answered in COPY_TIMEOUT_MS counts as failed.
var TollybrookStorageLibrary = {
  $TollybrookStorage__deps: ['$FS', '$IDBFS'],
  $TollybrookStorage__postset: 'addOnPreRun(TollybrookStorage.mount); Module["tollybrookStorage"] = TollybrookStorage;',
  $TollybrookStorage: {
    FOLDER: '/data',  // WebStorage::FOLDER
    DELAY_MS: 100,
    COPY_TIMEOUT_MS: 5000,
    loaded: false,  // IndexedDB's files are in the folder
    problem: '',  // why the folder is not kept, for WebStorage::Problem
    syncing: false,
    copies: 0,  // numbers the copies, so that one given up on is ignored when it answers late
    again: false,  // a write came while a copy was in flight
    urgent: false,  // ... and the page was hidden meanwhile
    timer: null,
    pendingSince: null,  // when the oldest write not yet in IndexedDB was made (Date.now())
    // From a write to IndexedDB holding it, in ms: the last copy's and the longest (for tests).
    lastLatencyMs: null,
    maxLatencyMs: null,

    mount: function () {
      var S = TollybrookStorage;
      try {
        FS.mkdir(S.FOLDER);
        FS.mount(IDBFS, {}, S.FOLDER);
      } catch (e) {
        S.fail('IndexedDB cannot be used', e);
        return;
      }
      addRunDependency('tollybrook-storage');
      FS.syncfs(true, function (error) {
        if (error) S.fail('IndexedDB cannot be opened', error); else S.loaded = true;
        removeRunDependency('tollybrook-storage');
      });
      if (typeof document !== 'undefined') {
        document.addEventListener('visibilitychange', function () {
          if (document.visibilityState === 'hidden') S.flush();
        });
        window.addEventListener('pagehide', S.flush);
      }
    },

    persist: function () {
      var S = TollybrookStorage;
      if (!S.loaded) return;
      if (S.pendingSince === null) S.pendingSince = Date.now();
      if (S.syncing) {
        S.again = true;
      } else if (S.timer === null) {
        S.timer = setTimeout(S.sync, S.DELAY_MS);
      }
    },

    flush: function () {
      var S = TollybrookStorage;
      if (!S.loaded) return;
      if (S.syncing) {
        S.again = S.urgent = true;
      } else {
        S.sync();
      }
    },

    sync: function () {
      var S = TollybrookStorage;
      if (S.timer !== null) clearTimeout(S.timer);
      S.timer = null;
      S.syncing = true;
      var copy = ++S.copies;
      var since = S.pendingSince;
      S.pendingSince = null;
      function done(error) {
        if (copy !== S.copies || !S.syncing) return;
        clearTimeout(watchdog);
        S.syncing = false;
        if (error) {
          S.fail('a copy to IndexedDB failed', error);
        } else if (since !== null) {
          S.lastLatencyMs = Date.now() - since;
          S.maxLatencyMs = Math.max(S.maxLatencyMs || 0, S.lastLatencyMs);
        }
        if (!S.again) return;
        // A write that waited out the delay during the copy is copied at once.
        var waited = S.pendingSince === null ? 0 : Date.now() - S.pendingSince;
        var urgent = S.urgent || waited >= S.DELAY_MS;
        S.again = S.urgent = false;
        if (urgent) S.sync(); else S.timer = setTimeout(S.sync, S.DELAY_MS - waited);
      }
      var watchdog = setTimeout(function () { done('no answer in ' + S.COPY_TIMEOUT_MS + ' ms'); }, S.COPY_TIMEOUT_MS);
      FS.syncfs(false, done);
    },

    // Private browsing, a full disk or a deleted database: the game is told, and keeps playing on
    // the folder in memory. Later writes try again; the player is told only once.
    fail: function (what, error) {
      var S = TollybrookStorage;
      var detail = error && error.name && error.message ? error.name + ': ' + error.message : String(error);
      if (error instanceof FS.ErrnoError) detail = 'file system error ' + error.errno;
      err('Storage: ' + what + ' (' + detail + ')');
      var first = !S.problem;
      S.problem = what;
      // Before main the game asks for the problem itself (DataFolder::Use).
      if (first && S.loaded && Module['_tollybrook_storage_failed']) Module['_tollybrook_storage_failed']();
    },
  },

  tollybrook_storage_persist__deps: ['$TollybrookStorage'],
  tollybrook_storage_persist: function () {
    TollybrookStorage.persist();
  },

  tollybrook_storage_problem__deps: ['$TollybrookStorage'],
  tollybrook_storage_problem: function (buffer, size) {
    var problem = TollybrookStorage.problem;
    if (!problem) return 0;
    stringToUTF8(problem, buffer, size);
    return lengthBytesUTF8(problem);
  },
};

mergeInto(LibraryManager.library, TollybrookStorageLibrary);
