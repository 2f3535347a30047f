// Headless Chromium, driven over its DevTools protocol through a pipe (--remote-debugging-pipe:
// JSON messages ended by a NUL byte, fd 3 to the browser and fd 4 back), so no WebSocket
// client and no network port are needed for the control channel.
'use strict';

const { spawn } = require('child_process');

// Flags that keep a headless browser quiet on a closed network: no first-run screens, no
// background connections (they would hang or fill the log), nothing kept but the profile.
const QUIET = [
  '--headless=new',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-quic',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-default-apps',
  '--disable-extensions',
  '--disable-breakpad',
  '--metrics-recording-only',
  '--password-store=basic',
  '--use-mock-keychain',
  // As on a phone: a page may play sound only after a gesture.
  '--autoplay-policy=user-gesture-required',
  // WebGL on the processor (SwiftShader), which a machine without a GPU needs; newer Chromium
  // versions ask for it by name.
  '--enable-unsafe-swiftshader',
];

class Browser {
  /// Starts Chromium on the profile folder `profile` (kept between runs when the caller keeps
  /// it). `log` receives the browser's own error output.
  constructor(executable, profile, log) {
    const args = [...QUIET, '--remote-debugging-pipe', '--user-data-dir=' + profile, 'about:blank'];
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    this.child = spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.child.stderr.on('data', (d) => log && log(String(d)));
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.exited = new Promise((resolve) => this.child.on('exit', resolve));
    let buffered = Buffer.alloc(0);
    this.child.stdio[4].on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      let end;
      while ((end = buffered.indexOf(0)) >= 0) {
        const message = JSON.parse(buffered.subarray(0, end).toString('utf8'));
        buffered = buffered.subarray(end + 1);
        this.receive(message);
      }
    });
  }

  receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(method + ': ' + message.error.message));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  /// Sends one command (to a page when `sessionId` is given); its result.
  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }

  /// Calls `listener(message)` for every event.
  on(listener) {
    this.listeners.push(listener);
  }

  /// Opens a page and attaches to it; a Page to steer.
  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return new Page(this, sessionId, targetId);
  }

  /// Ends the browser at once, as a phone ends an app in the background: nothing is written out.
  async kill() {
    this.child.kill('SIGKILL');
    await this.exited;
  }

  /// Closes the browser, as a person closing it would (the profile is written out), and waits
  /// for it to end; killed if it does not within `ms`.
  async close(ms = 10000) {
    this.send('Browser.close').catch(() => {});
    const timer = setTimeout(() => this.child.kill('SIGKILL'), ms);
    await this.exited;
    clearTimeout(timer);
  }
}

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];
    browser.on((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        this.console.push(m.params.args.map((a) => (a.value !== undefined ? a.value : a.description)).join(' '));
      } else if (m.method === 'Runtime.exceptionThrown') {
        this.console.push('exception: ' + m.params.exceptionDetails.text + ' ' +
          ((m.params.exceptionDetails.exception || {}).description || ''));
      }
    });
  }

  send(method, params) {
    return this.browser.send(method, params, this.sessionId);
  }

  /// The value of a JavaScript expression in the page (promises awaited).
  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error('in the page: ' + r.exceptionDetails.text + ' ' + expression);
    return r.result.value;
  }

  /// Waits until `test()` is true, looking every 50 ms (a look that throws, say while the page
  /// is still loading, counts as false); fails after `ms` with `what`.
  async until(what, test, ms) {
    const end = Date.now() + ms;
    let error = '';
    for (;;) {
      try {
        if (await test()) return;
      } catch (e) {
        error = ' (' + e.message + ')';
      }
      if (Date.now() > end) throw new Error('timed out after ' + ms + ' ms waiting for ' + what + error);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  /// A finger on the screen at CSS pixel (x, y).
  touch(type, x, y) {
    const touchPoints = type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    return this.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async tap(x, y) {
    await this.touch('touchStart', x, y);
    await sleep(60);
    await this.touch('touchEnd', x, y);
  }

  /// A finger pressed at `from`, moved in `steps` to `to` over `ms`, lifted there.
  async drag(from, to, ms, steps = 20) {
    await this.touch('touchStart', from[0], from[1]);
    await sleep(100);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.touch('touchMove', from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t);
      await sleep(ms / steps);
    }
    await sleep(100);
    await this.touch('touchEnd', to[0], to[1]);
  }

  /// A key pressed and released (`key` as in KeyboardEvent.key, `code` its key code).
  async key(key, code) {
    for (const type of ['rawKeyDown', 'keyUp']) {
      await this.send('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: code, nativeVirtualKeyCode: code });
    }
  }

  /// The browser's back button (a phone's back gesture): the previous entry of the history.
  async back() {
    const { currentIndex, entries } = await this.send('Page.getNavigationHistory');
    if (currentIndex < 1) throw new Error('no history to go back to');
    await this.send('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
  }

  /// The page as PNG bytes.
  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }
}

function sleep(ms) {
  return new Promise((r) => setTimeout(r, ms));
}

module.exports = { Browser, sleep };
