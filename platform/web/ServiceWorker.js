// The installed page's service worker: it keeps the page and its manifest and icons, so that
// the page starts without the network. MakeApp.js names the cache after the release and the
// files' contents: a new release's worker fills a cache of its own, takes over at once (the
// page fetches nothing once it runs) and drops the old one.
'use strict';
const PREFIX = 'zakon2-';
const CACHE = PREFIX + '@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith(PREFIX) && k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// Kept files first, the network for anything else. Every address of the folder that is
// navigated to (the folder itself, index.html, with a query) is the page.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const kept = request.mode === 'navigate' ? caches.match('index.html') : caches.match(request);
  event.respondWith(kept.then(response => response || fetch(request)));
});
