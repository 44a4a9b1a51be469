// The school's web copy offline: the page and what installing it needs, kept by version. Once
// the page has been opened over https, it opens without a network, on every device; a new
// version (a new copy of this file, whose first lines name it) is kept afresh when the browser
// finds it, and the old one dropped once the new one has taken over.
const kVersion = '@VERSION@';
const kPage = '@PAGE_SHA256@';
const kFiles = ['./', 'index.html', 'manifest.webmanifest', 'wellen-192.png', 'wellen-512.png',
                'wellen-180.png'];
// One copy per place the school serves it from, so that two places on one server keep theirs.
const kPrefix = 'wellen ' + self.registration.scope + ' ';
const kCache = kPrefix + kVersion + ' ' + kPage;

self.addEventListener('install', (event) => {
  // Each file asked of the server itself, not of the browser's cache.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept copy first, so that the page opens at once and without a network (a link's
// situation is after its #, which no request carries); anything else from the server.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
