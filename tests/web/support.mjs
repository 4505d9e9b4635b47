// The browser test's harness: serves the site on loopback, starts headless Chromium on a
// fresh profile and opens the game page in it.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, sep } from 'node:path';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';

export const SITE = process.env.TOLLYBROOK_SITE;
if (!SITE) throw new Error('TOLLYBROOK_SITE names the site folder (scripts/web --test sets it)');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// A static server of the site on 127.0.0.1 at a free port; nothing outside the site is served.
export async function serveSite(site = SITE) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(site, path.endsWith('/') ? `${path}index.html` : path));
    let body;
    try {
      if (!file.startsWith(normalize(site) + sep) || !statSync(file).isFile()) throw new Error('not served');
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// Chromium named by TOLLYBROOK_CHROMIUM, else the first of its usual names on PATH.
function chromiumPath() {
  if (process.env.TOLLYBROOK_CHROMIUM) return process.env.TOLLYBROOK_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH; TOLLYBROOK_CHROMIUM names one');
}

// Headless, without any connection of its own (this machine's network is closed), on a new
// empty profile that close() removes.
export async function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'tollybrook-chromium-'));
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required',
  ];
  // Chromium refuses to start as root with its sandbox; players are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, userDataDir: profile, args, protocolTimeout: 120000,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The game page at a phone's size; `lines` collects the game's log as it comes.
export async function openGame(browser, url, { width = 720, height = 1280, scale = 1, query = '' } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push(`page error: ${error.message}`));
  await page.goto(url + query, { waitUntil: 'load' });
  return { page, lines };
}

// Waits until a log line matches; the log so far in the failure.
export async function waitForLine(lines, pattern, timeout = 60000) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = lines.find((l) => pattern.test(l));
    if (line) return line;
    if (Date.now() > end) throw new Error(`no log line ${pattern} in ${timeout} ms; the log:\n${lines.join('\n')}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

export async function probe(page, question) {
  return page.evaluate((q) => window.tollybrook.probe(q), question);
}

// Polls the game until `check(answer)` holds for the probe's answer to `question`.
export async function waitForProbe(page, question, check, timeout = 20000) {
  const end = Date.now() + timeout;
  let answer;
  for (;;) {
    answer = await probe(page, question).catch((e) => ({ error: e.message }));
    if (check(answer)) return answer;
    if (Date.now() > end) throw new Error(`'${question}' never gave what was waited for; last ${JSON.stringify(answer)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// A finger where the game says a player would touch to reach `what`: "point PATH" or
// "button OPERATION".
export async function tap(page, what) {
  const at = await probe(page, what);
  if (at.error) throw new Error(`cannot tap ${what}: ${at.error}`);
  const box = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  await page.touchscreen.tap(box.x + at.x * box.width, box.y + at.y * box.height);
}

// How many colours a PNG has (up to `enough`), to tell a drawn frame from an empty one.
export function colourCount(png, enough = 64) {
  const { data } = PNG.sync.read(png);
  const seen = new Set();
  for (let i = 0; i < data.length && seen.size < enough; i += 4 * 7)
    seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
  return seen.size;
}

// The costs of the next `count` frames the page records: their median and 95th percentile.
// Waits for the frames however slowly a loaded machine plays them.
export async function frameCosts(page, count = 240, timeout = 120000) {
  const start = await page.evaluate(() => window.tollybrook.frameCount());
  await page.waitForFunction((n) => window.tollybrook.frameCount() >= n, { timeout, polling: 250 }, start + count);
  const costs = (await page.evaluate(() => window.tollybrook.frameCosts())).slice(-count).sort((a, b) => a - b);
  const at = (q) => costs[Math.min(costs.length - 1, Math.floor(q * costs.length))];
  return { count: costs.length, median: at(0.5), p95: at(0.95) };
}
