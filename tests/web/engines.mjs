// One small harness over the three browser engines that Debian ships: Chromium (through
// playwright-core), Firefox ESR (through its own WebDriver BiDi) and WebKitGTK (classic WebDriver,
// WebKitWebDriver with its MiniBrowser; needs an X display). Each tab offers the same few
// operations, all through the browser's real input: evaluate a function in the page, click,
// double-click, press keys, touch, take a screenshot, and list the problems seen (page errors, console
// errors, anything the page's security policy blocked, requests for anything but the page).
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import WebSocket from 'ws';

export const engineNames = ['chromium', 'firefox', 'webkit'];

// WebDriver's key values for the keys the tests press (a single character stands for itself).
const keyValues = {
  Enter: '\uE007', Escape: '\uE00C', Home: '\uE011', End: '\uE010', PageUp: '\uE00E',
  PageDown: '\uE00F', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', Tab: '\uE004', Shift: '\uE008', Alt: '\uE00A', F1: '\uE031', F5: '\uE035',
  F10: '\uE03A',
};
const keyValue = (key) => keyValues[key] ?? key;
// A key or a chord such as "Shift+F" as WebDriver key actions.
function keyActions(chord) {
  const keys = chord.split('+').map(keyValue);
  return [...keys.map((value) => ({ type: 'keyDown', value })),
          ...keys.reverse().map((value) => ({ type: 'keyUp', value }))];
}
const clickActions = (x, y, count) => [
  { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
  ...Array.from({ length: count }, () => [{ type: 'pointerDown', button: 0 },
                                          { type: 'pointerUp', button: 0 }]).flat(),
];

// A finger's way over the screen as WebDriver pointer actions: down at the first point, moved
// through the others, up at the last (one point: a tap).
const touchActions = (points) => [
  { type: 'pointerMove', x: Math.round(points[0][0]), y: Math.round(points[0][1]), origin: 'viewport' },
  { type: 'pointerDown', button: 0 },
  ...points.slice(1).map(([x, y]) => ({ type: 'pointerMove', duration: 30, x: Math.round(x), y: Math.round(y), origin: 'viewport' })),
  { type: 'pointerUp', button: 0 },
];

// Where an element's middle is, in viewport coordinates. WebKit reports the boxes of elements
// inside a zoomed one unzoomed (and its events' places alike): scaled up here to where they are.
async function middleOf(tab, selector) {
  const box = await tab.evaluate((s) => {
    const element = document.querySelector(s);
    const r = element.getBoundingClientRect();
    const zoomed = element.closest('#Form1');
    const k = zoomed ? zoomed.offsetWidth * (parseFloat(getComputedStyle(zoomed).zoom) || 1) /
                       zoomed.getBoundingClientRect().width : 1;
    return [(r.left + r.width / 2) * k, (r.top + r.height / 2) * k];
  }, selector);
  if (!box) throw new Error('no element ' + selector);
  return box;
}

// What every engine reads from the page itself: the faults it noted (window.wellen.problems).
async function pageProblems(tab) {
  return (await tab.evaluate(() => (window.wellen ? window.wellen.problems : ['no program']))) ?? [];
}

// A request for anything but the page itself; data and blob addresses are the page's own
// contents, not requests over a network. The part after '#' never leaves the browser (Chromium's
// request carries the address without it).
const withoutFragment = (address) => address.replace(/#.*/s, '');
const elsewhere = (address, page) => withoutFragment(address) !== withoutFragment(page)
  && !/^(data|blob):/.test(address);

const waitFor = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- Chromium ------------------------------------------------------------------------------
async function startChromium({ scale }) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  return {
    name: 'chromium',
    async open(url, { width, height }) {
      const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, locale: 'de-DE' });
      const page = await context.newPage();
      const seen = [];
      const note = (what) => seen.push(what.slice(0, 300));
      page.on('pageerror', (e) => note('page error: ' + e.message));
      page.on('console', (m) => { if (m.type() === 'error') note('console: ' + m.text()); });
      page.on('request', (r) => { if (elsewhere(r.url(), url)) note('request: ' + r.url()); });
      await page.goto(url);
      const tab = {
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        click: async (selector) => { const [x, y] = await middleOf(tab, selector); await page.mouse.click(x, y); },
        doubleClick: async (selector) => { const [x, y] = await middleOf(tab, selector); await page.mouse.dblclick(x, y); },
        press: (chord) => page.keyboard.press(chord),
        // A finger, as Chromium's touch screen reports it.
        touch: async (points) => {
          const cdp = await context.newCDPSession(page);
          const at = ([x, y]) => [{ x: Math.round(x), y: Math.round(y) }];
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(points[0]) });
          for (const point of points.slice(1)) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(point) });
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
          await cdp.detach();
        },
        screenshot: () => page.screenshot(),
        problems: async () => [...seen, ...await pageProblems(tab)],
        // The processor slowed down `rate` times, as on a cheap laptop (Chromium alone).
        throttle: async (rate) => {
          const session = await context.newCDPSession(page);
          await session.send('Emulation.setCPUThrottlingRate', { rate });
        },
        close: () => context.close(),
      };
      return tab;
    },
    close: () => browser.close(),
  };
}

// ---- Firefox ESR over WebDriver BiDi -------------------------------------------------------
async function startFirefox({ scale }) {
  const profile = mkdtempSync(join(tmpdir(), 'wellen-firefox-'));
  // German preferred, as a German school's browser: the page starts in the browser's language.
  writeFileSync(join(profile, 'user.js'), 'user_pref("intl.accept_languages", "de-DE, de");\n');
  const child = spawn(process.env.FIREFOX ?? '/usr/bin/firefox-esr',
                      ['--headless', '--no-remote', '--profile', profile, '--remote-debugging-port=0',
                       'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const address = await new Promise((resolve, reject) => {
    let text = '';
    child.stderr.on('data', (d) => {
      text += d;
      const m = text.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error('firefox-esr ended (' + code + '): ' + text.slice(-500))));
  });
  const socket = new WebSocket(address + '/session');
  await new Promise((resolve, reject) => { socket.on('open', resolve); socket.on('error', reject); });
  let next = 0;
  const pending = new Map();
  const listeners = [];
  socket.on('message', (data) => {
    const message = JSON.parse(data);
    if (message.id !== undefined && pending.has(message.id)) {
      const { resolve, reject } = pending.get(message.id);
      pending.delete(message.id);
      if (message.type === 'error') reject(new Error(message.error + ': ' + message.message));
      else resolve(message.result);
    } else if (message.type === 'event') {
      listeners.forEach((listener) => listener(message));
    }
  });
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = ++next;
    pending.set(id, { resolve, reject });
    socket.send(JSON.stringify({ id, method, params }));
  });
  await send('session.new', { capabilities: {} });
  await send('session.subscribe', { events: ['log.entryAdded', 'network.beforeRequestSent'] });
  return {
    name: 'firefox',
    async open(url, { width, height }) {
      const { context } = await send('browsingContext.create', { type: 'tab' });
      const seen = [];
      const note = (what) => seen.push(what.slice(0, 300));
      listeners.push(({ method, params }) => {
        if (params.source?.context !== undefined && params.source.context !== context) return;
        if (params.context !== undefined && params.context !== context) return;
        if (method === 'log.entryAdded' && params.level === 'error') note(params.type + ': ' + params.text);
        if (method === 'network.beforeRequestSent' && elsewhere(params.request.url, url)) {
          note('request: ' + params.request.url);
        }
      });
      await send('browsingContext.setViewport', { context, viewport: { width, height }, devicePixelRatio: scale });
      await send('browsingContext.navigate', { context, url, wait: 'complete' });
      const perform = (actions) => send('input.performActions', { context, actions });
      const tab = {
        async evaluate(fn, arg) {
          const result = await send('script.callFunction', {
            functionDeclaration: `async (json) => JSON.stringify({ v: await (${fn})(JSON.parse(json)) })`,
            arguments: [{ type: 'string', value: JSON.stringify(arg ?? null) }],
            awaitPromise: true, target: { context },
          });
          if (result.type === 'exception') throw new Error('in the page: ' + result.exceptionDetails.text);
          return JSON.parse(result.result.value).v;
        },
        click: async (selector) => {
          const [x, y] = await middleOf(tab, selector);
          await perform([{ type: 'pointer', id: 'mouse', actions: clickActions(x, y, 1) }]);
        },
        doubleClick: async (selector) => {
          const [x, y] = await middleOf(tab, selector);
          await perform([{ type: 'pointer', id: 'mouse', actions: clickActions(x, y, 2) }]);
        },
        press: (chord) => perform([{ type: 'key', id: 'keyboard', actions: keyActions(chord) }]),
        touch: (points) => perform([{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions: touchActions(points) }]),
        screenshot: async () => Buffer.from((await send('browsingContext.captureScreenshot', { context })).data, 'base64'),
        problems: async () => [...seen, ...await pageProblems(tab)],
        close: () => send('browsingContext.close', { context }),
      };
      return tab;
    },
    async close() {
      try { await send('session.end'); } catch { /* ending anyway */ }
      socket.close();
      child.kill();
      await new Promise((resolve) => (child.exitCode !== null ? resolve() : child.on('exit', resolve)));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// ---- WebKitGTK over classic WebDriver ------------------------------------------------------

async function startWebKit({ scale }) {
  const port = 40000 + Math.floor(Math.random() * 20000);
  // GDK_SCALE makes the MiniBrowser a screen of that density; LANGUAGE its preferred language
  // German, as a German school's browser.
  const driver = spawn(process.env.WEBKIT_WEBDRIVER ?? '/usr/bin/WebKitWebDriver', [`--port=${port}`],
                       { stdio: 'ignore', env: { ...process.env, GDK_SCALE: String(scale), LANGUAGE: 'de' } });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method, headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    return answer.value;
  };
  for (let i = 0; ; i++) {
    try { await call('GET', '/status'); break; } catch (e) { if (i > 100) throw e; await waitFor(50); }
  }
  // The MiniBrowser of the WebKitGTK that the driver belongs to (GTK 3 or GTK 4 builds).
  const binary = process.env.WEBKIT_MINIBROWSER ?? ['webkit2gtk-4.1', 'webkitgtk-6.0', 'webkit2gtk-4.0']
    .map((dir) => `/usr/lib/x86_64-linux-gnu/${dir}/MiniBrowser`).find((file) => existsSync(file));
  if (!binary) throw new Error('WebKitGTK\'s MiniBrowser is not installed');
  return {
    name: 'webkit',
    // Its driver leaves the browser's full screen before it sends any input.
    leavesFullScreenOnInput: true,
    async open(url, { width, height }) {
      const { sessionId } = await call('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary, args: ['--automation'] } } } });
      const at = (path) => `/session/${sessionId}${path}`;
      // The window's outer size so that the page gets the asked inner size.
      await call('POST', at('/window/rect'), { width, height });
      for (let i = 0; i < 5; i++) {
        const inner = await call('POST', at('/execute/sync'), { script: 'return [innerWidth, innerHeight]', args: [] });
        if (inner[0] === width && inner[1] === height) break;
        const rect = await call('GET', at('/window/rect'));
        await call('POST', at('/window/rect'), { width: rect.width + width - inner[0],
                                                 height: rect.height + height - inner[1] });
      }
      await call('POST', at('/url'), { url });
      const perform = (actions) => call('POST', at('/actions'), { actions });
      const tab = {
        async evaluate(fn, arg) {
          const request = {
            script: `const done = arguments[1];
                     Promise.resolve().then(() => (${fn})(arguments[0]))
                       .then((v) => done(JSON.stringify({ v })), (e) => done(JSON.stringify({ e: String(e) })));`,
            args: [arg ?? null],
          };
          // Under load the driver now and then loses an answer ("Could not parse script
          // result"); the functions the tests run are queries, so asking again is safe.
          let answer;
          for (let attempt = 1; ; attempt++) {
            try {
              answer = await call('POST', at('/execute/async'), request);
              break;
            } catch (e) {
              if (attempt === 3 || !/Could not parse script result/.test(e.message)) throw e;
            }
          }
          const result = JSON.parse(answer);
          if ('e' in result) throw new Error('in the page: ' + result.e);
          return result.v;
        },
        click: async (selector) => {
          const [x, y] = await middleOf(tab, selector);
          await perform([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: clickActions(x, y, 1) }]);
        },
        doubleClick: async (selector) => {
          const [x, y] = await middleOf(tab, selector);
          await perform([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: clickActions(x, y, 2) }]);
        },
        press: (chord) => perform([{ type: 'key', id: 'keyboard', actions: keyActions(chord) }]),
        touch: (points) => perform([{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions: touchActions(points) }]),
        screenshot: async () => Buffer.from(await call('GET', at('/screenshot')), 'base64'),
        // Classic WebDriver reports no console: the page's own record stands for it.
        problems: () => pageProblems(tab),
        close: () => call('DELETE', at('')),
      };
      return tab;
    },
    async close() {
      driver.kill();
      await new Promise((resolve) => (driver.exitCode !== null ? resolve() : driver.on('exit', resolve)));
    },
  };
}

// An engine by name; scale is the screen's density (device pixels per CSS pixel).
export function startEngine(name, { scale = 1 } = {}) {
  const start = { chromium: startChromium, firefox: startFirefox, webkit: startWebKit }[name];
  if (!start) throw new Error('unknown engine ' + name);
  return start({ scale });
}

// The page served over http from 127.0.0.1, as a teacher's school server would; every request
// for anything but the page is a problem.
export async function servePage(file) {
  const problems = [];
  const server = createServer((request, response) => {
    if (request.url === '/wellen.html') {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.end(readFileSync(file));
    } else {
      problems.push('request: ' + request.url);
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/wellen.html`,
    problems,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Waits until fn(arg) is true in the page.
export async function until(tab, fn, arg, what = 'the page', ms = 20000) {
  const start = Date.now();
  while (!(await tab.evaluate(fn, arg))) {
    if (Date.now() - start > ms) throw new Error('timed out waiting for ' + what);
    await waitFor(20);
  }
}
