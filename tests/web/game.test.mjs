// The web build in a real browser: it loads and draws, a tap reaches a button, progress
// survives a reload, and each frame costs little; screenshots for the gallery on the way.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  colourCount, frameCosts, openGame, probe, serveSite, startBrowser, tap, waitForLine, waitForProbe,
} from './support.mjs';

const GALLERY = join(dirname(fileURLToPath(import.meta.url)), '../../docs/gallery/web');
// Phones in CSS pixels and their density: 720 × 1280 and 1080 × 2340 device pixels.
const PHONES = [
  { name: '720x1280', width: 720, height: 1280, scale: 1 },
  { name: '1080x2340', width: 360, height: 780, scale: 3 },
];
// Frame times are measured and reported here (build-web/frame-times.json), not asserted:
// the machine running the test decides them.
const FRAME_TIMES = join(dirname(fileURLToPath(import.meta.url)), '../../build-web/frame-times.json');
const frameTimes = {};
const WINDOW_LINE = /^tollybrook: window \d+x\d+/;

let site;
let chromium;
before(async () => {
  site = await serveSite();
  chromium = await startBrowser();
});
after(async () => {
  if (Object.keys(frameTimes).length) writeFileSync(FRAME_TIMES, `${JSON.stringify(frameTimes, null, 2)}\n`);
  await chromium?.close();
  site?.close();
});

async function shot(page, file) {
  const png = await page.screenshot({ type: 'png' });
  mkdirSync(GALLERY, { recursive: true });
  writeFileSync(join(GALLERY, file), png);
  return png;
}

async function settle(page, seconds) {
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
}

describe('a first start', () => {
  test('draws its first window, takes taps and keeps the profile over a reload', async () => {
    const context = await chromium.browser.createBrowserContext();
    const { page, lines } = await openGame(context, site.url);
    await waitForLine(lines, WINDOW_LINE);
    const first = await waitForProbe(page, 'window', (a) => a.window && a.window !== 'none');
    assert.equal(first.window, 'IntroGame', 'a first start opens the game introduction');
    await settle(page, 1.5);
    const png = await page.screenshot({ type: 'png' });
    assert.ok(colourCount(png) > 8, 'the first window is drawn, not a single colour');

    await tap(page, 'button OnSkip');
    await waitForProbe(page, 'button GoHome', (a) => !a.error);
    await tap(page, 'button GoHome');
    await waitForProbe(page, 'window', (a) => a.window === 'Home');
    await waitForProbe(page, 'button StartGame', (a) => !a.error);
    await tap(page, 'button StartGame');
    await waitForProbe(page, 'window', (a) => a.window === 'IntroPrison');
    const seen = await probe(page, 'stored u$IntroGame');
    assert.equal(seen.value, '1', 'the introduction is stored as seen');

    // The store has acknowledged the write: a reload one second later finds it in IndexedDB.
    await settle(page, 1.0);
    const latency = await page.evaluate(() => Module.tollybrookStorage.maxLatencyMs);
    console.log(`from a write to IndexedDB holding it: at most ${latency} ms`);
    assert.ok(latency < 1000, `every write reached IndexedDB within a second (${latency} ms)`);
    lines.length = 0;
    await page.reload({ waitUntil: 'load' });
    await waitForLine(lines, WINDOW_LINE);
    assert.equal((await probe(page, 'stored u$IntroGame')).value, '1', 'the profile value survives the reload');
    const again = await waitForProbe(page, 'window', (a) => a.window && a.window !== 'none');
    assert.notEqual(again.window, 'IntroGame', 'a returning player does not see the introduction again');
    await context.close();
  });
});

describe('screens and frame time', () => {
  for (const phone of PHONES) {
    test(`the first window and a board at ${phone.name}`, async () => {
      const context = await chromium.browser.createBrowserContext();
      const first = await openGame(context, site.url, phone);
      await waitForProbe(first.page, 'window', (a) => a.window === 'IntroGame');
      await settle(first.page, 1.5);
      assert.ok(colourCount(await shot(first.page, `first-window-${phone.name}.png`)) > 8);

      const board = await openGame(context, site.url, { ...phone, query: '?open=C0' });
      await waitForProbe(board.page, 'window', (a) => a.window === 'C0');
      await settle(board.page, 3);
      assert.ok(colourCount(await shot(board.page, `board-C0-${phone.name}.png`)) > 8);
      await context.close();
    });
  }

  for (const window of ['Showcase', 'C0']) {
    test(`frame time of ${window}`, async () => {
      const context = await chromium.browser.createBrowserContext();
      const { page } = await openGame(context, site.url, { query: `?open=${window}` });
      await waitForProbe(page, 'window', (a) => a.window === window);
      await settle(page, 2);
      const costs = await frameCosts(page, 240);
      console.log(`frame time of ${window} at 720x1280: median ${costs.median.toFixed(2)} ms, ` +
        `95th percentile ${costs.p95.toFixed(2)} ms over ${costs.count} frames`);
      frameTimes[window] = costs;
      await context.close();
    });
  }
});
