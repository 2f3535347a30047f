// The web build in a real browser, played by touch as on a phone:
//   node tests/web/browser_test.js --site DIR --out DIR --solution FILE [--chromium EXE]
//
// Serves the site folder on 127.0.0.1 and opens it in headless Chromium with a phone's screen
// (360 x 640 CSS pixels, scale factor 2, touch). The menu must appear; the room-1 solution
// script is then played with touches only (Play, the room, the key dragged to the padlock, the
// lock tapped), the win panel must show, and `next` must lead to room 2. The browser is then
// killed and started again on the same profile folder: the room select must show room 2 open,
// and the browser's back button, as Escape, must lead from there to the menu.
// Where to touch and what is on screen are asked of the game itself (app/web/page_queries.h),
// which answers only questions that look.
//
// Screenshots (menu, room 1, the room select after the restart) are written to --out, with
// figures.json (load times). Exit code 0 when everything held, 1 otherwise.
'use strict';

const fs = require('fs');
const path = require('path');
const { sleep } = require('./chromium');
const { Game, expectNoExceptions, runWebTest } = require('./game_page');

const USAGE = 'browser_test.js --site DIR --out DIR --solution FILE [--chromium EXE]';

runWebTest({ name: 'browser test', usage: USAGE, need: ['solution'], ms: 300000 }, async (t) => {
  const profile = path.join(t.o.out, 'profile');
  const figures = {};
  // First visit: the menu.
  let open = await t.openGame(profile);
  figures.firstVisitFirstFrameMs = open.firstFrameMs;
  const game = new Game(open.page);
  await game.expect('scene', 'Menu');
  await sleep(500);
  await t.shot('menu.png');
  console.log('menu on screen after ' + open.firstFrameMs + ' ms');
  // A phone keeps the page's sound suspended until a gesture (this browser may not): held
  // so here, the first touch must bring it back.
  const sound = () => open.page.evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
  await open.page.evaluate('Module.SDL2.audioContext.suspend()');
  if ((await sound()) !== 'suspended') throw new Error('the sound cannot be held back: ' + (await sound()));

  // Room 1 by touch, as its solution script plays it.
  for (const line of fs.readFileSync(t.o.solution, 'utf8').split('\n')) {
    await game.play(line);
    if (line.trim() === 'press Play') await open.page.until('sound after the first touch', async () => (await sound()) === 'running', 5000);
    if (line.trim() === 'wait 0.5' && (await game.ask('scene')) === 'Play' && !fs.existsSync(path.join(t.o.out, 'room1.png'))) {
      await t.shot('room1.png');
    }
  }
  await game.settled('node panelWin');
  await t.shot('room1-won.png');
  console.log('room 1 won by touch');
  await game.tapNode('panelWin/next');
  await game.expect('get GameManager.level', '2', 5000);
  await game.expect('scene', 'Play');
  await game.expect('pref LevelLock', '2');
  console.log('next led to room 2');
  // What the game wrote is in IndexedDB once the page has no sync left to make (a sync
  // starts at most 100 ms after a write). Then the browser is killed, not closed: nothing
  // more is written on the way out.
  await open.page.until('the progress written to IndexedDB',
    () => open.page.evaluate('Module.doorsStorage.ok && !Module.doorsStorage.pending && Module.doorsStorage.syncs > 0'), 5000);
  await t.killGame();

  // A new browser on the same profile: room 2 is open on the room select.
  open = await t.openGame(profile);
  figures.secondVisitFirstFrameMs = open.firstFrameMs;
  const again = new Game(open.page);
  await again.expect('scene', 'Menu');
  await again.play('press Play');
  await again.expect('scene', 'Select', 5000);
  await sleep(500);
  await t.shot('select-after-restart.png');
  const room2 = await again.settled('node 2');
  const room3 = await again.json('node 3');
  if (room2.sprite !== 'ui/tile_open') throw new Error('room 2 is not open after the restart: ' + room2.sprite);
  if (room3.sprite !== 'ui/tile_locked') throw new Error('room 3 is not locked after the restart: ' + room3.sprite);
  console.log('after a restart on the same profile, room 2 is open');
  // The browser's back button (a phone's back gesture) is the room select's back control.
  await open.page.back();
  await again.expect('scene', 'Menu', 5000);
  console.log('the back button led from the room select to the menu');
  await again.play('press Play');
  await again.expect('scene', 'Select', 5000);
  await open.page.key('Escape', 27);
  await again.expect('scene', 'Menu', 5000);
  console.log('so did Escape');
  expectNoExceptions(open.page);
  fs.writeFileSync(path.join(t.o.out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
});
