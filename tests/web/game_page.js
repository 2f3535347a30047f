// The game's page in headless Chromium with a phone's screen, the questions a test asks the
// game in it (app/web/page_queries.h), and what every web test does around them: its command
// line, the site served, the browsers closed at the end, and what is kept when it fails.
'use strict';

const fs = require('fs');
const path = require('path');
const { Browser, sleep } = require('./chromium');
const { serve } = require('./static_server');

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

/// Fails when the page has thrown (its console's exceptions).
function expectNoExceptions(page) {
  const errors = page.console.filter((l) => l.startsWith('exception:'));
  if (errors.length) throw new Error('the page threw: ' + errors.join('\n'));
}

/// A web test's command line: `--name value` pairs. `--site`, `--out` and each of `need` must
/// be given; `--chromium` is "chromium" unless it is.
function testOptions(usage, need) {
  const o = { chromium: 'chromium' };
  const a = process.argv.slice(2);
  for (let i = 0; i < a.length; i += 2) o[a[i].replace(/^--/, '')] = a[i + 1];
  for (const key of ['site', 'out', ...need]) {
    if (!o[key]) throw new Error('usage: ' + usage);
  }
  return o;
}

/// What a web test works with: its options `o`, the site on `url`, the browsers it starts
/// (each closed at the end unless the test closed or killed it), and the game it has open,
/// whose screen and console are kept in --out when the test fails.
class WebTest {
  constructor(o, server, log) {
    this.o = o;
    this.server = server;
    this.url = server.url;
    this.log = log;
    this.browsers = new Set();
    this.game = null;
  }

  /// A new browser on the profile folder `profile`.
  browser(profile) {
    const browser = new Browser(this.o.chromium, profile, this.log);
    this.browsers.add(browser);
    return browser;
  }

  /// Closes a browser of this test, as a person would.
  async close(browser) {
    this.browsers.delete(browser);
    await browser.close();
  }

  /// A new browser on `profile` with the game open and its first frame on screen: the test's
  /// game from now on, `{ browser, page, firstFrameMs }`.
  async openGame(profile) {
    const browser = this.browser(profile);
    const page = await openPage(browser, this.url);
    this.game = { browser, page, firstFrameMs: await firstFrame(page) };
    return this.game;
  }

  /// Ends the game's browser at once, as a phone ends a browser in the background.
  async killGame() {
    this.browsers.delete(this.game.browser);
    await this.game.browser.kill();
    this.game = null;
  }

  /// A screenshot of `page` (the game's, unless given) in --out.
  async shot(name, page = this.game.page) {
    fs.writeFileSync(path.join(this.o.out, name), await page.screenshot());
  }

  /// Keeps what the player saw and what the page said when the test failed.
  async keepFailure() {
    if (!this.game) return;
    await this.shot('failure.png').catch(() => {});
    fs.writeFileSync(path.join(this.o.out, 'console.log'), this.game.page.console.join('\n') + '\n');
  }

  async end() {
    for (const browser of this.browsers) await browser.close();
    this.browsers.clear();
  }
}

/// Runs a web test as its program: `test(t)` with a WebTest `t` on a fresh --out folder (the
/// browsers' own output in chromium.log). The program exits 0 when the test resolves to
/// nothing or 0, and 1 when it resolves to anything else, throws (the reason printed, the
/// game's screen and console kept) or takes longer than `ms`.
function runWebTest({ name, usage, need = [], ms }, test) {
  const deadline = setTimeout(() => {
    console.error(name + ' failed: it took longer than ' + ms / 1000 + ' s');
    process.exit(1);
  }, ms);
  const run = async () => {
    const o = testOptions(usage, need);
    fs.rmSync(o.out, { recursive: true, force: true });
    fs.mkdirSync(o.out, { recursive: true });
    const browserLog = fs.createWriteStream(path.join(o.out, 'chromium.log'));
    const server = await serve(o.site);
    const t = new WebTest(o, server, (text) => browserLog.write(text));
    try {
      return (await test(t)) ? 1 : 0;
    } catch (e) {
      console.error(name + ' failed: ' + e.message);
      await t.keepFailure();
      return 1;
    } finally {
      await t.end();
      await server.close();
      browserLog.end();
    }
  };
  run().then(
    (code) => {
      clearTimeout(deadline);
      process.exit(code);
    },
    (e) => {
      console.error(name + ' failed: ' + e.message);
      process.exit(1);
    });
}

module.exports = { Game, expectNoExceptions, firstFrame, onScreen, openPage, runWebTest, tapElement };
