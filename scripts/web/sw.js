// The page's service worker: keeps this build's files so the app starts
// without a network after one visit. The build writes the file list and its
// version in (scripts/web/stamp.py); a new build is a new sw.js, which the
// browser fetches at the next start (sw.js is served with no-cache).
// The page itself comes from the network first, so an online start runs the
// newest build; the stored copy is used when the network fails, answers
// with an error or takes longer than a few seconds. The big files carry their content's hash in
// their names and come from the store first.
var VERSION = '{{version}}';
var FILES = {{files}};
var STORE = 'pf-page-' + VERSION;
var PAGE = 'index.html';

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(STORE).then(function (store) { return store.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('pf-page-') === 0 && n !== STORE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

function stored(request) {
  return caches.open(STORE).then(function (store) { return store.match(request); }).then(function (hit) {
    return hit || caches.match(request);
  });
}

function page(request) {
  // A server error (a site being deployed) counts as no network when a page is stored.
  var fromNetwork = fetch(request).then(function (response) {
    if (!response.ok) return stored(PAGE).then(function (hit) { return hit || response; });
    var copy = response.clone();
    caches.open(STORE).then(function (store) { return store.put(PAGE, copy); });
    return response;
  });
  var late = new Promise(function (resolve) { setTimeout(resolve, 4000); });
  var fallback = function () {
    return stored(PAGE).then(function (hit) { return hit || fromNetwork; });
  };
  return Promise.race([fromNetwork, late.then(function () { return stored(PAGE); })]).then(function (r) {
    return r || fromNetwork;
  }, fallback);
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(page(request));
    return;
  }
  event.respondWith(stored(request).then(function (hit) { return hit || fetch(request); }));
});
