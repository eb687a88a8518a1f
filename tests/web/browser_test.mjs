// Plays the browser build in headless Chromium as a phone would, by touch:
// the menu is drawn with its texts where the native runner drew them, the
// wallet and a setting survive a reload (IndexedDB), Story and Start begin a
// run, two fingers walk and look at the same time, and a notebook walked to
// and tapped open shows its think pad. No console error may appear on the
// way. Pictures of each step go to OUT_DIR.
//
//   node browser_test.mjs URL NATIVE_MENU_REPORT OUT_DIR
//
// NATIVE_MENU_REPORT is the headless runner's output after a screenshot of
// the menu at 1280x720 (its `text "..." at x y w h` lines).
import fs from 'node:fs';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';
import { Fingers, find, frames, load, openNearestNotebook, probe, startStory, tapText } from './page_driver.mjs';

const [url, nativeReport, outDir] = process.argv.slice(2);
if (!url || !nativeReport || !outDir) {
  console.error('usage: node browser_test.mjs URL NATIVE_MENU_REPORT OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const failures = [];
const problems = [];  // console errors, page errors, failed requests
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAIL: ') + what);
  if (!ok) failures.push(what);
  return ok;
}

const WALLET = 25;
// A run whose notebooks include the one in Classroom 3A, a short walk from the start.
const NEAR_NOTEBOOK = '?seed=11';
async function open(browser, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push('console error: ' + m.text());
  });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('requestfailed', (r) => problems.push('request failed: ' + r.url() + ' ' + r.failure()?.errorText));
  return page;
}

async function shot(page, name) {
  const file = path.join(outDir, name + '.png');
  await page.screenshot({ path: file });
  console.log('picture: ' + file);
}

// The Captions row's toggle: at the row's right end, 710 of the row's 760
// reference units right of where its caption starts (game/menu/MenuScreenBuilder.cpp).
async function captionsToggle(page) {
  const caption = await find(page, 'text', 'Captions');
  if (!caption) return null;
  const scale = (await page.evaluate(() => Module.canvas.clientHeight)) / 1080;
  const unit = Math.min(scale, (await page.evaluate(() => Module.canvas.clientWidth)) / 1920);
  return { x: caption.cssX + 710 * unit, y: caption.cssY + caption.cssH / 2, size: Math.round(80 * unit) };
}

// How much of the square around a point shows the checkmark's green.
async function greenShare(page, x, y, size) {
  const data = await page.screenshot({ clip: { x: x - size / 2, y: y - size / 2, width: size, height: size },
                                       encoding: 'base64' });
  return page.evaluate(async (png) => {
    const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let green = 0;
    for (let i = 0; i < px.length; i += 4) if (px[i + 1] > px[i] + 40 && px[i + 1] > px[i + 2] + 40) ++green;
    return green / (px.length / 4);
  }, data);
}
const isChecked = (share) => share > 0.05;

function nativeTexts() {
  const lines = fs.readFileSync(nativeReport, 'utf8').split('\n');
  return lines.map((l) => l.match(/^text "(.*)" at (-?\d+) (-?\d+) (\d+) (\d+)$/)).filter(Boolean)
    .map((m) => ({ name: m[1], x: +m[2], y: +m[3], width: +m[4], height: +m[5] }));
}

async function menuMatchesNative(page) {
  const web = (await probe(page)).boxes.filter((b) => b.kind === 'text');
  const wanted = nativeTexts();
  check(wanted.length > 3, `the native menu report names ${wanted.length} texts`);
  for (const t of wanted) {
    if (t.name === '0') continue;  // the wallet, which this run fills first
    const near = web.find((b) => b.name === t.name && Math.abs(b.x - t.x) <= 3 && Math.abs(b.y - t.y) <= 3 &&
                                 Math.abs(b.width - t.width) <= 3 && Math.abs(b.height - t.height) <= 3);
    check(!!near, `"${t.name}" is drawn where the native menu has it (${t.x},${t.y} ${t.width}x${t.height})`);
  }
}

async function walletShows(page, coins) {
  const box = await find(page, 'text', String(coins), 5000);
  const wallet = (await probe(page)).boxes.find((b) => b.kind === 'panel' && b.name === 'Coins');
  return !!box && !!wallet && box.x >= wallet.x && box.x + box.width <= wallet.x + wallet.width + 2;
}

async function settingsCaptions(page, fingers, turnOn) {
  await tapText(page, fingers, 'Settings');
  const toggle = await captionsToggle(page);
  if (!check(!!toggle, 'the settings show the Captions row')) return false;
  await frames(page, 5);
  if (turnOn) {
    await fingers.tap(toggle.x, toggle.y);
    await frames(page, 5);
  }
  if (turnOn) await shot(page, 'settings-1280x720');
  const on = isChecked(await greenShare(page, toggle.x, toggle.y, toggle.size));
  await tapText(page, fingers, 'Done');
  return on;
}

async function twoFingers(page, fingers) {
  const stick = await find(page, 'panel', 'Joystick');
  if (!check(!!stick, 'the HUD shows the stick')) return;
  const before = (await probe(page)).player;
  const sx = stick.cssX + stick.cssW / 2, sy = stick.cssY + stick.cssH / 2;
  const lx = page.viewport().width * 0.6, ly = page.viewport().height * 0.35;
  await fingers.press(1, sx, sy);
  await fingers.press(2, lx, ly);
  for (let i = 1; i <= 40; ++i) {
    // The stick pushed forward and held; the look finger sweeping right.
    await fingers.move([[1, sx, sy - Math.min(i, 10) * stick.cssH * 0.04], [2, lx + i * 4, ly]]);
    await frames(page, 2);
  }
  const during = (await probe(page)).player;
  await fingers.lift(2);
  await fingers.lift(1);
  await frames(page, 5);
  const walked = Math.hypot(during.x - before.x, during.z - before.z);
  const turned = Math.acos(Math.max(-1, Math.min(1, before.forwardX * during.forwardX + before.forwardZ *
                                                       during.forwardZ))) * 180 / Math.PI;
  check(walked > 0.5, `the stick finger walked the player ${walked.toFixed(2)} m`);
  check(turned > 5, `the look finger turned the view ${turned.toFixed(1)} degrees at the same time`);
}

const browser = await launchChromium();
try {
  const wide = { width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true, isMobile: false };
  const page = await open(browser, wide);
  const fingers = new Fingers(page);

  await load(page, url + '?coins=' + WALLET);
  await shot(page, 'menu-1280x720');
  await menuMatchesNative(page);
  check(await walletShows(page, WALLET), `the wallet shows the ${WALLET} coins the page was given`);
  check(await settingsCaptions(page, fingers, true), 'tapping the Captions toggle switches captions on');
  await frames(page, 10);

  await load(page, url);
  await load(page, url, 'reload');
  check(await walletShows(page, WALLET), `after a reload the wallet still holds ${WALLET} coins`);
  check(await settingsCaptions(page, fingers, false), 'after a reload captions are still on');

  await load(page, url + NEAR_NOTEBOOK);
  check(await startStory(page, fingers), 'tapping Story, then Start, begins a run (the HUD shows)');
  await frames(page, 20);
  await shot(page, 'school-1280x720');
  await twoFingers(page, fingers);
  if (check(await openNearestNotebook(page, fingers), 'a notebook walked to and tapped open shows its think pad'))
    await shot(page, 'pad-1280x720');
  await page.close();

  const phone = await open(browser, { width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await load(phone, url + NEAR_NOTEBOOK);
  await shot(phone, 'menu-844x390');
  const phoneFingers = new Fingers(phone);
  check(await startStory(phone, phoneFingers), 'on a phone-sized screen, Story and Start begin a run too');
  await frames(phone, 10);
  await shot(phone, 'school-844x390');
  if (check(await openNearestNotebook(phone, phoneFingers), 'on a phone-sized screen, a notebook opens by touch too'))
    await shot(phone, 'pad-844x390');
  await phone.close();
} catch (e) {
  check(false, 'the test ran to its end: ' + e.message);
} finally {
  await browser.close();
}
for (const p of problems) check(false, p);
check(problems.length === 0, 'no console error, page error or failed request');
console.log(failures.length ? `browser test: ${failures.length} failed` : 'browser test: all passed');
process.exit(failures.length ? 1 : 0);
