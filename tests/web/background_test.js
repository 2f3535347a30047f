// A hidden page is a game in the background, in headless Chromium with a phone's screen:
//   node tests/web/background_test.js --site DIR --out DIR [--chromium EXE]
//
// The player is in room 1 with the music on and switches to another tab. The browser gives the
// hidden page no frames, yet the room is paused as its pause control would pause it (the pause
// panel, time stands still) and the page plays nothing (its audio context is suspended and asks
// the game for no sound). Back on the game's tab the music plays again and the room waits on
// its pause panel. The music switched off there stays off through another trip to another tab,
// and comes back when switched on.
//
// Then rooms 1 and 2 are won by touch. The moment room 3 is unlocked the player switches tabs,
// and the browser is killed while the game's tab is hidden, as a phone ends a browser in the
// background: a new browser on the same profile has room 3 open on the room select. The
// house-ad banner (room 3 unlocked) is on the screenshots of room 3 and of the menu.
//
// What the page plays is read where the browser takes it: every block of samples that SDL's
// audio hands the browser is counted, with its loudest sample. Screenshots go to --out. Exit
// code 0 when everything held, 1 otherwise.
'use strict';

const fs = require('fs');
const path = require('path');
const { sleep } = require('./chromium');
const { Game, expectNoExceptions, runWebTest } = require('./game_page');

const USAGE = 'background_test.js --site DIR --out DIR [--chromium EXE]';
const HIDDEN_MS = 1500;
// Loudest sample of music that plays (the track's quiet passages stay well above it) and of a
// page that plays nothing.
const AUDIBLE = 0.02;
const SILENT = 0.001;

/// Counts the blocks of samples the page's audio gives the browser, and their loudest sample.
const LISTEN = `(() => {
  const node = Module.SDL2.audio.scriptProcessorNode;
  const fill = node.onaudioprocess;
  const heard = window.heard = { blocks: 0, peak: 0 };
  node.onaudioprocess = (e) => {
    fill(e);
    heard.blocks++;
    for (let c = 0; c < e.outputBuffer.numberOfChannels; c++) {
      for (const sample of e.outputBuffer.getChannelData(c)) heard.peak = Math.max(heard.peak, Math.abs(sample));
    }
  };
})()`;

/// What the page played over the next `ms`: {blocks, peak}, and the audio context's state then.
async function listen(page, ms) {
  await page.evaluate('heard.blocks = 0; heard.peak = 0');
  await sleep(ms);
  return page.evaluate('({ blocks: heard.blocks, peak: heard.peak, state: Module.SDL2.audioContext.state })');
}

/// The player switches to a tab of its own and back again (the game's tab hidden, then shown).
class Tabs {
  constructor(browser, page) {
    this.browser = browser;
    this.page = page;
  }

  async away() {
    if (!this.other) this.other = (await this.browser.send('Target.createTarget', { url: 'about:blank' })).targetId;
    await this.browser.send('Target.activateTarget', { targetId: this.other });
    await this.page.until('the game\'s tab hidden', async () => (await this.page.evaluate('document.visibilityState')) === 'hidden', 5000);
  }

  async back() {
    await this.browser.send('Target.activateTarget', { targetId: this.page.targetId });
    await this.page.until('the game\'s tab shown', async () => (await this.page.evaluate('document.visibilityState')) === 'visible', 5000);
  }
}

/// Lines of a solution script from the one that starts with `from` on.
function scriptFrom(file, from) {
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  return lines.slice(lines.findIndex((l) => l.startsWith(from)));
}

runWebTest({ name: 'background test', usage: USAGE, ms: 300000 }, async (t) => {
  const profile = path.join(t.o.out, 'profile');
  const expectSound = async (what, heard, audible) => {
    const loud = heard.peak >= AUDIBLE;
    if (heard.state !== 'running' || heard.blocks === 0 || loud !== audible || (!audible && heard.peak > SILENT)) {
      throw new Error(what + ': the page played ' + JSON.stringify(heard));
    }
  };
  const { page } = await t.openGame(profile);
  const game = new Game(page);
  const tabs = new Tabs(t.game.browser, page);
  await game.expect('scene', 'Menu');
  await page.evaluate(LISTEN);
  // Into room 1 by touch (the first touch lets the page play sound).
  for (const line of ['press Play', 'wait 1.2', 'press 1', 'wait 0.5']) await game.play(line);
  await game.expect('scene', 'Play');
  await expectSound('in room 1 with the music on', await listen(page, 1000), true);

  // Another tab: the room pauses with no frame of its own, and nothing plays.
  await tabs.away();
  const framesHidden = await page.evaluate('Module._doors_frames_run()');
  await game.expect('timescale', '0.0');
  if (!JSON.parse(await game.ask('node panelPause')).active) throw new Error('the pause panel is not up');
  const hidden = await listen(page, HIDDEN_MS);
  if (hidden.state !== 'suspended' || hidden.blocks > 2) throw new Error('a hidden page played ' + JSON.stringify(hidden));
  const framesWhileHidden = (await page.evaluate('Module._doors_frames_run()')) - framesHidden;
  if (framesWhileHidden > 1) throw new Error('the hidden page ran ' + framesWhileHidden + ' frames: this browser does not hide it');
  console.log('a hidden page paused the room and played nothing');

  // Back: the music plays, the room waits for the player on its pause panel.
  await tabs.back();
  await expectSound('back on the game\'s tab', await listen(page, 1000), true);
  await game.expect('timescale', '0.0');
  await sleep(300);
  await t.shot('back-paused.png');
  if (!JSON.parse(await game.ask('node panelPause')).active) throw new Error('the pause panel went away');
  console.log('back on the tab, the music plays and the room waits on its pause panel');

  // The music switched off stays off through another trip away, and comes back when on.
  await game.play('press Music');
  await game.expect('pref Music', '1');
  await sleep(500);  // the switch's own press sound fades
  await expectSound('with the music switched off', await listen(page, 1000), false);
  await tabs.away();
  await sleep(500);
  await tabs.back();
  await expectSound('back with the music switched off', await listen(page, 1000), false);
  await game.play('press Music');
  await game.expect('pref Music', '0');
  await expectSound('with the music switched on again', await listen(page, 1000), true);
  await game.play('press resume');
  await game.expect('timescale', '1.0');
  console.log('the music switch held through a hidden page');

  // Rooms 1 and 2 won by touch; hidden the moment room 3 is unlocked, and killed hidden.
  for (const line of scriptFrom('content/solutions/room1.txt', '# In the room.')) await game.play(line);
  await game.tapNode('panelWin/next');
  await game.expect('get GameManager.level', '2', 5000);
  const room2 = scriptFrom('content/solutions/room2.txt', '# In the room.');
  for (const line of room2.slice(0, room2.findIndex((l) => l.startsWith('wait')))) await game.play(line);
  await game.expect('pref LevelLock', '3');
  const syncs = await page.evaluate('Module.doorsStorage.syncs');
  await tabs.away();
  await page.until('the progress written to IndexedDB', () => page.evaluate(
    `Module.doorsStorage.ok && !Module.doorsStorage.pending && Module.doorsStorage.syncs > ${syncs}`), 5000);
  await t.killGame();

  const again = new Game((await t.openGame(profile)).page);
  await again.expect('scene', 'Menu');
  await sleep(1500);
  await t.shot('menu-banner.png');
  for (const line of ['press Play', 'wait 1.2']) await again.play(line);
  await again.expect('scene', 'Select', 5000);
  const room3 = await again.settled('node 3');
  if (room3.sprite !== 'ui/tile_open') throw new Error('room 3 is not open after the kill: ' + room3.sprite);
  console.log('room 3, unlocked just before the page was hidden, is open after the browser was killed');
  for (const line of ['press 3', 'wait 1']) await again.play(line);
  await again.expect('get GameManager.level', '3', 5000);
  await t.shot('room3-banner.png');
  expectNoExceptions(again.page);
});
