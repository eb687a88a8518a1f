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

// The way from the player to (x, z) along the school's navigation mesh (app/web/PageProbe.h).
function route(page, x, z) {
  return page.evaluate((x, z) => JSON.parse(Module.UTF8ToString(Module._school_route(x, z))), x, z);
}

const degrees = (radians) => (radians * 180) / Math.PI;
// How far the view must turn, in degrees, to face (x, z): positive to the right.
function turnNeeded(player, x, z) {
  const want = Math.atan2(x - player.x, z - player.z);
  const have = Math.atan2(player.forwardX, player.forwardZ);
  return ((degrees(have - want) + 540) % 360) - 180;
}

// Walks the player to the nearest notebook in play and opens it, as a player
// would: the look finger turns the view toward the next stretch of the way,
// the stick walks it, and the interact button is tapped once the notebook is
// in reach. Turning and walking take turns, each checked against where the
// game says the player is, so a slow frame only makes the walk slower.
// True once the think pad shows a subject.
export async function openNearestNotebook(page, fingers) {
  const view = page.viewport();
  const lookX = view.width * 0.6, lookY = view.height * 0.35;
  const stick = await find(page, 'panel', 'Joystick');
  if (!stick) return false;
  const stickX = stick.cssX + stick.cssW / 2, stickY = stick.cssY + stick.cssH / 2;

  const drag = async (dx) => {
    await fingers.press(2, lookX, lookY);
    const steps = Math.max(1, Math.ceil(Math.abs(dx) / 30));
    for (let i = 1; i <= steps; ++i) {
      await fingers.move([[2, lookX + (dx * i) / steps, lookY]]);
      await frames(page, 1);
    }
    await fingers.lift(2);
    await frames(page, 2);
  };
  // How many pixels of drag turn the view a degree, and which way; the view
  // turns only once the run's opening words have gone.
  let pixelsPerDegree = 0;
  for (let i = 0; i < 20 && !pixelsPerDegree; ++i) {
    const before = (await probe(page)).player;
    await drag(120);
    const after = (await probe(page)).player;
    const turned = -turnNeeded(after, before.x + before.forwardX * 100, before.z + before.forwardZ * 100);
    if (Math.abs(turned) >= 1) pixelsPerDegree = 120 / turned;
    else await frames(page, 20);
  }
  if (!pixelsPerDegree) return false;
  const face = async (x, z, within) => {
    for (let i = 0; i < 12; ++i) {
      const need = turnNeeded((await probe(page)).player, x, z);
      if (Math.abs(need) <= within) return true;
      await drag(Math.max(-200, Math.min(200, need * pixelsPerDegree)));
    }
    return false;
  };
  const walk = async (count) => {
    await fingers.press(1, stickX, stickY);
    await fingers.move([[1, stickX, stickY - stick.cssH * 0.4]]);
    await frames(page, count);
    await fingers.lift(1);
    await frames(page, 2);
  };

  const { notebooks } = await probe(page);
  let best = null;
  for (const n of notebooks) {
    const way = await route(page, n.x, n.z);
    if (way.length && (!best || way.length < best.way.length)) best = { ...n, way };
  }
  if (!best) return false;
  // Along the way, a few metres ahead at a time, until the notebook is in reach.
  for (let step = 0; step < 200; ++step) {
    const at = (await probe(page)).player;
    if (Math.hypot(best.x - at.x, best.z - at.z) < 1.8) break;
    const way = await route(page, best.x, best.z);
    if (!way.length) return false;
    const [x, z] = way[Math.min(way.length - 1, 4)];
    if (!(await face(x, z, 10))) return false;
    // Longer strides where the way runs straight on.
    const [fx, fz] = way[Math.min(way.length - 1, 8)];
    await walk(Math.abs(turnNeeded(at, fx, fz)) < 10 ? 16 : 6);
  }
  for (let attempt = 0; attempt < 6; ++attempt) {
    await face(best.x, best.z, 4);
    const button = await find(page, 'panel', 'Interact', 0);
    if (button) await fingers.tapBox(button);
    for (const subject of ['Math', 'Writing', 'Art', 'Match'])
      if (await find(page, 'text', subject, 500)) return true;
    await walk(2);  // a little nearer, as a player leans in
  }
  return false;
}
