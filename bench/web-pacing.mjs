// How often the screen shows a new picture during a run at the fastest playback (1 ms after each
// frame), in each engine and mode, at the form's size and at 1920 x 1080 on a density-2 screen;
// in Chromium also with its processor slowed 4 and 6 times, as on a cheap Chromebook. A run of the
// heaviest frame (f 20, c 5, length 649; the standing wave left going on, so that it runs as long
// as asked) is watched for a few seconds: the intervals between the browser's refreshes
// (requestAnimationFrame), how many of the program's frames were put on the canvas and how many
// steps the program took meanwhile. At 60 Hz a refresh comes every 16.7 ms. After
// scripts/build-web.sh (WebKit needs an X display):
//   xvfb-run -a -s "-screen 0 3840x2400x24" node bench/web-pacing.mjs [chromium] [firefox] [webkit]
// WELLEN_SECONDS=N watches N seconds (3); WELLEN_MODES=seed,boundary,... only those modes.
import { pathToFileURL } from 'node:url';
import { engineNames, startEngine, until } from '../tests/web/engines.mjs';

const page = process.env.WELLEN_PAGE ?? 'build-web/wellen.html';
const seconds = Number(process.env.WELLEN_SECONDS ?? 3);
const heavy = 'f=20&c=5&laenge=649&weiter=1';
const allModes = {
  seed: `${heavy}&ende=fest`,
  nodes: `${heavy}&ende=fest&knoten=1`,
  pulse: `${heavy}&ende=fest&puls=1`,
  resonance: `${heavy}&ende=fest&erreger=1&daempfung=0`,
  'resonance damped': `${heavy}&ende=fest&erreger=1&daempfung=5`,
  boundary: `${heavy}&ende=uebergang&c2=8`,
};
const modes = process.env.WELLEN_MODES ? process.env.WELLEN_MODES.split(',') : Object.keys(allModes);
const sorted = (values) => [...values].sort((a, b) => a - b);
const quantile = (values, q) => sorted(values)[Math.min(values.length - 1, Math.floor(q * values.length))];

async function watch(engine, width, height, fragment, throttle) {
  const tab = await engine.open(pathToFileURL(page).href + '#' + fragment, { width, height });
  await until(tab, () => window.wellen.frames >= 1 && !window.wellen.busy && !window.wellen.warmingUp, null, 'an idle form');
  await tab.click('#SB_speed');
  await tab.press('Home');
  await until(tab, () => !window.wellen.busy, null, 'an idle form');
  if (throttle > 1) await tab.throttle(throttle);
  await tab.click('#b_lauf');
  const figures = await tab.evaluate((ms) => new Promise((resolve) => {
    const start = performance.now();
    const at = [window.wellen.frames, window.wellen.made, window.wellen.drawn.t];
    const refreshes = [];
    const tick = (now) => {
      refreshes.push(now);
      if (performance.now() - start < ms) {
        requestAnimationFrame(tick);
        return;
      }
      const took = (performance.now() - start) / 1000;
      resolve({ refreshes, put: (window.wellen.frames - at[0]) / took, made: (window.wellen.made - at[1]) / took,
                steps: (window.wellen.drawn.t - at[2]) / took });
    };
    requestAnimationFrame(tick);
  }), seconds * 1000);
  if (throttle > 1) await tab.throttle(1);
  await tab.click('#b_lauf');
  await tab.close();
  const intervals = figures.refreshes.slice(1).map((t, i) => t - figures.refreshes[i]);
  return { ...figures, intervals };
}

const chosen = process.argv.slice(2).length ? process.argv.slice(2) : engineNames;
console.log('engine, size, CPU, mode: refresh interval median / 95th percentile / share over 20 ms; ' +
            'frames put per second; steps per second');
for (const name of chosen) {
  const configs = [[774, 566, 1, 1], [1920, 1080, 2, 1]];
  if (name === 'chromium') configs.push([1920, 1080, 2, 4], [1920, 1080, 2, 6]);
  for (const [width, height, scale, throttle] of configs) {
    const engine = await startEngine(name, { scale });
    for (const mode of modes) {
      const f = await watch(engine, width, height, allModes[mode], throttle);
      const over = f.intervals.filter((i) => i > 20).length / f.intervals.length;
      console.log(`${name}, ${width} x ${height} at density ${scale}, CPU ${throttle === 1 ? 'as is' : `/${throttle}`}, ${mode}: ` +
                  `${quantile(f.intervals, 0.5).toFixed(1)} / ${quantile(f.intervals, 0.95).toFixed(1)} ms / ` +
                  `${(100 * over).toFixed(0)} %; ${f.put.toFixed(0)} put/s; ${f.steps.toFixed(0)} steps/s`);
    }
    await engine.close();
  }
}
