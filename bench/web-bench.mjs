// The web page in each engine: time from opening the page to its first frame, the time a frame
// costs beyond its wait at the fastest playback (1 ms), the same scaled to 1280 x 800, to
// 1920 x 1080 on a density-2 screen and on a phone (drawn as vectors), and the page's size. Medians of five
// runs, each in a new tab. Beside the first frame, two pages opened the same way show what the
// page cannot save: when an empty page's script runs, and when a page that only compiles the
// program's WebAssembly has compiled it.
// A run starts once the page has been open for two seconds, as a teacher's first run would:
// a browser's new window does work of its own in its first second (Chromium, headless, loads its
// address bar's popup then), which on two cores falls into a run started at once; that figure is
// printed too. After scripts/build-web.sh and scripts/install-deps.sh (WebKit needs an X display,
// hence xvfb-run):
//   xvfb-run -a -s "-screen 0 3840x2400x24" node bench/web-bench.mjs [chromium] [firefox] [webkit]
// With WELLEN_PAGE_BEFORE=OTHER.html (an earlier build's page, say), only the first frame is
// measured, the two pages opened alternately, 25 times each in each engine (WELLEN_RUNS=N times):
// a start differs between runs by more than a change makes, on a busy machine.
// With WELLEN_LINK=FRAGMENT (ende=fest&teilchen=1, say) the runs show that link's situation.
import { mkdtempSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { engineNames, startEngine, until } from '../tests/web/engines.mjs';

const page = process.env.WELLEN_PAGE ?? 'build-web/wellen.html';
const runs = 5;
const link = process.env.WELLEN_LINK ? '#' + process.env.WELLEN_LINK : '';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const idle = (tab) => until(tab, () => window.wellen.frames >= 1 && !window.wellen.busy, null, 'an idle form');

// The steps of the start that the page marks, then its first frame, each in ms after opening.
const kSteps = [['wellen-script', 'the page\'s script runs'], ['wellen-decoded', 'its WebAssembly\'s base64 decoded'],
                ['wellen-compiled', 'the WebAssembly unpacked and compiled'], ['wellen-read', 'the form read'],
                ['wellen-set-up', 'the page set up']];

// One run at the fastest playback, c at its least (the longest run over the start length):
// [first frame after opening, mean time per step beyond its wait (the frames put on the screen
// included), the start's steps].
async function measure(engine, width, height, settle) {
  const tab = await engine.open(pathToFileURL(page).href + link, { width, height });
  await idle(tab);
  if (settle) await until(tab, () => performance.now() > 2000 && !window.wellen.warmingUp, null, 'two seconds');
  const firstFrame = await tab.evaluate(() => window.wellen.firstFrameAt);
  const steps = await tab.evaluate((names) => names.map((name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN),
                                   kSteps.map(([name]) => name));
  for (const id of ['#SB_speed', '#SB_c']) {
    await tab.click(id);
    await tab.press('Home');
  }
  await idle(tab);
  await tab.evaluate(() => {
    window.times = [];
    // A frame put on the canvas, with the number of frames the program had made by then (at the
    // fastest playback the screen shows one each refresh, the newest made).
    if (!window.timing) document.addEventListener('wellen-frame', () => window.times.push([performance.now(), window.wellen.made]));
    window.timing = true;
  });
  await tab.click('#b_lauf');
  await until(tab, () => !window.wellen.busy && window.times.length > 1 && window.times.at(-1)[1] > window.times[0][1], null, 'the run', 60000);
  const times = await tab.evaluate(() => window.times);
  await tab.close();
  // The mean also carries the browser's painting, which falls on some of the frames.
  const [[start, madeFirst], [end, madeLast]] = [times[0], times[times.length - 1]];
  return [firstFrame, (end - start) / (madeLast - madeFirst) - 1, steps];
}

// The browser's own share of the first frame: when the script of an empty page runs, opened the
// same way (a new tab, its process, the document's start).
const pagesDir = mkdtempSync(join(tmpdir(), 'wellen-bench-'));
const emptyPage = join(pagesDir, 'empty.html');
writeFileSync(emptyPage, '<!doctype html><title>leer</title><script>window.scriptAt = performance.now();</script>');
// The moment a page, opened so, sets as window[name], in ms after opening.
async function momentIn(engine, file, name) {
  const tab = await engine.open(pathToFileURL(file).href, { width: 774, height: 566 });
  await until(tab, (n) => window[n] !== undefined, name, name + ' of ' + file);
  const at = await tab.evaluate((n) => window[n], name);
  await tab.close();
  return at;
}

// What compiling the program costs the engine by itself: a page that holds only the program's
// WebAssembly as the page holds it (deflated, in base64) and compiles it the way the page does
// (the browser's inflate feeding its streaming compiler), opened the same way; when it is
// compiled, in ms after opening. Less than this the page's first frame cannot take.
const compilePage = join(pagesDir, 'compile.html');
{
  const wasm = /<script id="wellen-wasm"[^>]*>([^<]*)<\/script>/.exec(readFileSync(page, 'latin1'));
  if (!wasm) throw new Error(`${page} holds no WebAssembly`);
  writeFileSync(compilePage, '<!doctype html><title>nur kompilieren</title>' +
    `<script id="wasm" type="application/octet-stream">${wasm[1]}</script><script>` +
    'const text = document.getElementById("wasm").textContent.trim();' +
    'const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));' +
    'const unpacked = new ReadableStream({ start(c) { c.enqueue(bytes); c.close(); } })' +
    '.pipeThrough(new DecompressionStream("deflate"));' +
    'WebAssembly.compileStreaming(new Response(unpacked, { headers: { "Content-Type": "application/wasm" } }))' +
    '.then(() => { window.compiledAt = performance.now(); });</script>');
}

const line = (what, values, unit, digits) =>
  console.log(`  ${what}: ${median(values).toFixed(digits)} ${unit} (median of ${values.length}; ` +
              `all: ${values.map((v) => v.toFixed(digits)).join(', ')})`);

const chosen = process.argv.slice(2).length ? process.argv.slice(2) : engineNames;
const before = process.env.WELLEN_PAGE_BEFORE;
async function firstFrame(engine, file) {
  const tab = await engine.open(pathToFileURL(file).href, { width: 774, height: 566 });
  await idle(tab);
  const at = await tab.evaluate(() => window.wellen.firstFrameAt);
  await tab.close();
  return at;
}
async function compareFirstFrames(name) {
  const firsts = [[], []];
  const engine = await startEngine(name);
  for (let run = 0; run < Number(process.env.WELLEN_RUNS ?? 25); run++) {
    for (const [i, file] of [before, page].entries()) firsts[i].push(await firstFrame(engine, file));
  }
  await engine.close();
  line(`first frame, ${before}`, firsts[0], 'ms', 1);
  line(`first frame, ${page}`, firsts[1], 'ms', 1);
}
for (const name of chosen) {
  console.log(name);
  if (before) {
    await compareFirstFrames(name);
    continue;
  }
  const figures = { first: [], empty: [], compiled: [], beyond: [], atOnce: [], steps: kSteps.map(() => []) };
  let engine = await startEngine(name);
  for (let run = 0; run < runs; run++) {
    figures.empty.push(await momentIn(engine, emptyPage, 'scriptAt'));
    figures.compiled.push(await momentIn(engine, compilePage, 'compiledAt'));
    const [first, beyond, steps] = await measure(engine, 774, 566, true);
    figures.first.push(first);
    steps.forEach((at, i) => figures.steps[i].push(at));
    figures.beyond.push(beyond);
    figures.atOnce.push((await measure(engine, 774, 566, false))[1]);
  }
  await engine.close();
  line('first frame after opening', figures.first, 'ms', 1);
  line('  the script of an empty page, opened the same way', figures.empty, 'ms', 1);
  line('  a page that only compiles the WebAssembly: compiled', figures.compiled, 'ms', 1);
  // A page of an older build may not mark every step.
  kSteps.forEach(([, said], i) => {
    if (figures.steps[i].every(Number.isFinite)) line('  ' + said, figures.steps[i], 'ms', 1);
  });
  line('per step beyond the 1 ms wait, at one device pixel per frame pixel', figures.beyond, 'ms', 3);
  line('the same, the run started as soon as the page is idle', figures.atOnce, 'ms', 3);
  // Scaled to the window, drawn as vectors: a laptop's screen, a projector's at density 2, and a
  // phone's column at density 3, where the picture's texts are laid out larger.
  for (const [width, height, scale] of [[1280, 800, 1], [1920, 1080, 2], [390, 844, 3]]) {
    const sharp = [];
    engine = await startEngine(name, { scale });
    for (let run = 0; run < runs; run++) sharp.push((await measure(engine, width, height, true))[1]);
    await engine.close();
    line(`per step beyond the wait, ${width} x ${height} at density ${scale} (vectors)`, sharp, 'ms', 3);
  }
}
for (const file of before ? [before, page] : [page]) console.log(`page size: ${statSync(file).size} bytes (${file})`);
