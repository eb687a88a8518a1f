// Drives the browser game as a player would, by touch, reading where things
// are from the game's own probe (app/web/PageProbe.h): for the browser test
// and the benchmark.

// Waits for the game's first frame (or its error page) and a few frames more.
export async function load(page, address, how = 'goto') {
  if (how === 'reload') await page.reload({ waitUntil: 'load' });
  else await page.goto(address, { waitUntil: 'load' });
  await page.waitForFunction('window.schoolShownMs || window.schoolFailure', { timeout: 180000 });
  const failure = await page.evaluate(() => window.schoolFailure);
  if (failure) throw new Error('the page showed its error page: ' + failure);
  await frames(page, 10);
}

export function frames(page, count) {
  return page.evaluate((n) => new Promise((resolve) => {
    let left = n;
    const step = () => (--left <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

// The game's own account of its screens and the player (app/web/PageProbe.h),
// boxes in canvas pixels, turned into CSS pixels for the touches.
export async function probe(page) {
  return page.evaluate(() => {
    const answer = JSON.parse(Module.UTF8ToString(Module._school_probe()));
    const scale = Module.canvas.clientWidth / Module.canvas.width;
    for (const b of answer.boxes)
      Object.assign(b, { cssX: b.x * scale, cssY: b.y * scale, cssW: b.width * scale, cssH: b.height * scale });
    return answer;
  });
}

export async function find(page, kind, name, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const found = (await probe(page)).boxes.find((b) => b.kind === kind && b.name === name);
    if (found || Date.now() > until) return found;
    await frames(page, 2);
  }
}

export class Fingers {
  constructor(page) {
    this.page = page;
    this.down = new Map();
  }
  async session() {
    this.cdp ??= await this.page.createCDPSession();
    return this.cdp;
  }
  // Chromium compares each event's points with the last: a new id is a finger
  // put down, a missing one a finger lifted; touchEnd lifts them all.
  async send(type) {
    const touchPoints = type === 'touchEnd' ? [] :
      [...this.down].map(([id, [x, y]]) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 }));
    await (await this.session()).send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async press(id, x, y) {
    this.down.set(id, [x, y]);
    await this.send('touchStart');
  }
  async move(moves) {
    for (const [id, x, y] of moves) this.down.set(id, [x, y]);
    await this.send('touchMove');
  }
  async lift(id) {
    this.down.delete(id);
    await this.send(this.down.size ? 'touchMove' : 'touchEnd');
  }
  async tap(x, y) {
    await this.press(90, x, y);
    await frames(this.page, 3);
    await this.lift(90);
    await frames(this.page, 3);
  }
  async tapBox(box) {
    await this.tap(box.cssX + box.cssW / 2, box.cssY + box.cssH / 2);
  }
}

export async function tapText(page, fingers, text) {
  // An advertisement may come up over any screen; it is closed as a player would.
  if (text !== 'Close' && (await find(page, 'text', 'Advertisement', 0))) await closeAdvertisement(page, fingers);
  const box = await find(page, 'text', text);
  if (!box) throw new Error(`"${text}" is not on screen to be tapped`);
  await fingers.tapBox(box);
}

export async function startStory(page, fingers) {
  await tapText(page, fingers, 'Story');
  await frames(page, 5);
  await tapText(page, fingers, 'Start');
  // The school is built and its navigation mesh baked before the HUD shows.
  if (!(await find(page, 'panel', 'NotebookCounter', 180000))) return false;
  // A run may open with an advertisement.
  if (await find(page, 'text', 'Advertisement', 3000)) await closeAdvertisement(page, fingers);
  return !(await find(page, 'text', 'Advertisement', 0));
}

async function closeAdvertisement(page, fingers) {
  await tapText(page, fingers, 'Close');
  const until = Date.now() + 30000;
  while ((await find(page, 'text', 'Advertisement', 0)) && Date.now() < until) await frames(page, 5);
}
