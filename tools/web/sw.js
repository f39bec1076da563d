// The page's service worker: it keeps the files of one build in a cache named after that build,
// so the game starts without a network after one visit. tools/web.sh writes the build's name
// and the SHA-256 of each of its files below.
//
// A new build installs beside the old one: every file is fetched and checked against its
// digest (a file of another build fails the install, and the old build stays), then the page
// is told it waits. The new build takes over when no page of the old one runs any more, or when
// a page asks it to before its game starts (tools/web/index.html), and then removes the old
// cache. A page is always served from the cache of one build, never a mix of two.
'use strict';
var BUILD = '@BUILD@';
var FILES = @FILES@;
var CACHE = 'trukko-' + BUILD;
var PREFIX = 'trukko-';

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (b) {
    return ('0' + b.toString(16)).slice(-2);
  }).join('');
}

// Fetches one file of this build; a copy from the browser's own cache that turns out to be of
// another build is fetched again from the server.
function fetchChecked(name) {
  var url = new URL(name, self.registration.scope).href;
  function attempt(mode) {
    return fetch(url, { cache: mode }).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      return response.clone().arrayBuffer().then(function (bytes) {
        return crypto.subtle.digest('SHA-256', bytes);
      }).then(function (digest) {
        return hex(digest) === FILES[name] ? response : null;
      });
    });
  }
  return attempt('no-cache').then(function (response) {
    return response || attempt('reload');
  }).then(function (response) {
    if (!response) throw new Error(name + ' is not of build ' + BUILD);
    return [url, response];
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(
    Promise.all(Object.keys(FILES).map(fetchChecked)).then(function (fetched) {
      return caches.delete(CACHE).then(function () {
        return caches.open(CACHE);
      }).then(function (cache) {
        return Promise.all(fetched.map(function (f) { return cache.put(f[0], f[1]); }));
      });
    }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) {
      return n.indexOf(PREFIX) === 0 && n !== CACHE;
    }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// A page that has not started its game yet may ask the waiting build to take over.
self.addEventListener('message', function (event) {
  if (event.data === 'trukko-take-over') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // The page itself is asked for by its folder; any query is the same file.
  var key = url.origin + url.pathname;
  if (key === self.registration.scope) key += 'index.html';
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key);
  }).then(function (cached) {
    return cached || fetch(request);
  }));
});
