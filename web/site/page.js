// The page around the game: shows the loading progress, hands the program its canvas and
// passes its log to the console (where the browser test reads it).
'use strict';

const loading = document.getElementById('loading');
const progress = document.getElementById('progress');
const statusLine = document.getElementById('status');

function fail(text) {
  loading.classList.add('failed');
  loading.classList.remove('done');
  statusLine.textContent = text;
}

// What each frame of the game costs (its update and drawing, without the wait for the
// display), the last few hundred, for the browser test and a look from the console.
const FRAMES_KEPT = 600;
const frameCosts = [];
let frameStart = 0;
let frameCount = 0;

var Module = {
  canvas: document.getElementById('canvas'),
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // Emscripten reports "Downloading data... (done/total)" while the data file loads.
  setStatus: (text) => {
    const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/);
    if (m) progress.style.width = `${(100 * Number(m[1])) / Number(m[2])}%`;
  },
  onRuntimeInitialized: () => {
    progress.style.width = '100%';
    loading.classList.add('done');
  },
  onAbort: (what) => fail(`The game stopped: ${what}`),
  preMainLoop: () => {
    frameStart = performance.now();
  },
  postMainLoop: () => {
    frameCosts.push(performance.now() - frameStart);
    frameCount += 1;
    if (frameCosts.length > FRAMES_KEPT) frameCosts.shift();
  },
};

// tollybrook.probe('window') and the like: what the game shows (see app/WebProbe.h).
window.tollybrook = {
  frameCosts: () => frameCosts.slice(),
  frameCount: () => frameCount,
  probe: (question) => JSON.parse(Module.ccall('tollybrook_probe', 'string', ['string'], [question])),
};

window.addEventListener('error', (event) => {
  if (!loading.classList.contains('done')) fail(`The game could not start: ${event.message}`);
});
