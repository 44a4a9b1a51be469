// Pages built by different Emscripten versions (Debian 12's and 13's) are the same program: each
// runs the same situations and shows the same frames, pixel for pixel. The screen shows a frame at
// each refresh, the newest made by then: the runs go at 50 ms a step, so that (nearly) every step
// is shown, and the frames are compared step by step where both pages showed the step.
//   WELLEN_PAGES="a.html b.html ..." node --test tests/web/pages-agree.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { idle, launch, openPage } from './harness.mjs';

const pages = (process.env.WELLEN_PAGES ?? '').split(/\s+/).filter((p) => p !== '');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Every frame of a whole run for each end, pointing up and down, and one at other f and c.
async function framesOf(file) {
  const { page, context, problems } = await openPage(browser, {}, pathToFileURL(file).href);
  const runs = [];
  // Each frame put on the screen, with its step.
  const recordFrames = async () => {
    await page.evaluate(() => {
      window.recorded = [];
      document.addEventListener('wellen-frame', () => {
        const t = window.wellen.drawn.t;
        window.recorded.push(window.testDigest(window.testPixels()).then((digest) => [t, digest]));
      });
    });
    return async () => page.evaluate(() => Promise.all(window.recorded));
  };
  try {
    await page.locator('#SB_speed').focus();
    await page.keyboard.press('Home');
    for (let i = 0; i < 49; i++) await page.keyboard.press('ArrowRight');
    for (const [end, direction] of [[0, 0], [1, 0], [2, 1], [1, 1]]) {
      await page.locator('#RG1 input').nth(end).check();
      await page.locator('#RG2 input').nth(direction).check();
      await idle(page);
      const frames = await recordFrames(page);
      await page.locator('#b_lauf').click();
      await idle(page);
      runs.push(await frames());
    }
    await page.locator('#SB_f').focus();
    await page.keyboard.press('End');
    await page.locator('#SB_c').focus();
    await page.keyboard.press('Home');
    await idle(page);
    const frames = await recordFrames(page);
    await page.locator('#b_step').click();
    await idle(page);
    runs.push(await frames());
  } finally {
    await context.close();
  }
  assert.deepEqual(problems, [], file);
  return runs;
}

test('pages built by each Emscripten draw the same frames', async () => {
  assert.ok(pages.length >= 2, 'WELLEN_PAGES names at least two pages');
  for (const file of pages) assert.ok(existsSync(file), `${file} exists`);
  const first = await framesOf(pages[0]);
  assert.ok(first.every((run) => run.length > 0), 'every run shows frames');
  for (const file of pages.slice(1)) {
    const other = await framesOf(file);
    assert.equal(other.length, first.length, file);
    for (const [i, run] of other.entries()) {
      const theirs = new Map(first[i]);
      const both = run.filter(([t]) => theirs.has(t));
      // The run's last step is always shown; of the others, most.
      assert.equal(run.at(-1)[0], first[i].at(-1)[0], `${file}: run ${i} ends where it ends`);
      assert.ok(both.length * 2 >= Math.min(run.length, first[i].length), `${file}: run ${i}`);
      for (const [t, digest] of both)
        assert.equal(digest, theirs.get(t), `${file} against ${pages[0]}: run ${i}, step ${t}`);
    }
  }
});
