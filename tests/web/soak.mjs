// Soak test of the page in Chromium: seeded random input through the page's own events (clicks,
// pointer and touch presses, keys on the controls and the document, the menu, the presentation),
// in chunks. Throughout: no error, and a frame that the run loop drew by itself (no input handed
// to the form since the last frame) has the caption "Stop". After every chunk, once idle: the frame shown is
// the one wellen-frame draws for what the page says it was drawn from.
//   WELLEN_SOAK_SEED=<seed> WELLEN_SOAK_INPUTS=<n> node --test tests/web/soak.mjs
/* global program */
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { idle, launch, openPage, shownFrame, toolFrame } from './harness.mjs';

const seed = Number(process.env.WELLEN_SOAK_SEED ?? Math.floor(Math.random() * 2 ** 32)) >>> 0;
const inputs = Number(process.env.WELLEN_SOAK_INPUTS ?? 20000);
const chunk = 250;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Runs `count` inputs in the page from the generator's state; returns the new state and what
// went wrong. Everything here runs inside the page.
function runChunk([state, count]) {
  // mulberry32: small, seeded, the same in every engine.
  const random = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const pick = (n) => Math.floor(random() * n);
  const $ = (id) => document.getElementById(id);
  const problems = window.soakProblems;
  const key = (target, k, options = {}) =>
    target.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true, ...options }));
  const press = (x, pointerType) => {
    const r = $('PB1').getBoundingClientRect();
    $('PB1').dispatchEvent(new PointerEvent('pointerdown', {
      clientX: r.left + (x + 0.5) * r.width / 650, clientY: r.top + r.height / 2, bubbles: true,
      pointerId: 1, pointerType, button: 0, buttons: 1 }));
  };
  const actions = [
    () => $('b_lauf').click(),
    () => $('b_step').click(),
    () => $('b_reset').click(),
    () => document.querySelectorAll('#RG1 input')[pick(3)].click(),
    () => document.querySelectorAll('#RG2 input')[pick(2)].click(),
    () => press(pick(700) - 25, 'mouse'),
    () => press(pick(650), 'touch'),
    // f and c by their bars' keys; the playback stays at its fastest, so the soak keeps moving.
    () => key($(['SB_f', 'SB_c'][pick(2)]),
              ['ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home'][pick(5)]),
    () => key(document, ['ArrowLeft', 'ArrowUp', 'ArrowDown'][pick(3)], { ctrlKey: true }),
    () => key(document, 'w'),
    () => key(document, ['p', 'k', 'z'][pick(3)]),
    () => $('stehendeWelleBox').click(),
    () => { $('menubar').querySelectorAll('.menutitle')[1].click(); $('stehendeWelle').click(); },
    () => key(document, 'F5'),
    () => key(document, ['ArrowRight', 'PageUp', ' ', 'Home', 'f', 'c', 'Escape'][pick(7)],
              { shiftKey: pick(4) === 0 }),
  ];
  for (let i = 0; i < count; i++) {
    window.soakInputs = (window.soakInputs ?? 0) + 1;
    actions[pick(actions.length)]();
    const caption = $('b_lauf').textContent;
    if (caption !== 'Zeichne' && caption !== 'Stop') problems.push(`input ${window.soakInputs}: caption ${caption}`);
  }
  return state;
}

// Once the queued input is handled: leave the presentation, stop a run that goes on (input
// still queued may start one), until the program is idle.
async function settle(page) {
  for (let attempt = 0; attempt < 100; attempt++) {
    await page.evaluate(() => {
      if (document.body.classList.contains('presenting')) {
        document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
      }
      if (document.getElementById('b_lauf').textContent === 'Stop') document.getElementById('b_lauf').click();
    });
    try {
      await page.waitForFunction(() => !window.wellen.busy, null, { timeout: 1000 });
      return;
    } catch {
      // A run went on: stop it again.
    }
  }
  await idle(page);
}

test('random input through the page\'s events keeps it consistent', async () => {
  console.log(`page soak seed ${seed} (rerun with WELLEN_SOAK_SEED=${seed}), ${inputs} inputs`);
  const { page, context, problems } = await openPage(browser);
  try {
    await page.evaluate(() => {
      window.soakProblems = [];
      window.soakInputs = 0;
      // A frame drawn with no input handed to the form since the last is the run loop's: the
      // caption says "Stop".
      let delivered = -1;
      document.addEventListener('wellen-frame', () => {
        const caption = document.getElementById('b_lauf').textContent;
        // The same frame shown again for a new size is no step of the run.
        if (window.wellen.redrawing) return;
        if (window.wellen.delivered === delivered && caption !== 'Stop') {
          window.soakProblems.push(`input ${window.soakInputs}: the run drew a frame under "${caption}"`);
        }
        delivered = window.wellen.delivered;
      });
    });
    // The fastest playback, so that runs go on while input keeps coming.
    await page.locator('#SB_speed').focus();
    await page.keyboard.press('Home');
    let state = seed;
    let compared = 0;
    for (let done = 0; done < inputs; done += chunk) {
      state = await page.evaluate(runChunk, [state, Math.min(chunk, inputs - done)]);
      await settle(page);
      // Out of the browser's full screen again, the frame as pixels for the window's size.
      await page.evaluate(async () => {
        if (document.fullscreenElement) await document.exitFullscreen().catch(() => {});
        for (let i = 0; i < 3; i++) await new Promise((resolve) => requestAnimationFrame(resolve));
        program.showFrame();
      });
      const exact = await page.evaluate(() => document.getElementById('PB1').width === 650);
      const drawn = await page.evaluate(() => window.wellen.drawn);
      // A boundary (end 3) is named by its flag, --c2, in place of --end.
      const args = ['--f', drawn.f, '--c', drawn.c, '--t', drawn.t, '--length', drawn.laenge,
                    ...(drawn.end === 3 ? [] : ['--end', ['infinite', 'fixed', 'free'][drawn.end]]),
                    '--direction', ['up', 'down'][drawn.direction],
                    ...drawn.flags].map(String);
      if (exact && drawn.t <= 100000) {
        assert.equal(await shownFrame(page), toolFrame(args),
                     `seed ${seed}, after ${done + chunk} inputs: ${args.join(' ')}`);
        compared++;
      }
      const found = await page.evaluate(() => window.soakProblems.splice(0));
      assert.deepEqual(found, [], `seed ${seed}`);
      assert.deepEqual(problems, [], `seed ${seed}`);
    }
    const frames = await page.evaluate(() => window.wellen.frames);
    console.log(`${inputs} inputs, ${frames} frames, ${compared} compared with wellen-frame`);
  } finally {
    await context.close();
  }
});
