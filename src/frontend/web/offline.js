// The school's web copy (web_copy.mjs) links a manifest and a service worker beside the page:
// served over https (or from the computer itself) the page then asks the browser to keep it for
// use offline and to install it as an app. The one-file page links neither, and does nothing here.
import { noteProblem, status } from './page.js';

export function offerOffline() {
  const worker = document.querySelector('link[rel="manifest"][data-service-worker]');
  if (!worker || !('serviceWorker' in navigator) || !isSecureContext) return;
  // The worker's file is always asked of the server, never of a cache, at every start: a new
  // version is kept at once and shown at the next start. Without a network the kept one serves.
  navigator.serviceWorker.register(worker.dataset.serviceWorker, { updateViaCache: 'none' })
    .then((registration) => {
      status.offline = registration.active ? 'ready' : 'installing';
      if (registration.active) registration.update().catch(() => {});
      return navigator.serviceWorker.ready;
    })
    .then(() => { status.offline = 'ready'; })
    .catch((error) => noteProblem('service worker: ' + error));
}
