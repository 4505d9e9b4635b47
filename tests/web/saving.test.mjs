// A browser that keeps nothing (private browsing, a full disk): the player is told, with the
// unsaved-progress notice, and the game plays on in memory. (That progress survives a reload
// where IndexedDB works is game.test.mjs's first start.)
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { openGame, serveSite, startBrowser, tap, waitForLine, waitForProbe } from './support.mjs';

const GALLERY = join(dirname(fileURLToPath(import.meta.url)), '../../docs/gallery/web');
const NOTICE_OK = 'point GameScene/SaveProblemNotice/Panel/Card/Ok';
const NOTICE_LINE = (cause) =>
  new RegExp(`Progress can't be saved: the data folder "/data" is not kept by this browser \\(${cause}\\)`);

let site;
let chromium;
before(async () => {
  site = await serveSite();
  chromium = await startBrowser();
});
after(async () => {
  await chromium?.close();
  site?.close();
});

// What the page's IndexedDB does wrong, set before the game's script runs.
const BROKEN = [
  {
    what: 'IndexedDB refuses to open (a private window)',
    cause: 'IndexedDB cannot be opened',
    breakIt: () => {
      indexedDB.open = () => {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    },
  },
  {
    what: 'IndexedDB opens with an error',
    cause: 'IndexedDB cannot be opened',
    breakIt: () => {
      indexedDB.open = () => {
        const request = {};
        setTimeout(() => request.onerror?.({ preventDefault() {} }), 0);
        return request;
      };
    },
  },
];

for (const broken of BROKEN) {
  test(`${broken.what}: the notice shows and the game plays`, async () => {
    const context = await chromium.browser.createBrowserContext();
    const { page, lines } = await openGame(context, site.url);
    // Broken from the next load on, before the page's scripts run.
    await page.evaluateOnNewDocument(broken.breakIt);
    lines.length = 0;
    await page.reload({ waitUntil: 'load' });
    await waitForLine(lines, NOTICE_LINE(broken.cause));
    await waitForProbe(page, 'window', (a) => a.window === 'IntroGame');
    await waitForProbe(page, NOTICE_OK, (a) => !a.error);
    await tap(page, NOTICE_OK);
    await waitForProbe(page, NOTICE_OK, (a) => Boolean(a.error));
    await tap(page, 'button OnSkip');
    await waitForProbe(page, 'button GoHome', (a) => !a.error);
    await context.close();
  });
}

test('a copy that IndexedDB refuses (a full disk) shows the notice while the game plays', async () => {
  const context = await chromium.browser.createBrowserContext();
  const { page, lines } = await openGame(context, site.url);
  await waitForProbe(page, 'window', (a) => a.window === 'IntroGame');
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  // The game writes as it plays, and skipping the introduction writes too; a write that
  // came first may already have raised the notice over the button, so the skip is tried
  // only while no notice shows.
  const notice = NOTICE_LINE('a copy to IndexedDB failed');
  const end = Date.now() + 60000;
  while (!lines.some((l) => notice.test(l)) && Date.now() < end) {
    await tap(page, 'button OnSkip').catch(() => {});
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
  await waitForLine(lines, notice, 1000);
  await waitForProbe(page, NOTICE_OK, (a) => !a.error);
  mkdirSync(GALLERY, { recursive: true });
  writeFileSync(join(GALLERY, 'storage-full-720x1280.png'), await page.screenshot({ type: 'png' }));
  await tap(page, NOTICE_OK);
  await waitForProbe(page, 'button GoHome', (a) => !a.error);
  await context.close();
});
