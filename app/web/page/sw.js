// Keeps the game's files so it starts again offline, from the home screen
// too. The network comes first, so a new build is picked up as soon as it is
// reachable; the kept copy answers when it is not. Only the page's own small
// files are fetched on install; the page keeps the game's large ones as it
// downloads them (loader.js), so a phone downloads them once.
const CACHE = 'school';
const FILES = ['./', 'index.html', 'page.css', 'loader.js', 'manifest.webmanifest', 'icon-192.png',
               'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
