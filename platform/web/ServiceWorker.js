// The installed page's service worker: it keeps the page and its manifest and icons, so that
// the page starts without the network. MakeApp.js names the cache after the release and the
// hash of its files: a new release's worker fills a cache of its own, takes over at once (the
// page fetches nothing once it runs) and drops the old one.
'use strict';
const PREFIX = 'zakon2-';
// The release's version, a dash and the start of the SHA-256 of FILES, each file's name and then
// its bytes, in this order.
const CACHE = PREFIX + '@VERSION@';
const HASH = CACHE.slice(CACHE.lastIndexOf('-') + 1);
const FILES = @FILES@;

// The release's files, fetched past the browser's HTTP cache, which may still hold the older
// release's under the same names. A download cut short may look complete (a response without
// Content-Length ends where the connection did), and a cache may be refused room: the files are
// kept only when they are the release's, all of them, or the install fails and the older
// release's worker and cache stay as they were.
async function keepRelease() {
  const responses = await Promise.all(FILES.map(file => fetch(file, {cache: 'reload'})));
  const bad = responses.findIndex(response => !response.ok);
  if (bad >= 0) throw new Error(`${FILES[bad]}: ${responses[bad].status}`);
  const encoder = new TextEncoder(), parts = [];
  for (const [i, response] of responses.entries()) {
    parts.push(encoder.encode(FILES[i]), await response.clone().arrayBuffer());
  }
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await new Blob(parts).arrayBuffer()));
  const hex = Array.from(digest, byte => byte.toString(16).padStart(2, '0')).join('');
  if (!hex.startsWith(HASH)) throw new Error('the files downloaded are not the release\'s');
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(FILES.map((file, i) => cache.put(file, responses[i])));
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

self.addEventListener('install', event => {
  event.waitUntil(keepRelease().then(() => self.skipWaiting()));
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
  const kept = caches.open(CACHE).then(cache => cache.match(request.mode === 'navigate' ? 'index.html' : request));
  event.respondWith(kept.then(response => response || fetch(request)));
});
