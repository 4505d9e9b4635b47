// When web/storage.js copies the data folder to IndexedDB, with emscripten's FS replaced by a fake
// whose copies finish when the test says. Runs in Node.js: node --test tests/web/storage.test.cjs
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');

// Loads a fresh copy of the library into the globals emscripten would give it.
function load() {
  const copies = [];  // the callbacks of FS.syncfs(false) not yet answered
  const failures = [];
  let library = null;
  global.mergeInto = (target, entries) => { library = entries; };
  global.LibraryManager = { library: {} };
  global.Module = { _tollybrook_storage_failed: () => failures.push(global.TollybrookStorage.problem) };
  global.err = () => {};
  global.addRunDependency = () => {};
  global.removeRunDependency = () => {};
  global.IDBFS = {};
  const fs = {
    load: null,
    mkdir() {},
    mount() {},
    syncfs(populate, callback) { if (populate) fs.load = callback; else copies.push(callback); },
    ErrnoError: class extends Error {},
  };
  global.FS = fs;
  const file = path.join(__dirname, '../../web/storage.js');
  delete require.cache[require.resolve(file)];
  require(file);
  const storage = library.$TollybrookStorage;
  global.TollybrookStorage = storage;
  storage.mount();
  return { storage, fs, copies, failures };
}

test('copies of the data folder', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout', 'Date'] });
  const cases = [
    {
      what: 'nothing is copied over a folder that IndexedDB did not fill',
      run({ storage, fs, copies }) {
        storage.persist();
        storage.flush();
        fs.load(new Error('blocked'));
        storage.persist();
        storage.flush();
        t.mock.timers.tick(storage.DELAY_MS);
        assert.strictEqual(copies.length, 0);
        assert.strictEqual(storage.problem, 'IndexedDB cannot be opened');
      },
    },
    {
      what: 'a burst of writes is one copy, after the delay',
      run({ storage, fs, copies }) {
        fs.load(null);
        storage.persist();
        storage.persist();
        t.mock.timers.tick(storage.DELAY_MS - 1);
        assert.strictEqual(copies.length, 0);
        t.mock.timers.tick(1);
        assert.strictEqual(copies.length, 1);
        copies[0](null);
        assert.notStrictEqual(storage.lastLatencyMs, null);
      },
    },
    {
      what: 'a write during a copy waits for it, then gets a copy of its own',
      run({ storage, fs, copies }) {
        fs.load(null);
        storage.persist();
        t.mock.timers.tick(storage.DELAY_MS);
        storage.persist();
        t.mock.timers.tick(storage.DELAY_MS);
        assert.strictEqual(copies.length, 1, 'one copy in flight');
        copies[0](null);
        assert.strictEqual(copies.length, 2, 'the write waited out the delay during the copy');
      },
    },
    {
      what: 'hiding the page copies at once, also right after a copy in flight',
      run({ storage, fs, copies }) {
        fs.load(null);
        storage.flush();
        assert.strictEqual(copies.length, 1);
        storage.persist();
        storage.flush();
        copies[0](null);
        assert.strictEqual(copies.length, 2);
      },
    },
    {
      what: 'a copy that never answers fails once, later writes try again, its late answer is ignored',
      run({ storage, fs, copies, failures }) {
        fs.load(null);
        storage.persist();
        t.mock.timers.tick(storage.DELAY_MS);
        t.mock.timers.tick(storage.COPY_TIMEOUT_MS);
        assert.deepStrictEqual(failures, ['a copy to IndexedDB failed']);
        storage.persist();
        t.mock.timers.tick(storage.DELAY_MS);
        assert.strictEqual(copies.length, 2);
        copies[0](null);  // the first copy answers at last
        assert.strictEqual(storage.syncing, true, 'the second copy is still in flight');
        copies[1](new Error('QuotaExceededError'));
        assert.strictEqual(failures.length, 1, 'the player is told once');
      },
    },
  ];
  for (const c of cases) {
    await t.test(c.what, () => c.run(load()));
  }
});
