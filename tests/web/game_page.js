// The game's page in headless Chromium with a phone's screen, and the questions a test asks the
// game in it (app/web/page_queries.h).
'use strict';

const { Browser, sleep } = require('./chromium');

const SCREEN = { width: 360, height: 640, deviceScaleFactor: 2, mobile: true };
const CANVAS = { width: 1080, height: 1920 };  // the game's reference canvas
const WORLD_UNIT = 192;                         // canvas units per world unit
const FIRST_FRAME_MS = 60000;
const SETTLE_MS = 10000;

/// A canvas point (origin at the centre, y up) as CSS pixels on the emulated screen.
function onScreen([x, y]) {
  const scale = Math.min(SCREEN.width / CANVAS.width, SCREEN.height / CANVAS.height);
  return [SCREEN.width / 2 + x * scale, SCREEN.height / 2 - y * scale];
}

/// A page of `browser` with a phone's screen, showing `url` (`before`: a script the page runs
/// before its own, to stand for a browser that lacks something).
async function openPage(browser, url, before) {
  const page = await browser.newPage();
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  await page.send('Emulation.setDeviceMetricsOverride', SCREEN);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  if (before) await page.send('Page.addScriptToEvaluateOnNewDocument', { source: before });
  await page.send('Page.navigate', { url });
  return page;
}

/// How long the page took to its first frame of the game (the page's own clock), waiting for
/// it; `after`: look only at console lines from this index on.
async function firstFrame(page, after = 0) {
  let line;
  await page.until('the first frame of the game', () =>
    (line = page.console.slice(after).find((l) => l.includes('doors: first frame'))), FIRST_FRAME_MS);
  return Number(/after (\d+) ms/.exec(line)[1]);
}

/// A new browser on `profile` with the game open and its first frame on screen.
async function openGame(o, url, profile, log) {
  const browser = new Browser(o.chromium, profile, log);
  const page = await openPage(browser, url);
  return { browser, page, firstFrameMs: await firstFrame(page) };
}

class Game {
  constructor(page) {
    this.page = page;
  }

  ask(line) {
    return this.page.evaluate(`Module.ccall('doors_ask', 'string', ['string'], [${JSON.stringify(line)}])`);
  }

  async json(line) {
    const answer = await this.ask(line);
    if (answer.startsWith('error:')) throw new Error(line + ': ' + answer);
    return JSON.parse(answer);
  }

  /// The JSON answer to `line` once it is not an error (on a slow machine a screen may take a
  /// moment longer to appear), waiting up to `ms`.
  async settled(line, ms = SETTLE_MS) {
    let answer;
    await this.page.until(`"${line}" to answer`, async () => !(answer = await this.ask(line)).startsWith('error:'), ms)
      .catch((e) => { throw new Error(e.message + ' (it answers ' + answer + ')'); });
    return JSON.parse(answer);
  }

  /// Where a node is on the canvas, once it is on show and can be pressed.
  async at(name) {
    let node;
    await this.page.until(name + ' to be pressable', async () => {
      node = await this.settled('node ' + name);
      return node.buttonOn !== false && node.interactable !== false;
    }, SETTLE_MS);
    return [node.world[0] * WORLD_UNIT, node.world[1] * WORLD_UNIT];
  }

  /// Waits until `line` answers `expected`.
  async expect(line, expected, ms = 5000) {
    let last;
    await this.page.until(`"${line}" to answer ${expected}`, async () => (last = await this.ask(line)) === expected, ms)
      .catch((e) => { throw new Error(e.message + ' (it answers ' + last + ')'); });
  }

  async tapNode(name) {
    const [x, y] = onScreen(await this.at(name));
    await this.page.tap(x, y);
  }

  /// Where the node named `name` whose child 0 label reads `text` is (a key of a keypad: its
  /// siblings share its name), once it is on show and can be pressed.
  async atText(name, text) {
    let path;
    await this.page.until(`a ${name} that reads "${text}"`, async () => {
      const parent = (await this.json('node ' + name)).path.replace(/\/[^/]*$/, '');
      const siblings = (await this.json('node ' + parent)).children;
      for (let k = 0; k < siblings.length && !path; k++) {
        const candidate = `${parent}/#${k}`;
        if (siblings[k] === name && (await this.json('node ' + candidate + '/#0')).text === text) path = candidate;
      }
      return path;
    }, SETTLE_MS);
    return this.at(path);
  }

  /// Plays one line of a solution script by touch: `press NAME` taps the node (`press NAME
  /// TEXT` the one of that name whose label reads TEXT), `drag NAME X Y [SECONDS]` drags the
  /// object with a finger, `wait SECONDS` waits (in real time, with room for a slower frame
  /// rate); `node` lines are the script's own checks and are asked.
  async play(line) {
    const w = line.trim().split(/\s+/);
    if (!line.trim() || line.trim().startsWith('#')) return;
    if (w[0] === 'press' && (w.length === 2 || w.length === 3)) {
      const [x, y] = onScreen(w.length === 2 ? await this.at(w[1]) : await this.atText(w[1], w[2]));
      await this.page.tap(x, y);
      await sleep(100);
    } else if (w[0] === 'drag' && (w.length === 4 || w.length === 5)) {
      let object;
      await this.page.until('an object to drag named ' + w[1], async () =>
        (object = (await this.json('objects')).find(([name]) => name === w[1])), SETTLE_MS);
      const seconds = w.length === 5 ? Number(w[4]) : 0.5;
      await this.page.drag(onScreen(object[1]), onScreen([Number(w[2]), Number(w[3])]), seconds * 1000);
    } else if (w[0] === 'wait') {
      await sleep(Number(w[1]) * 1300 + 200);
    } else if (w[0] === 'node') {
      await this.settled(line);
    } else {
      throw new Error('the browser test does not play "' + line + '"');
    }
  }
}

/// Taps the middle of the page's element with this id.
async function tapElement(page, id) {
  const [x, y] = await page.evaluate(`(() => { const r = document.getElementById(${JSON.stringify(id)}).getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
  await page.tap(x, y);
}

module.exports = { Game, firstFrame, onScreen, openGame, openPage, tapElement };
