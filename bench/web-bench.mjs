// The web page in headless Chromium: time from opening the page to its first frame, the time a
// frame costs beyond its wait at the fastest playback (1 ms), and the page's size. Medians of
// five runs. After scripts/build-web.sh and scripts/install-deps.sh:
//   node bench/web-bench.mjs
import { statSync } from 'node:fs';
import { idle, launch, openPage, pageUrl } from '../tests/web/harness.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await launch();
const firstFrame = [];
const beyondWait = [];
const meanBeyond = [];
for (let run = 0; run < 5; run += 1) {
  const { page, context } = await openPage(browser);
  firstFrame.push(await page.evaluate(() => window.wellen.firstFrameAt));
  // 1 ms per frame, c 5: a run of 160 frames over the start length 400.
  for (const id of ['SB_speed', 'SB_c']) {
    await page.locator('#' + id).focus();
    await page.keyboard.press('Home');
  }
  await idle(page);
  await page.evaluate(() => {
    window.times = [];
    document.addEventListener('wellen-frame', () => window.times.push(performance.now()));
  });
  await page.locator('#b_lauf').click();
  await idle(page);
  const times = await page.evaluate(() => window.times);
  // Per frame: the gap between two frames less the wait. The median frame shows the form's
  // cost; the mean also carries the browser's painting, which falls on about one frame in ten.
  const gaps = times.slice(1).map((t, i) => t - times[i] - 1);
  beyondWait.push(median(gaps));
  meanBeyond.push((times[times.length - 1] - times[0]) / (times.length - 1) - 1);
  await context.close();
}
await browser.close();
const bytes = statSync(new URL(pageUrl)).size;
console.log(`first frame after opening: ${median(firstFrame).toFixed(1)} ms (median of 5; ` +
            `all: ${firstFrame.map((v) => v.toFixed(1)).join(', ')})`);
console.log(`per frame beyond the 1 ms wait: ${median(beyondWait).toFixed(3)} ms (median of 5; ` +
            `all: ${beyondWait.map((v) => v.toFixed(3)).join(', ')})`);
console.log(`mean per frame beyond the wait, painting included: ${median(meanBeyond).toFixed(3)} ms`);
console.log(`page size: ${bytes} bytes`);
