// Opens the web page in Debian's headless Chromium, with every network request failed and
// counted, and gives the tests what they need to compare its frames with wellen-frame's.
import { chromium } from 'playwright-core';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { scratchFile, toolFile, toolOutput, toolRgba } from './tool.mjs';

export const pageUrl = pathToFileURL(process.env.WELLEN_PAGE ?? 'build-web/wellen.html').href;

export async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// A page (this build's, or the file at url) with the program started and idle; problems collects
// page errors, console errors and requests (anything but the page's own file).
// The window's size is the form's (774 x 566): one device pixel per frame pixel, so that the page
// shows the frame's exact pixels, which the tests compare with wellen-frame's.
// `prepare`, if given, runs in the page before its own script (as a browser's difference).
export async function openPage(browser, contextOptions = {}, url = pageUrl, prepare = null) {
  // German, as the page's own language, unless a test asks for another.
  const context = await browser.newContext({ viewport: { width: 774, height: 566 }, locale: 'de-DE',
                                             ...contextOptions });
  // The tests' one helper inside the page: SHA-256 of pixel data, as hex.
  await context.addInitScript(() => {
    window.testDigest = async (data) => Array.from(
      new Uint8Array(await crypto.subtle.digest('SHA-256', data)),
      (b) => b.toString(16).padStart(2, '0')).join('');
    window.testPixels = () =>
      document.getElementById('PB1').getContext('2d').getImageData(0, 0, 650, 260).data;
  });
  if (prepare) await context.addInitScript(prepare);
  const page = await context.newPage();
  const problems = [];
  const note = (what) => problems.push(what.slice(0, 300));
  page.on('pageerror', (e) => note('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') note('console: ' + m.text()); });
  await context.route('**/*', (route) => {
    if (route.request().url() === url.split('#')[0]) return route.continue();
    note('request: ' + route.request().url());
    return route.abort();
  });
  await page.goto(url);
  await page.waitForFunction(() => window.wellen && window.wellen.frames >= 1 && !window.wellen.busy);
  return { page, context, problems };
}

export async function idle(page) {
  await page.waitForFunction(() => !window.wellen.busy);
}

// SHA-256 of the drawing area's pixels as the canvas holds them (RGBA).
export async function shownFrame(page) {
  return page.evaluate(() => window.testDigest(window.testPixels()));
}

// The same digest as shownFrame's of wellen-frame's frame for the given options.
export function toolFrame(args) {
  return createHash('sha256').update(toolRgba(args)).digest('hex');
}

export { scratchFile, toolFile, toolOutput, toolRgba };

// Digests of every frame shown from now on, taken as each is put on the canvas.
export async function recordFrames(page) {
  await page.evaluate(() => {
    window.recorded = [];
    document.addEventListener('wellen-frame', () => window.recorded.push(window.testDigest(window.testPixels())));
  });
  return async () => page.evaluate(() => Promise.all(window.recorded));
}

export const text = (page, id) => page.locator('#' + id).textContent();

// What an accessibility rule engine (axe-core, as locked in package-lock.json) finds against
// WCAG 2.2 A and AA in the page as it is now: one line per violation and element. It is put into
// the page by the driver, beside the page's own policy, which lets no other script run.
const axeSource = readFileSync(new URL('./node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
export async function accessibilityViolations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    // eslint-disable-next-line no-undef
    const result = await axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
    });
    return result.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')} (${n.failureSummary.split('\n')[1] ?? ''})`));
  });
}
