// The school's web copy (build-web/wellen-web) served over http from 127.0.0.1, which browsers
// treat as they treat https: installable in Chromium (no installability errors), working in
// Chromium, Firefox ESR and WebKitGTK once the server has stopped, a link's situation included,
// and a new version taking the old one's place. The page itself is the same as the one-file page
// but for its head.
//   WELLEN_WEB_COPY=build-web/wellen-web WELLEN_PAGE=build-web/wellen.html [WELLEN_ENGINES=...]
//   xvfb-run node --test tests/web/web-copy.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { engineNames, startEngine } from './engines.mjs';

const copy = process.env.WELLEN_WEB_COPY ?? 'build-web/wellen-web';
const pageFile = process.env.WELLEN_PAGE ?? 'build-web/wellen.html';
const engines = (process.env.WELLEN_ENGINES ?? engineNames.join(',')).split(',');
const webCopy = fileURLToPath(new URL('../../src/frontend/web/web_copy.mjs', import.meta.url));
const data = fileURLToPath(new URL('../../data', import.meta.url));
const version = /wellen (\d+\.\d+\.\d+)/.exec(readFileSync(pageFile, 'utf8'))[1];

// A next version: the same page under another number, made into a web copy by the same script.
const work = mkdtempSync(join(tmpdir(), 'wellen-web-copy-'));
const nextVersion = version.replace(/\d+$/, (n) => String(Number(n) + 1));
before(() => {
  const nextPage = join(work, 'next.html');
  writeFileSync(nextPage, readFileSync(pageFile, 'utf8').replaceAll(`wellen ${version}`, `wellen ${nextVersion}`));
  execFileSync(process.execPath, [webCopy, nextPage, data, nextVersion, join(work, 'next')]);
});
after(() => rmSync(work, { recursive: true, force: true }));

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8' };
// A static server of one folder under /wellen/, on one port for its whole life (a service
// worker belongs to its origin), that can stop and start again, with another folder.
function schoolServer() {
  let server = null;
  let port = 0;
  const requests = [];
  return {
    requests,
    get url() { return `http://127.0.0.1:${port}/wellen/`; },
    async start(folder) {
      server = createServer((request, response) => {
        requests.push(request.url);
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const name = path === '/wellen/' ? 'index.html' : normalize(path.replace(/^\/wellen\//, ''));
        const file = join(folder, name);
        if (!path.startsWith('/wellen/') || name.startsWith('..') || !existsSync(file)) {
          response.writeHead(404);
          response.end();
          return;
        }
        response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
        response.end(readFileSync(file));
      });
      await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
      port = server.address().port;
    },
    async stop() {
      if (!server) return;
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
      server = null;
    },
  };
}

const shownVersion = (tab) => tab.evaluate(() => document.getElementById('licence')?.textContent ?? '');
// The page opened again; until then the old one is marked, so that it is not taken for the new.
const reload = (tab) => tab.evaluate(() => {
  window.replaced = true;
  setTimeout(() => location.reload(), 0);
  return true;
});
// Waits until fn(arg) is true in the page. A page that is being replaced answers nothing (an
// error, or in WebKit no answer for a while): it is asked again.
async function settled(tab, fn, arg, what) {
  const deadline = Date.now() + 30000;
  for (;;) {
    const answer = await Promise.race([tab.evaluate(fn, arg).catch(() => false),
                                       new Promise((resolve) => setTimeout(() => resolve(false), 5000))]);
    if (answer) return;
    assert.ok(Date.now() < deadline, 'timed out waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
// The page has started and drawn the link's step.
const started = (tab, what) => settled(tab, () => !window.replaced && document.readyState === 'complete' &&
                                              window.wellen?.drawn?.t === 30, null, what);

test('the copy is the page with what installing needs, and nothing else changed', () => {
  const page = readFileSync(pageFile, 'utf8');
  const index = readFileSync(join(copy, 'index.html'), 'utf8');
  const script = (html) => /<script>[^]*<\/script>/.exec(html)[0];
  assert.equal(script(index), script(page), 'the same script');
  const policy = (html) => /Content-Security-Policy" content="([^"]*)"/.exec(html)[1];
  assert.equal(policy(index), policy(page).replace('img-src blob: data:', "img-src blob: data: 'self'") +
               "; manifest-src 'self'; worker-src 'self'");
  const manifest = JSON.parse(readFileSync(join(copy, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.display, 'standalone');
  for (const icon of manifest.icons) {
    const png = readFileSync(join(copy, icon.src));
    const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    assert.equal(size, icon.sizes, icon.src);
  }
  assert.match(readFileSync(join(copy, 'service-worker.js'), 'utf8'), new RegExp(`'${version.replaceAll('.', '\\.')}'`));
});

test('installable in Chromium', async () => {
  const server = schoolServer();
  await server.start(copy);
  // A profile of its own: a browser's private windows install nothing.
  const profile = join(work, 'chromium-profile');
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  try {
    const page = await browser.newPage({ locale: 'de-DE' });
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(server.url);
    await page.waitForFunction(() => window.wellen?.offline === 'ready', null, { timeout: 30000 });
    const cdp = await page.context().newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest is read without errors');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.stop();
  }
});

for (const engine of engines) {
  test(`offline and updated in ${engine}`, async () => {
    const server = schoolServer();
    await server.start(copy);
    const browser = await startEngine(engine);
    try {
      const tab = await browser.open(server.url + '#ende=fest&t=30', { width: 1280, height: 800 });
      await started(tab, 'the page over http');
      await settled(tab, () => !!navigator.serviceWorker?.controller, null, 'the service worker');
      assert.match(await shownVersion(tab), new RegExp(`wellen ${version}`));
      assert.deepEqual(await tab.problems().then((p) => p.filter((x) => !x.startsWith('request: '))), []);

      // No server: the kept copy opens, in the link's situation.
      await server.stop();
      await reload(tab);
      await started(tab, 'the page without its server');
      assert.deepEqual(await tab.evaluate(() => window.wellen.problems), []);

      // A new version on the server: the next start with the network keeps it in place of the
      // old one, and the start after that shows it, with the network or without.
      await server.start(join(work, 'next'));
      await reload(tab);
      await started(tab, 'the page with its server again');
      await settled(tab, (v) => caches.keys().then((names) => names.length === 1 && names[0].includes(` ${v} `)),
                    nextVersion, 'the new version kept in place of the old one');
      await server.stop();
      await reload(tab);
      await started(tab, 'the new version without its server');
      assert.match(await shownVersion(tab), new RegExp(`wellen ${nextVersion}`));
      await tab.close();
    } finally {
      await server.stop();
      await browser.close();
    }
  });
}
