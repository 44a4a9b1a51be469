// The page in one engine (WELLEN_ENGINE: chromium, firefox or webkit), opened from its file and
// over http from 127.0.0.1: the same checks in every engine, through the real input of each.
// After each, the page must have met no error, console error, blocked resource or request.
// WELLEN_SHOTS=DIR keeps screenshots of the form at 1920 x 1080 and of a tablet at density 2, and
// of the presentation on a tablet with its controls and a sequence's title.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { servePage, startEngine, until } from './engines.mjs';
import { layoutFaults, pictureTexts, textSpacing, textsMeeting } from './spacing.mjs';
import { toolRgba } from './tool.mjs';

const engineName = process.env.WELLEN_ENGINE ?? 'chromium';
const pageFile = process.env.WELLEN_PAGE ?? 'build-web/wellen.html';
const shots = process.env.WELLEN_SHOTS;

// FNV-1a over bytes: the same function in the page and here, to compare frames without
// carrying 676 KB per frame out of the browser.
function fnv(bytes) {
  let h = 0x811c9dc5;
  for (let i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 0x01000193) >>> 0;
  return h;
}

const toolFrame = (args) => fnv(toolRgba(args));

// In the page: the digest of the frame on the canvas (its device pixels where it is drawn as
// vectors).
const digestInPage = (tab) => tab.evaluate(() => {
  window.testFnv = () => {
    const canvas = document.getElementById('PB1');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let h = 0x811c9dc5;
    for (let i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 0x01000193) >>> 0;
    return h;
  };
});
// ... and of every frame from now on, taken as it is put on the canvas, with its step.
const recordFrames = async (tab) => {
  await digestInPage(tab);
  await tab.evaluate(() => {
    window.testRecorded = [];
    if (window.testRecording) return;
    window.testRecording = true;
    document.addEventListener('wellen-frame', () => window.testRecorded.push([window.wellen.drawn.t, window.testFnv()]));
  });
};
const shownFrame = (tab) => tab.evaluate(() => window.testFnv());
const idle = (tab) => until(tab, () => window.wellen.frames >= 1 && !window.wellen.busy, null, 'an idle form');
const textOf = (tab, selector) => tab.evaluate((s) => document.querySelector(s).textContent, selector);
const presenting = (tab) => tab.evaluate(() => document.body.classList.contains('presenting'));

let server;
before(async () => { server = await servePage(pageFile); });
after(async () => { await server?.close(); });

describe('the page in ' + engineName, () => {
  let engine;
  before(async () => { engine = await startEngine(engineName); });
  after(async () => { await engine?.close(); });

  for (const origin of ['file', 'http']) {
    // A tab at the form's size (one device pixel per frame pixel), checked for problems after.
    const withTab = async (body) => {
      const url = origin === 'file' ? pathToFileURL(pageFile).href : server.url;
      const tab = await engine.open(url, { width: 774, height: 566 });
      try {
        await idle(tab);
        await recordFrames(tab);
        await body(tab);
        assert.deepEqual([...await tab.problems(), ...server.problems], []);
      } finally {
        await tab.close();
      }
    };

    // The page in English from a link: its lang, its texts and the program's picture words.
    if (origin === 'http') {
      test(origin + ': in English by a link (sprache=en), the tool\'s English frame', async () => {
        const tab = await engine.open(server.url + '#sprache=en&ende=fest&t=20', { width: 774, height: 566 });
        try {
          await idle(tab);
          await recordFrames(tab);
          assert.deepEqual(await tab.evaluate(() => [document.documentElement.lang, document.title]),
                           ['en', 'Propagation and Reflection of Waves']);
          assert.equal(await textOf(tab, '#b_lauf'), 'Draw');
          assert.equal(await shownFrame(tab), toolFrame(['--lang', 'en', '--end', 'fixed', '--t', '20']));
          assert.deepEqual([...await tab.problems(), ...server.problems], []);
        } finally {
          // The link's language is kept as the page's choice: the next tabs of this browser are
          // German again.
          await tab.evaluate(() => localStorage.removeItem('wellen-sprache'));
          await tab.close();
        }
      });
    }

    test(origin + ': the form, its start frame, a step and a run to its end', () => withTab(async (tab) => {
      assert.equal(await tab.evaluate(() => document.title), 'Ausbreitung und Reflexion von Wellen');
      assert.equal(await textOf(tab, '#L_c'), 'Ausbreitungsgeschwindigkeit : 20 px/klick');
      assert.equal(await textOf(tab, '#b_lauf'), 'Zeichne');
      // The warm-up after the start works on copies: nothing shown, the start frame unchanged.
      await until(tab, () => !window.wellen.warmingUp, null, 'the warm-up');
      assert.ok(await tab.evaluate(() => window.wellen.warmedUp) > 0);
      assert.deepEqual(await tab.evaluate(() => [window.wellen.frames, window.testRecorded.length]), [1, 0]);
      assert.equal(await shownFrame(tab), toolFrame([]));
      await tab.click('#b_step');
      await idle(tab);
      assert.equal(await shownFrame(tab), toolFrame(['--t', '1']));

      // The fastest playback, the fixed end, and a run: "Stop" from its start (and, as in the
      // window, still after its last step). The program makes every step's frame; the screen
      // shows those it can, each the tool's, in order, the last one last.
      await tab.click('#SB_speed');
      await tab.press('Home');
      await tab.click('#RG1 input[value="1"]');
      await idle(tab);
      const madeBefore = await tab.evaluate(() => { window.testRecorded = []; return window.wellen.made; });
      await tab.click('#b_lauf');
      assert.equal(await textOf(tab, '#b_lauf'), 'Stop');
      await until(tab, () => !window.wellen.busy && window.testRecorded.at(-1)?.[0] === 40, null, 'the run');
      const shown = await tab.evaluate(() => window.testRecorded);
      assert.equal(await tab.evaluate(() => window.wellen.made), madeBefore + 40);
      assert.ok(shown.length >= 1 && shown.length <= 40, String(shown.length));
      shown.forEach(([t], i) => assert.ok(i === 0 ? t >= 1 : t > shown[i - 1][0], 'in order: ' + shown.map(([s]) => s)));
      for (const [t, frame] of shown) assert.equal(frame, toolFrame(['--end', 'fixed', '--t', String(t)]), 't ' + t);
      assert.equal(await textOf(tab, '#b_lauf'), 'Stop');
    }));

    test(origin + ': keys, menu, help, presentation; labels are no text to select', () => withTab(async (tab) => {
      await tab.doubleClick('#L_f');
      assert.equal(await tab.evaluate(() => String(getSelection())), '');

      await tab.press('F1');
      await until(tab, () => document.getElementById('helpDialog').open, null, 'the help');
      await tab.press('Escape');
      await until(tab, () => !document.getElementById('helpDialog').open, null, 'the help to close');

      // F10 opens Datei; the arrows walk it and Esc closes it.
      await tab.press('F10');
      assert.equal(await tab.evaluate(() => document.querySelector('#menubar .menutitle').getAttribute('aria-expanded')), 'true');
      for (let i = 0; i < 4; i++) await tab.press('ArrowDown');
      assert.equal(await tab.evaluate(() => document.activeElement.id), 'werteSpeichern');
      await tab.press('End');
      assert.equal(await tab.evaluate(() => document.activeElement.id), 'beenden');
      await tab.press('Home');
      assert.equal(await tab.evaluate(() => document.activeElement.id), 'bildSpeichern');
      await tab.press('Escape');
      assert.equal(await tab.evaluate(() => document.querySelectorAll('#menubar .items:not([hidden])').length), 0);

      // The presentation: the drawing area alone, drawn as vectors at the device's resolution;
      // F raises f without leaving it; Esc leaves it.
      // Where the driver would end the full screen with the next key, the presentation fills the
      // window instead, as it does where a browser has no full screen.
      if (engine.leavesFullScreenOnInput) await tab.evaluate(() => { Element.prototype.requestFullscreen = undefined; });
      await tab.press('F5');
      await until(tab, () => document.body.classList.contains('presenting'), null, 'the presentation');
      await tab.press('ArrowRight');
      await tab.press('f');
      // Some drivers return before the page has the key: wait for what it shows.
      await until(tab, () => document.getElementById('presentationInfo').textContent.startsWith('f = 11 Hz'),
                  null, 'f raised in the presentation');
      await idle(tab);
      assert.equal(await textOf(tab, '#presentationInfo'), 'f = 11 Hz · c = 20 px/klick');
      const size = await tab.evaluate(() => [innerWidth, document.getElementById('PB1').width]);
      assert.equal(size[1], size[0], 'the canvas as wide as the screen');
      await tab.press('Escape');
      await until(tab, () => !document.body.classList.contains('presenting') && !document.fullscreenElement,
                  null, 'the end of the presentation');
      assert.equal(await presenting(tab), false);
      assert.equal(await textOf(tab, '#L_f'), 'Frequenz : 11 Hz');

      // WCAG 1.4.12's text spacing, forced: no text of the form is clipped, leaves its frame or
      // runs into another, in this engine's own text layout.
      assert.deepEqual(await tab.evaluate(layoutFaults), []);
      await tab.evaluate((css) => {
        const style = document.createElement('style');
        style.textContent = css;
        document.head.append(style);
        return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      }, textSpacing);
      assert.deepEqual(await tab.evaluate(layoutFaults), []);
    }));
  }

  // The presentation on a tablet, by finger and pointer: its controls show on entering, each a
  // finger's size, above the line of f and c, which nothing covers; they step and step back; a
  // swipe to the left steps, to the right steps back, and a touch while the controls show sets
  // the end. WebKitGTK's driver has no touch screen (it sends a finger as a mouse): there the
  // finger's pointer events are given to the page as a touch screen's are. Opened by a lesson's
  // sequence as one link, its buttons go on to the next situation, whose title shows at the top.
  test('the presentation by finger and pointer', async () => {
    const sequence = '#abfolge=ende%3Dfest%20Eins%0Aende%3Dlose%26t%3D20%20Zwei%0A&nr=1';
    const tab = await engine.open(server.url + sequence, { width: 1180, height: 820 });
    try {
      await idle(tab);
      // In the window as it is (a headless full screen has a size of its own), where the
      // fingers' places are known.
      await tab.evaluate(() => { Element.prototype.requestFullscreen = undefined; });
      await tab.press('F5');
      await until(tab, () => document.body.classList.contains('presenting') && !window.wellen.busy, null, 'the presentation');
      const look = await tab.evaluate(() => {
        const controls = document.getElementById('presentationControls');
        const info = document.getElementById('presentationInfo').getBoundingClientRect();
        const under = document.elementFromPoint(info.left + info.width / 2, info.top + info.height / 2);
        return { shown: !controls.classList.contains('hiddenControls'), role: controls.getAttribute('role'),
                 infoOnTop: under && under.id === 'presentationInfo',
                 small: [...controls.querySelectorAll('button:not([hidden])')].map((b) => b.getBoundingClientRect())
                   .filter((r) => r.width < 44 || r.height < 44).length };
      });
      assert.deepEqual(look, { shown: true, role: 'toolbar', infoOnTop: true, small: 0 });
      for (const input of ['Step', 'Step', 'StepBack']) {
        await tab.click(`#presentationControls [data-input="${input}"]`);
        await idle(tab);
      }
      await until(tab, () => window.wellen.drawn.t === 1 && !window.wellen.busy, null, 'two steps and one back');
      const finger = async (points) => {
        if (engine.name !== 'webkit') return tab.touch(points);
        await tab.evaluate((path) => {
          const canvas = document.getElementById('PB1');
          const at = (type, [x, y]) => canvas.dispatchEvent(new PointerEvent(type, {
            pointerType: 'touch', pointerId: 2, isPrimary: true, bubbles: true, cancelable: true,
            clientX: x, clientY: y, button: type === 'pointermove' ? -1 : 0, buttons: type === 'pointerup' ? 0 : 1 }));
          at('pointerdown', path[0]);
          for (const point of path.slice(1)) at('pointermove', point);
          at('pointerup', path[path.length - 1]);
        }, points);
      };
      await finger([[800, 300], [600, 300], [400, 300]]);
      await until(tab, () => window.wellen.drawn.t === 2 && !window.wellen.busy, null, 'a swipe to the left');
      await finger([[400, 300], [600, 300], [800, 300]]);
      await until(tab, () => window.wellen.drawn.t === 1 && !window.wellen.busy, null, 'a swipe to the right');
      // The picture fills the width: column 300 lies at 300 / 650 of it. The first touch shows
      // the controls where they have hidden meanwhile, the second sets the end.
      await finger([[1180 * 300.5 / 650, 300]]);
      await idle(tab);
      await finger([[1180 * 300.5 / 650, 300]]);
      await until(tab, () => window.wellen.drawn.laenge === 300 && !window.wellen.busy, null, 'the end set by a touch');
      await tab.click('#presentationControls [data-input="NextSituation"]');
      await until(tab, () => window.wellen.drawn.end === 2 && !window.wellen.busy, null, 'the next situation');
      if (shots) writeFileSync(join(shots, `${engineName}-presentation-1180x820.png`), await tab.screenshot());
      assert.deepEqual(await tab.evaluate(() => {
        const note = document.getElementById('linkNote');
        return [note.textContent, getComputedStyle(note).position, window.wellen.drawn.t];
      }), ['Situation 2 von 2: Zwei', 'fixed', 20]);
      await tab.click('#presentationControls [data-input="LeavePresentation"]');
      await until(tab, () => !document.body.classList.contains('presenting'), null, 'the end of the presentation');
      assert.deepEqual([...await tab.problems(), ...server.problems], []);
    } finally {
      await tab.close();
    }
  });

  // A phone's column: the picture narrower than its 650 px, its texts drawn as large as the
  // page's (as laid out by this engine's text measures) and none running into another; the
  // probes' chart too.
  test('a phone: the picture\'s texts large and apart', async () => {
    const tab = await engine.open(server.url, { width: 390, height: 844 });
    try {
      await idle(tab);
      // The link given again until it is taken: the page writes its own situation into the
      // address 0.4 s after a change, over a link given meanwhile.
      await until(tab, (link) => {
        if (window.wellen.drawn.t === 35 && !window.wellen.busy) return true;
        if (location.hash.slice(1) !== link) location.hash = link;
        return false;
      }, 'ende=fest&t=35&knoten=1&sekunden=1&linien=1&sonde1=300&sonde2=350', 'the link\'s frame');
      const drawn = await tab.evaluate(pictureTexts);
      const shown = drawn.shown;
      assert.ok(shown < 650 && drawn.texts.length > 5, JSON.stringify([shown, drawn.texts.length]));
      const large = Math.min(11, 22 * shown / 650);
      for (const t of drawn.texts) assert.ok(t.size * shown / 650 >= large - 0.5, `"${t.text}" ${t.size}`);
      assert.deepEqual(textsMeeting(drawn.texts), []);
      // The probes' chart below it likewise, its axes' numbers a little smaller.
      const chart = await tab.evaluate(pictureTexts, 'chart');
      assert.ok(Math.abs(chart.shown - shown) < 1 && chart.texts.length > 20, JSON.stringify([chart.shown, chart.texts.length]));
      for (const t of chart.texts) assert.ok(t.size * shown / 650 >= large * 9 / 11 - 0.5, `chart "${t.text}" ${t.size}`);
      assert.deepEqual(textsMeeting(chart.texts), []);
      assert.deepEqual([...await tab.problems(), ...server.problems], []);
    } finally {
      await tab.close();
    }
  });
});

// A tablet at density 2 and a projector's full HD: larger than the frame, so drawn as vectors at
// the device's resolution; the controls' text is not scaled as a picture.
describe('the page in ' + engineName + ' on other screens', () => {
  for (const [name, width, height, scale] of [['1920 x 1080', 1920, 1080, 1], ['tablet 1180 x 820 at density 2', 1180, 820, 2]]) {
    test(name, async () => {
      const engine = await startEngine(engineName, { scale });
      try {
        const tab = await engine.open(server.url, { width, height });
        await idle(tab);
        // The warm-up draws its vectors elsewhere: the area is what a fresh drawing gives.
        await until(tab, () => !window.wellen.warmingUp, null, 'the warm-up');
        // Only the frames asked for are digested: a frame of this size takes Firefox a third
        // of a second.
        await digestInPage(tab);
        const shownAfterWarmUp = await shownFrame(tab);
        await tab.evaluate(() => dispatchEvent(new Event('resize')));
        assert.equal(await shownFrame(tab), shownAfterWarmUp);
        // Clicks land where the zoomed controls are: the fastest playback (a step waits its
        // pause), the fixed end and twelve steps.
        await tab.click('#SB_speed');
        await tab.press('Home');
        await until(tab, () => document.getElementById('SB_speed').getAttribute('aria-valuenow') === '1', null, 'the fastest playback');
        await tab.click('#RG1 input[value="1"]');
        // Schritt by its button up to step `last`, each frame waited for.
        const stepTo = async (from, last) => {
          for (let t = from + 1; t <= last; t++) {
            await tab.click('#b_step');
            await until(tab, (n) => window.wellen.drawn.t === n && !window.wellen.busy, t, 'step ' + t);
          }
        };
        await stepTo(0, 12);
        assert.equal(await tab.evaluate(() => window.wellen.drawn.end), 1);
        // The source reflecting too (R with the drawing area focused), run on past the single
        // reflection: drawn as vectors at this size as a fresh drawing draws it.
        await tab.evaluate(() => document.getElementById('PB1').focus());
        await tab.press('r');
        await until(tab, () => window.wellen.drawn.flags.includes('--source-reflects') && !window.wellen.busy, null, 'the source reflecting');
        assert.deepEqual(await tab.evaluate(() => window.wellen.drawn.flags), ['--source-reflects', '--damping', '5']);
        await stepTo(12, 60);
        const bouncing = await shownFrame(tab);
        await tab.evaluate(() => dispatchEvent(new Event('resize')));
        await idle(tab);
        assert.equal(await shownFrame(tab), bouncing);
        // The boundary to a second medium (U, its dialog's offer taken by Enter) in place of the
        // end and of the reflecting source, stepped on: the same at this size.
        await tab.evaluate(() => document.getElementById('PB1').focus());
        await tab.press('u');
        await until(tab, () => document.getElementById('numberDialog').open, null, 'the dialog for c2');
        await tab.press('Enter');
        await until(tab, () => window.wellen.drawn.end === 3 && !window.wellen.busy, null, 'the boundary');
        assert.deepEqual(await tab.evaluate(() => window.wellen.drawn.flags), ['--c2', '10']);
        assert.equal(await tab.evaluate(() => document.querySelector('#RG1 input').disabled), true);
        await stepTo(0, 30);
        const boundary = await shownFrame(tab);
        await tab.evaluate(() => dispatchEvent(new Event('resize')));
        await idle(tab);
        assert.equal(await shownFrame(tab), boundary);
        const look = await tab.evaluate(() => {
          const canvas = document.getElementById('PB1');
          return { canvas: [canvas.width, canvas.height], ratio: devicePixelRatio,
                   transform: getComputedStyle(document.getElementById('scaler')).transform };
        });
        assert.equal(look.ratio, scale, JSON.stringify(look));
        // The form as large as the window allows; the area's 650 x 260 at that size in device pixels.
        const zoom = Math.min(width / 774, height / 566);
        assert.deepEqual(look.canvas, [Math.round(650 * zoom * scale), Math.round(260 * zoom * scale)]);
        // Scaled by zoom, which lays text out again at its size, never as a transformed picture.
        assert.equal(look.transform, 'none');
        if (shots) writeFileSync(join(shots, `${engineName}-${width}x${height}@${scale}.png`), await tab.screenshot());
        assert.deepEqual([...await tab.problems(), ...server.problems], []);
        await tab.close();
      } finally {
        await engine.close();
      }
    });
  }
});
