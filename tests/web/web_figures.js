// The web build's figures, each beside the desktop build's in the same run (scripts/bench_web):
//   node tests/web/web_figures.js --site DIR --doors EXE --solution FILE --out DIR
//        --rebuild-web SECONDS --rebuild-desktop SECONDS [--chromium EXE]
//
//   web.first_visit_ms      page opened to the menu's first frame, nothing cached   <= 2000
//   web.second_visit_ms     the same in a new browser on the same profile (cached)  <= 1000
//   web.download_gzip_kb    wasm + JS + packed content, gzipped                     <= 3072
//   web.frame_cpu_ms        work per frame while room 1's win plays (door, fireworks),
//                           against the desktop's on the same frames                <= 2 x
//   web.rebuild_s           one game file touched: game rebuilt and site rewritten  <= 30
//
// The desktop's side: its first frame (doors --stats), its executable and content, the same
// frames drawn offscreen at the page's pixel size (doors --screenshot; processor time of the
// frames alone, from two runs that differ only in them), its rebuild of the same file.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { sleep } = require('./chromium');
const { Game, runWebTest } = require('./game_page');

const USAGE = 'web_figures.js --site DIR --doors EXE --solution FILE --out DIR ' +
  '--rebuild-web SECONDS --rebuild-desktop SECONDS [--chromium EXE]';
const WIN_SECONDS = 3.5;

function line(name, web, desktop, target, ok) {
  const cell = (v) => (typeof v === 'number' ? v.toFixed(v < 10 ? 2 : 0) : String(v));
  console.log(`${name.padEnd(22)} web ${cell(web).padStart(8)}   desktop ${cell(desktop).padStart(8)}   (target ${target}: ${ok ? 'ok' : 'MISSED'})`);
}

function gzipped(file) {
  return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
}

function folderBytes(folder) {
  let sum = 0;
  for (const e of fs.readdirSync(folder, { withFileTypes: true })) {
    const p = path.join(folder, e.name);
    sum += e.isDirectory() ? folderBytes(p) : gzipped(p);
  }
  return sum;
}

/// Processor seconds a child process used.
function cpuSeconds(args) {
  const probe = 'import resource, subprocess, sys\n' +
    'subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)\n' +
    'r = resource.getrusage(resource.RUSAGE_CHILDREN)\nprint(r.ru_utime + r.ru_stime)\n';
  return Number(execFileSync('python3', ['-c', probe, ...args], { encoding: 'utf8' }));
}

/// The solution script up to the line that wins the room (`press open` for room 1), and that line.
function beforeTheWin(solution) {
  const lines = fs.readFileSync(solution, 'utf8').split('\n');
  const win = lines.findIndex((l) => l.trim() === 'press open');
  if (win < 0) throw new Error(solution + ' has no "press open"');
  return { before: lines.slice(0, win), win: lines[win] };
}

runWebTest({ name: 'web figures', usage: USAGE, need: ['doors', 'solution', 'rebuild-web', 'rebuild-desktop'], ms: 300000 }, async (t) => {
  const { o } = t;
  const profile = path.join(o.out, 'profile');
  const content = path.join(path.dirname(o.solution), '..');
  const script = beforeTheWin(o.solution);

  // Visits and the frames of the win, in the browser.
  let open = await t.openGame(profile);
  const firstVisit = open.firstFrameMs;
  const game = new Game(open.page);
  await game.expect('scene', 'Menu');
  for (const l of script.before) await game.play(l);
  const count = () => open.page.evaluate('[Module._doors_frames_run(), Module._doors_frame_work_ms()]');
  const [frames0, ms0] = await count();
  await game.play(script.win);
  await sleep(WIN_SECONDS * 1000);
  const [frames1, ms1] = await count();
  const webFrameMs = (ms1 - ms0) / (frames1 - frames0);
  await t.close(open.browser);
  open = await t.openGame(profile);
  const secondVisit = open.firstFrameMs;
  await t.close(open.browser);

  // The desktop's side.
  const stats = execFileSync(o.doors, ['--content', content, '--data', path.join(o.out, 'desktop-data'), '--stats', '--quit-after', '1'],
    { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: ['ignore', 'pipe', 'ignore'] });
  const desktopFirst = Number(/first-frame ([\d.]+)/.exec(stats)[1]);
  const prefix = path.join(o.out, 'room1-to-the-win.txt');
  fs.writeFileSync(prefix, [...script.before, script.win, ''].join('\n'));
  const shot = (after) => cpuSeconds([o.doors, '--content', content, '--window', '720x1280', '--script', prefix,
    '--after', String(after), '--screenshot', path.join(o.out, 'desktop.png')]);
  const desktopFrames = Math.ceil(WIN_SECONDS * 60);
  const desktopFrameMs = ((shot(WIN_SECONDS) - shot(0)) * 1000) / desktopFrames;

  const site = (n) => gzipped(path.join(o.site, n));
  const download = site('doors.wasm') + site('doors.js') + site('doors.data') + site('content.js');
  const desktopDownload = gzipped(o.doors) + folderBytes(content);

  line('web.first_visit_ms', firstVisit, desktopFirst, '<= 2000 ms', firstVisit <= 2000);
  line('web.second_visit_ms', secondVisit, desktopFirst, '<= 1000 ms', secondVisit <= 1000);
  line('web.download_gzip_kb', download / 1024, desktopDownload / 1024, '<= 3072 KB', download <= 3 * 1024 * 1024);
  line('web.frame_cpu_ms', webFrameMs, desktopFrameMs, '<= 2 x desktop', webFrameMs <= 2 * desktopFrameMs);
  line('web.rebuild_s', Number(o['rebuild-web']), Number(o['rebuild-desktop']), '<= 30 s', Number(o['rebuild-web']) <= 30);
});
