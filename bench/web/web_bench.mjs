// Measures the browser game against the WebGL 2 floor page (floor.html) in
// the same browser, side by side, with the browser's frame-rate limit off:
// start-up to the first frame, frame time p50 (the menu, and the school once
// a run has begun) and the renderer process's peak memory. Each page runs
// ROUNDS times in a fresh browser, alternating, and the medians are
// compared. Prints ratios. Every animation frame ends by reading one pixel
// back, which waits for the GPU, as floor.cpp's glFinish does, so a frame's
// time is its drawing's and not only its script's.
//
//   node web_bench.mjs GAME_URL FLOOR_URL [ROUNDS]
import fs from 'node:fs';
import { launchChromium } from './chromium.mjs';
import { Fingers, frames, load, startStory } from './page_driver.mjs';

const [gameUrl, floorUrl, roundsArg] = process.argv.slice(2);
const rounds = Number(roundsArg || 3);
const FRAMES = 120;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The time between animation frames over `count` frames, the median.
function frameP50(page, count) {
  return page.evaluate((n) => new Promise((resolve) => {
    const times = [];
    const step = (t) => {
      times.push(t);
      if (times.length > n) {
        const gaps = times.slice(1).map((x, i) => x - times[i]).sort((a, b) => a - b);
        resolve(gaps[Math.floor(gaps.length / 2)]);
      } else requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  }), count);
}

// Peak resident memory (VmHWM) of the renderer processes that show pages, in
// MB; Chromium's own interface has a renderer of its own (--top-chrome-webui),
// which is neither page's.
function rendererPeakMb(browserPid) {
  const children = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const parent = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1];
      children.set(parent, [...(children.get(parent) || []), pid]);
    } catch {
      // A process that ended while we looked.
    }
  }
  let peak = 0;
  const walk = (pid) => {
    for (const child of children.get(String(pid)) || []) {
      try {
        const command = fs.readFileSync(`/proc/${child}/cmdline`, 'utf8');
        if (command.includes('--type=renderer') && !command.includes('--top-chrome-webui')) {
          const hwm = fs.readFileSync(`/proc/${child}/status`, 'utf8').match(/VmHWM:\s+(\d+) kB/);
          if (hwm) peak = Math.max(peak, Number(hwm[1]) / 1024);
        }
      } catch {
        // Gone already.
      }
      walk(child);
    }
  };
  walk(browserPid);
  return peak;
}

async function measure(url, isGame) {
  const browser = await launchChromium(['--disable-frame-rate-limit', '--disable-gpu-vsync']);
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true });
    await page.evaluateOnNewDocument(() => {
      const pixel = new Uint8Array(4);
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((time) => {
        callback(time);
        // Only once the page has made its own context, so this never makes one.
        const gl = window.schoolShownMs && document.getElementById('canvas').getContext('webgl2');
        if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      });
    });
    await load(page, url);
    const startup = await page.evaluate(() => window.schoolShownMs);
    const menu = await frameP50(page, FRAMES);
    let school = null, enter = null;
    if (isGame) {
      const asked = Date.now();
      if (!(await startStory(page, new Fingers(page)))) throw new Error('the run did not begin');
      enter = Date.now() - asked;
      await frames(page, 30);
      school = await frameP50(page, FRAMES);
    }
    const memory = rendererPeakMb(browser.process().pid);
    return { startup, menu, school, enter, memory };
  } finally {
    await browser.close();
  }
}

const floor = [], game = [];
for (let r = 0; r < rounds; ++r) {
  floor.push(await measure(floorUrl, false));
  game.push(await measure(gameUrl, true));
}
const m = (runs, key) => median(runs.map((x) => x[key]));
console.log(`rounds: ${rounds}, alternating floor page and game, each in a fresh headless Chromium, 1280x720`);
console.log(`start-up to first frame: game ${m(game, 'startup').toFixed(0)} ms, floor ${m(floor, 'startup').toFixed(0)} ms, ` +
            `ratio ${(m(game, 'startup') / m(floor, 'startup')).toFixed(2)}`);
console.log(`frame p50: game menu ${m(game, 'menu').toFixed(2)} ms, school ${m(game, 'school').toFixed(2)} ms, ` +
            `floor ${m(floor, 'menu').toFixed(2)} ms; ratios menu ${(m(game, 'menu') / m(floor, 'menu')).toFixed(2)}, ` +
            `school ${(m(game, 'school') / m(floor, 'menu')).toFixed(2)}`);
console.log(`renderer peak memory: game ${m(game, 'memory').toFixed(0)} MB, floor ${m(floor, 'memory').toFixed(0)} MB, ` +
            `difference ${(m(game, 'memory') - m(floor, 'memory')).toFixed(0)} MB`);
console.log(`Story and Start tapped to the run's HUD (the school built, its navigation and light baked): ` +
            `${m(game, 'enter').toFixed(0)} ms`);
