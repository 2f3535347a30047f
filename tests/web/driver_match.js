// The QA driver built for the web, run by node, must answer exactly as the native one:
//   node tests/web/driver_match.js --native EXE --web DRIVER.js --scripts DIR [--jobs N]
//
// Every script in DIR (the rooms' solution scripts, whatever their number) is played by both,
// each from a fresh data folder; their standard output must be the same bytes and their exit
// codes equal. Exit code 0 when every script matched, 1 otherwise.
'use strict';

const { execFile } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const SCRIPT_MS = 120000;

function options() {
  const o = { jobs: String(Math.max(1, Math.min(6, os.cpus().length))) };
  const a = process.argv.slice(2);
  for (let i = 0; i < a.length; i += 2) o[a[i].replace(/^--/, '')] = a[i + 1];
  for (const need of ['native', 'web', 'scripts']) {
    if (!o[need]) throw new Error('usage: driver_match.js --native EXE --web DRIVER.js --scripts DIR [--jobs N]');
  }
  return o;
}

function play(file, args) {
  return new Promise((resolve) => {
    execFile(file, args, { encoding: 'buffer', maxBuffer: 64 << 20, timeout: SCRIPT_MS }, (err, stdout, stderr) => {
      resolve({ code: err ? (err.code === undefined ? 'killed' : err.code) : 0, stdout, stderr: String(stderr) });
    });
  });
}

function firstDifference(a, b) {
  const al = String(a).split('\n');
  const bl = String(b).split('\n');
  for (let i = 0; i < Math.max(al.length, bl.length); i++) {
    if (al[i] !== bl[i]) return `answer line ${i + 1}:\n  native: ${al[i]}\n  web:    ${bl[i]}`;
  }
  return 'the bytes differ';
}

async function main() {
  const o = options();
  const scripts = fs.readdirSync(o.scripts).filter((n) => n.endsWith('.txt')).sort()
    .map((n) => path.join(o.scripts, n));
  if (scripts.length === 0) throw new Error('no scripts in ' + o.scripts);
  // Node's own fetch stands in the way of Emscripten's loader reading the .wasm file.
  const node = [process.execPath, '--no-experimental-fetch', o.web];
  const failures = [];
  let next = 0;
  async function worker() {
    while (next < scripts.length) {
      const script = scripts[next++];
      const [native, web] = await Promise.all([play(o.native, [script]), play(node[0], [...node.slice(1), script])]);
      const name = path.basename(script);
      if (native.code !== web.code) {
        failures.push(`${name}: exit code ${native.code} natively, ${web.code} on the web\n${web.stderr}`);
      } else if (!native.stdout.equals(web.stdout)) {
        failures.push(`${name}: ${firstDifference(native.stdout, web.stdout)}`);
      }
    }
  }
  await Promise.all(Array.from({ length: Number(o.jobs) }, worker));
  for (const f of failures) console.error('MISMATCH ' + f);
  console.log(`driver match: ${scripts.length - failures.length} of ${scripts.length} scripts answered the same on the web`);
  return failures.length ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => {
  console.error('driver match failed: ' + e.message);
  process.exit(1);
});
