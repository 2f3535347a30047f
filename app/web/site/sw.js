// The offline copy of one build of the game. scripts/web writes the build's version and files
// in place of the two markers below, so every build has a service worker of its own: the
// browser installs a new build's worker beside the old one, which it keeps serving until every
// tab of the game has closed; the new worker then takes over and deletes the old build's cache.
'use strict';
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'forty-two-doors-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES);
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('forty-two-doors-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }));
});

// This build's files come from its cache; anything else (or a file the cache lost) from the
// network.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
