// What the page does when things go wrong, in headless Chromium with a phone's screen:
//   node tests/web/page_faults_test.js --site DIR --out DIR [--chromium EXE]
//
// - A download that fails shows its message and a retry button; once the server is back,
//   touching the button starts the game.
// - A browser without WebAssembly or WebGL gets a message saying so, not a blank page.
// - A browser that refuses IndexedDB: the game plays from memory and says once, on screen,
//   that progress will not be kept.
// - After a first visit the game starts with the server gone (the service worker's copy).
// - A new build's service worker replaces the old one's copy once no page of the old is open.
// - A browser whose preferred language is Vietnamese gets the game in Vietnamese.
// - A second tab of the game waits with a message instead of playing (two would write over
//   each other's progress), and starts by itself when the first tab closes.
// Screenshots of each go to --out. Exit code 0 when everything held, 1 otherwise.
'use strict';

const fs = require('fs');
const path = require('path');
const { sleep } = require('./chromium');
const { Game, firstFrame, openPage, runWebTest, tapElement } = require('./game_page');
const { serve } = require('./static_server');

const USAGE = 'page_faults_test.js --site DIR --out DIR [--chromium EXE]';
const PAGE_MS = 20000;

const shown = (id) => `!document.getElementById(${JSON.stringify(id)}).hidden`;
const textOf = (id) => `document.getElementById(${JSON.stringify(id)}).textContent`;

// Each case gets a browser of its own on a fresh profile.
const CASES = {
  async failedDownload(browser, server, shot) {
    server.refuse.add('doors.wasm');
    const page = await openPage(browser, server.url);
    await page.until('the retry button', () => page.evaluate(shown('retry')), PAGE_MS);
    const message = await page.evaluate(textOf('message'));
    if (!/could not be downloaded/.test(message)) throw new Error('the message reads: ' + message);
    await shot(page, 'download-failed.png');
    server.refuse.clear();
    const before = page.console.length;
    await tapElement(page, 'retry');
    await firstFrame(page, before);
    await new Game(page).expect('scene', 'Menu');
  },

  async missingFeatures(browser, server, shot) {
    const browsers = [
      ['no-webassembly.png', 'delete window.WebAssembly;', /no WebAssembly/],
      ['no-webgl.png', 'HTMLCanvasElement.prototype.getContext = () => null;', /WebGL is off or missing/],
    ];
    for (const [file, lacking, expected] of browsers) {
      const page = await openPage(browser, server.url, lacking);
      await page.until('the message for ' + file, async () => expected.test(await page.evaluate(textOf('message'))), PAGE_MS);
      if (await page.evaluate(shown('retry'))) throw new Error('a retry button where trying again cannot help');
      await shot(page, file);
      await browser.send('Target.closeTarget', { targetId: page.targetId });
    }
  },

  async storageRefused(browser, server, shot) {
    const refuse = "Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });";
    const page = await openPage(browser, server.url, refuse);
    await firstFrame(page);
    await page.until('the notice that progress is not kept', () => page.evaluate(shown('toast')), PAGE_MS);
    const notice = await page.evaluate(textOf('toast'));
    if (!/progress will be lost/.test(notice)) throw new Error('the notice reads: ' + notice);
    if (await page.evaluate('Module.doorsStorage.ok')) throw new Error('the storage counts as kept');
    await shot(page, 'storage-refused.png');
    const game = new Game(page);
    await game.tapNode('Play');
    await game.expect('scene', 'Select', 5000);
    const notices = page.console.filter((l) => l.includes('progress is kept for this visit only'));
    if (notices.length !== 1) throw new Error('the storage problem was reported ' + notices.length + ' times');
  },

  async vietnamese(browser, server) {
    const page = await browser.newPage();
    await page.send('Runtime.enable');
    await page.send('Emulation.setUserAgentOverride', { userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile', acceptLanguage: 'vi-VN,vi' });
    await page.send('Page.navigate', { url: server.url });
    await firstFrame(page);
    if (!page.console.some((l) => l.includes('language: vi'))) throw new Error('the game did not take the browser\'s Vietnamese');
  },

  async offline(browser, server) {
    const page = await openPage(browser, server.url);
    await firstFrame(page);
    await page.until('the offline copy', () => page.evaluate(
      "navigator.serviceWorker.ready.then((r) => !!r.active && r.active.state === 'activated')"), PAGE_MS);
    server.refuse.add('*');
    const before = page.console.length;
    await page.send('Page.reload');
    await firstFrame(page, before);
    await new Game(page).expect('scene', 'Menu');
  },

  async newBuild(browser, server, shot, o) {
    // A copy of the site that is then given another version, as the next build would be.
    const copy = path.join(o.out, 'site-copy');
    fs.cpSync(o.site, copy, { recursive: true });
    const next = await serve(copy);
    try {
      const caches = (page) => page.evaluate('caches.keys()');
      const reload = async (page) => {
        const before = page.console.length;
        await page.send('Page.reload');
        await firstFrame(page, before);
      };
      // The first build's worker, active, and a page of that build under it.
      let page = await openPage(browser, next.url);
      await firstFrame(page);
      await page.until('the first build\'s worker', () => page.evaluate(
        "navigator.serviceWorker.ready.then((r) => r.active.state === 'activated')"), PAGE_MS);
      await reload(page);
      await page.until('the page under the worker', () => page.evaluate('!!navigator.serviceWorker.controller'), PAGE_MS);
      const [first] = await caches(page);
      for (const file of ['sw.js', 'build.js']) {
        const text = fs.readFileSync(path.join(copy, file), 'utf8');
        fs.writeFileSync(path.join(copy, file), text.replace(/"version": "(\w+)"|var VERSION = "(\w+)"/g, (m) => m.replace(/"(\w+)"$/, '"next"')));
      }
      // The new build's worker installs beside the old one while a page of the old is open...
      await reload(page);
      await page.until('the next build\'s worker waiting', () => page.evaluate(
        'navigator.serviceWorker.getRegistration().then((r) => !!(r && (r.waiting || r.installing)))'), PAGE_MS);
      // ...and takes over once none is, keeping only its own copy. (A page opened the moment
      // the last one closed may still come under the old worker: the browser activates the new
      // one a little later. Such a page is closed and the game opened again.)
      let names = [];
      for (let tries = 0; tries < 5 && !(names.length === 1 && names[0] === 'forty-two-doors-next'); tries++) {
        await browser.send('Target.closeTarget', { targetId: page.targetId });
        await sleep(1000);
        page = await openPage(browser, next.url);
        await firstFrame(page);
        await sleep(500);
        names = await caches(page);
      }
      if (!(names.length === 1 && names[0] === 'forty-two-doors-next')) {
        throw new Error('the caches after the next build took over: ' + JSON.stringify(names));
      }
      if (first === 'forty-two-doors-next') throw new Error('the first build was already "next"');
    } finally {
      await next.close();
    }
  },

  async secondTab(browser, server, shot) {
    const first = await openPage(browser, server.url);
    await firstFrame(first);
    const second = await openPage(browser, server.url);
    await second.until('the message of the second tab', () => second.evaluate(`/another tab/.test(${textOf('message')})`), PAGE_MS);
    await sleep(1500);
    if (await second.evaluate("typeof Module !== 'undefined'")) throw new Error('the second tab started the game');
    await shot(second, 'second-tab.png');
    await browser.send('Target.closeTarget', { targetId: first.targetId });
    await firstFrame(second);
    await new Game(second).expect('scene', 'Menu');
  },
};

// Each case on its own: one that fails is reported and the others still run.
runWebTest({ name: 'page faults test', usage: USAGE, ms: 240000 }, async (t) => {
  let failed = 0;
  for (const [name, test] of Object.entries(CASES)) {
    const browser = t.browser(path.join(t.o.out, 'profile-' + name));
    const pages = [];
    const shot = async (page, file) => {
      pages.push(page);
      await t.shot(file, page);
    };
    try {
      await test(browser, t.server, shot, t.o);
      console.log('ok ' + name);
    } catch (e) {
      failed++;
      console.error('FAILED ' + name + ': ' + e.message);
      for (const page of pages) fs.appendFileSync(path.join(t.o.out, name + '.console.log'), page.console.join('\n') + '\n');
    } finally {
      t.server.refuse.clear();
      await t.close(browser);
    }
  }
  return failed;
});
