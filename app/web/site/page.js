// The page around the game: checks what the browser can do, downloads the game with a loading
// bar, starts it, and stands between it and the browser (messages, the back gesture, sound after
// the first touch, one tab at a time, the offline cache).
//
// build.js (written by scripts/web) comes first: self.DOORS_BUILD = {version, sizes}.
(function () {
  'use strict';

  var build = self.DOORS_BUILD || { version: 'dev', sizes: {} };
  // Every file of one build is asked for with its version, so that no cache along the way can
  // hand out a file of another build beside this one's.
  function ofThisBuild(name) {
    return name + '?v=' + encodeURIComponent(build.version);
  }
  var language = ((navigator.languages && navigator.languages[0]) || navigator.language || 'en');
  var vietnamese = language.toLowerCase().indexOf('vi') === 0;
  var T = vietnamese ? {
    loading: 'Đang tải…',
    noWasm: 'Trình duyệt này không chạy được trò chơi: nó không có WebAssembly. Hãy thử một bản Chrome, Firefox hoặc Safari mới.',
    noWebgl: 'Trình duyệt này không vẽ được trò chơi: WebGL bị tắt hoặc không có. Hãy bật tăng tốc phần cứng hoặc thử trình duyệt khác.',
    failed: 'Không tải được trò chơi. Hãy kiểm tra kết nối mạng rồi thử lại.',
    stopped: 'Trò chơi bị dừng đột ngột. Tiến độ đã lưu vẫn còn.',
    retry: 'Thử lại',
    otherTab: 'Trò chơi đang mở ở một thẻ khác. Hãy chơi ở thẻ đó, hoặc đóng nó: thẻ này sẽ tự bắt đầu.',
    noStorage: 'Trình duyệt không cho trò chơi lưu lại: tiến độ sẽ mất khi đóng trang.'
  } : {
    loading: 'Loading…',
    noWasm: 'This browser cannot run the game: it has no WebAssembly. Try an up-to-date Chrome, Firefox or Safari.',
    noWebgl: 'This browser cannot draw the game: WebGL is off or missing. Turn on hardware acceleration or try another browser.',
    failed: 'The game could not be downloaded. Check the connection and try again.',
    stopped: 'The game stopped unexpectedly. Saved progress is kept.',
    retry: 'Try again',
    otherTab: 'The game is already open in another tab. Play there, or close it: this tab then starts by itself.',
    noStorage: 'This browser does not let the game save: progress will be lost when the page closes.'
  };
  document.documentElement.lang = vietnamese ? 'vi' : 'en';

  var canvas = document.getElementById('canvas');
  var cover = document.getElementById('cover');
  var bar = document.getElementById('bar');
  var fill = document.getElementById('fill');
  var message = document.getElementById('message');
  var retry = document.getElementById('retry');
  var toast = document.getElementById('toast');
  var started = false;   // the game's first frame is on screen
  var failed = false;

  // A moment of the start-up, on the console with the time since the page was opened.
  function mark(what) {
    console.log('doors: ' + what + ' after ' + Math.round(performance.now()) + ' ms');
  }

  function say(text) {
    message.textContent = text;
  }

  // A message in place of the game; with a retry button when trying again can help.
  function fail(text, why, canRetry) {
    if (failed) return;
    failed = true;
    if (why) console.error('doors: ' + why);
    cover.hidden = false;
    bar.hidden = true;
    say(text);
    if (canRetry) {
      retry.textContent = T.retry;
      retry.hidden = false;
      retry.onclick = function () { location.reload(); };
    }
  }

  function showToast(text, seconds) {
    toast.textContent = text;
    toast.hidden = false;
    setTimeout(function () { toast.hidden = true; }, seconds * 1000);
  }

  // ---- what the browser can do --------------------------------------------------------------

  function hasWebGl() {
    try {
      var probe = document.createElement('canvas');
      var gl = probe.getContext('webgl2') || probe.getContext('webgl');
      var lose = gl && gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return !!gl;
    } catch (e) {
      return false;
    }
  }

  // ---- downloading --------------------------------------------------------------------------

  var total = 0;
  var received = {};
  function progress(name, bytes) {
    received[name] = bytes;
    var sum = 0;
    for (var k in received) sum += received[k];
    fill.style.width = Math.min(100, total ? (100 * sum) / total : 0) + '%';
  }

  // The whole file as an ArrayBuffer, reporting its progress.
  function download(name) {
    return fetch(ofThisBuild(name)).then(function (response) {
      if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) { progress(name, b.byteLength); return b; });
      }
      var reader = response.body.getReader();
      var parts = [];
      var length = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var out = new Uint8Array(length);
            var at = 0;
            parts.forEach(function (p) { out.set(p, at); at += p.length; });
            return out.buffer;
          }
          parts.push(step.value);
          length += step.value.length;
          progress(name, length);
          return next();
        });
      }
      return next();
    });
  }

  function script(src) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement('script');
      s.src = ofThisBuild(src);
      s.onload = resolve;
      s.onerror = function () { reject(new Error(src + ' did not load')); };
      document.body.appendChild(s);
    });
  }

  // ---- the game -----------------------------------------------------------------------------

  // The game's code, fetched at once and compiled when the game asks for it. From the offline
  // copy (a later visit) it is compiled as it streams in, which lets the browser keep the
  // compiled code for the next time; the first visit reads it in full first, so that the
  // loading bar can show its progress.
  function fetchCode() {
    var cached = navigator.serviceWorker && navigator.serviceWorker.controller;
    if (cached && WebAssembly.instantiateStreaming) {
      var response = fetch(ofThisBuild('doors.wasm'));
      return function (imports) {
        return response.then(function (r) {
          if (!r.ok) throw new Error('doors.wasm: HTTP ' + r.status);
          // Streaming needs the server to have said what the file is.
          if ((r.headers.get('Content-Type') || '').indexOf('application/wasm') === 0) {
            return WebAssembly.instantiateStreaming(r, imports);
          }
          return r.arrayBuffer().then(function (b) { return WebAssembly.instantiate(b, imports); });
        });
      };
    }
    var bytes = download('doors.wasm');
    return function (imports) {
      return bytes.then(function (b) { return WebAssembly.instantiate(b, imports); });
    };
  }

  function start() {
    bar.hidden = false;
    say(T.loading);
    total = (build.sizes['doors.wasm'] || 0) + (build.sizes['doors.data'] || 0);
    var compile = fetchCode();
    download('doors.data').then(function (data) {
      mark('content downloaded');
      window.Module = {
        canvas: canvas,
        print: function (t) { console.log(t); },
        printErr: function (t) { console.warn(t); },
        // The downloads above stand in for the ones Emscripten would make itself.
        getPreloadedPackage: function () { return data; },
        instantiateWasm: function (imports, ready) {
          compile(imports).then(function (r) {
            mark('code compiled');
            ready(r.instance, r.module);
          }, function (e) {
            fail(T.failed, 'the game cannot start: ' + e, true);
          });
          return {};
        },
        onRuntimeInitialized: function () { mark('game started'); },
        onAbort: function (what) {
          fail(T.stopped, 'the game stopped: ' + what, true);
        },
        doorsFirstFrame: function () {
          started = true;
          cover.hidden = true;
          canvas.focus();
          mark('first frame');
          offline();
        },
        doorsStorageProblem: function () {
          showToast(T.noStorage, 8);
        }
      };
      return script('content.js').then(function () { return script('doors.js'); });
    }).catch(function (e) {
      fail(T.failed, String(e), true);
    });
  }

  addEventListener('error', function (e) {
    if (!started) fail(T.failed, 'page error: ' + (e.message || e), true);
  });

  // The phone's back gesture or button is the game's back key (as Escape is): the page keeps
  // one history entry of its own in front, so going back stays in the game.
  history.pushState({ doors: true }, '');
  addEventListener('popstate', function () {
    history.pushState({ doors: true }, '');
    if (started && window.Module && Module._doors_back) Module._doors_back();
  });

  // Browsers let a page play sound only after a gesture; the first touch, click or key does.
  function resumeSound() {
    var sdl = window.Module && Module.SDL2;
    var context = sdl && sdl.audioContext;
    if (context && context.state !== 'running') context.resume();
  }
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeSound, true);
  });

  // The game takes keys (Escape) while its canvas has the focus; a touch or click gives it back.
  ['pointerdown', 'touchstart'].forEach(function (type) {
    canvas.addEventListener(type, function () { canvas.focus(); }, true);
  });

  // No page scrolling, zooming or long-press menus under the finger.
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('dblclick', function (e) { e.preventDefault(); });

  // Playable offline after the first visit: the service worker keeps this build's files.
  function offline() {
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('doors: no offline copy: ' + e);
      });
    }
  }

  // One tab plays at a time: two would write over each other's progress. A second tab waits,
  // saying so, and starts by itself once the first one is closed.
  function oneTabAtATime(play) {
    if (!navigator.locks || !navigator.locks.request) return play();
    var forever = new Promise(function () {});
    navigator.locks.request('forty-two-doors', { ifAvailable: true }, function (lock) {
      if (lock) {
        play();
        return forever;
      }
      bar.hidden = true;
      say(T.otherTab);
      console.log('doors: open in another tab, waiting');
      navigator.locks.request('forty-two-doors', function () {
        play();
        return forever;
      });
      return null;
    });
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(T.noWasm, 'no WebAssembly', false);
  } else if (!hasWebGl()) {
    fail(T.noWebgl, 'no WebGL', false);
  } else {
    oneTabAtATime(start);
  }
})();
