// The web page in headless Chromium: the same program as the desktop window.
/* global program */
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { accessibilityViolations, idle, launch, openPage, pageUrl, recordFrames, scratchFile, shownFrame, text, toolFile,
         toolFrame, toolOutput, toolRgba } from './harness.mjs';
import { layoutFaults, pictureTexts, textSpacing, textsMeeting } from './spacing.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Opens the page for one test and checks afterwards that it raised no error and asked the
// network for nothing.
async function withPage(body, contextOptions) {
  const { page, context, problems } = await openPage(browser, contextOptions);
  try {
    await body(page);
  } finally {
    await context.close();
  }
  assert.deepEqual(problems, []);
}

// Where a label lies on a control, or a slider leaves its group's frame (run in the page).
// Touching is not enough: 2 of the form's pixels between them, as large as it is shown.
function touchLayoutFaults() {
  const gap = 2 * document.getElementById('Form1').getBoundingClientRect().width / 774;
  const box = (e) => e.getBoundingClientRect();
  const meet = (a, b) => a.left < b.right + gap && b.left < a.right + gap
    && a.top < b.bottom + gap && b.top < a.bottom + gap;
  const texts = [...document.querySelectorAll('#client .label, #client .group > .title, #client .item, #option')];
  const controls = [...document.querySelectorAll('#client .scrollbar, #client button, #client input')];
  const faults = [];
  for (const t of texts) {
    for (const c of controls) {
      if (!t.contains(c) && meet(box(t), box(c))) faults.push(`${t.textContent} on ${c.id || c.name}`);
    }
  }
  for (const bar of document.querySelectorAll('#client .scrollbar')) {
    const frame = box(bar.closest('.group').querySelector('.frame'));
    const b = box(bar);
    if (b.top < frame.top + gap || b.bottom > frame.bottom - gap || b.left < frame.left + gap
        || b.right > frame.right - gap) {
      faults.push(`${bar.id} outside its group`);
    }
  }
  return faults;
}

describe('the page', () => {
  test('shows the window with its texts and the start frame', () => withPage(async (page) => {
    assert.equal(await page.title(), 'Ausbreitung und Reflexion von Wellen');
    for (const [selector, caption] of [
      ['#GB1 > .title', 'Wellenparmeter'], ['#L_f', 'Frequenz : 10 Hz'],
      ['#L_c', 'Ausbreitungsgeschwindigkeit : 20 px/klick'], ['#Label1', 'Wiedergabegeschw.'],
      ['#b_ende', 'Ende'], ['#b_lauf', 'Zeichne'], ['#b_step', 'Schritt'], ['#b_reset', 'Reset'],
      ['#RG1 > .title', 'Ende'], ['#RG2 > .title', 'Auslenkung']]) {
      assert.equal(await page.locator(selector).textContent(), caption, selector);
    }
    assert.deepEqual(await page.locator('#RG1 label').allTextContents(),
                     ['unendlich lang', 'festes Ende', 'loses Ende']);
    assert.deepEqual(await page.locator('#RG2 label').allTextContents(), ['nach oben', 'nach unten']);
    assert.deepEqual(await page.locator('#RG1 input, #RG2 input').evaluateAll((inputs) =>
      inputs.map((i) => i.name + ':' + i.value + (i.checked ? '*' : ''))),
                     ['RG1:0*', 'RG1:1', 'RG1:2', 'RG2:0*', 'RG2:1']);
    const boxes = await page.evaluate(() => {
      const form = document.getElementById('client').getBoundingClientRect();
      const scale = form.width / 774;
      const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left - form.left, r.top - form.top, r.width, r.height].map((v) => Math.round(v / scale));
      };
      return Object.fromEntries(['PB1', 'GB1', 'b_ende', 'b_lauf', 'b_step', 'b_reset', 'RG1', 'RG2']
        .map((id) => [id, box(id)]));
    });
    assert.deepEqual(boxes, {
      PB1: [108, 250, 650, 260], GB1: [16, 24, 273, 153], b_ende: [640, 160, 75, 25],
      b_lauf: [640, 48, 75, 25], b_step: [640, 80, 75, 25], b_reset: [640, 16, 75, 25],
      RG1: [432, 32, 113, 105], RG2: [308, 32, 105, 81],
    });
    assert.deepEqual(await page.evaluate(() => ['SB_f', 'SB_c', 'SB_speed'].map((id) =>
      document.getElementById(id).getAttribute('aria-valuenow'))), ['10', '20', '150']);
    assert.equal(await shownFrame(page), toolFrame([]));
  }));

  test('shows the frame of a step during its wait', () => withPage(async (page) => {
    // Read back as soon as the browser runs again after the frame, inside the 150 ms wait.
    const during = await page.evaluate(() => new Promise((resolve) => {
      document.addEventListener('wellen-frame', () => setTimeout(async () => {
        const busy = window.wellen.busy;
        resolve({ busy, digest: await window.testDigest(window.testPixels()) });
      }, 0), { once: true });
      document.getElementById('b_step').click();
    }));
    assert.equal(during.busy, true, 'in the wait after the frame');
    assert.equal(during.digest, toolFrame(['--t', '1']));
    await idle(page);
  }));

  // At the fastest playback the program makes a frame each millisecond and the screen shows one
  // each refresh: every step is made, the newest at each refresh is put, the last one last.
  test('runs a fixed end to its course, every frame shown as the tool draws it', () => withPage(async (page) => {
    await page.locator('#SB_speed').focus();
    await page.keyboard.press('Home');
    await page.locator('#RG1 input').nth(1).check();
    await idle(page);
    const madeBefore = await page.evaluate(() => window.wellen.made);
    await page.evaluate(() => {
      window.shownSteps = [];
      document.addEventListener('wellen-frame', () => window.shownSteps.push(window.wellen.drawn.t));
    });
    const frames = await recordFrames(page);
    await page.locator('#b_lauf').click();
    await idle(page);
    const shown = await frames();
    const steps = await page.evaluate(() => window.shownSteps);
    assert.equal(await page.evaluate(() => window.wellen.made), madeBefore + 40);
    assert.equal(shown.length, steps.length);
    assert.ok(shown.length >= 1 && steps.at(-1) === 40, String(steps));
    steps.forEach((t, i) => assert.ok(t >= 1 && (i === 0 || t > steps[i - 1]), 'in order: ' + steps));
    for (const [i, t] of steps.entries())
      assert.equal(shown[i], toolFrame(['--end', 'fixed', '--t', String(t)]), 't ' + t);
    assert.equal(await text(page, 'b_lauf'), 'Stop');
  }));

  for (const [name, scale] of [['zoom 1', 1], ['zoom 2', 2]]) {
    test('a click sets the length at ' + name, () => withPage(async (page) => {
      await page.locator('#RG1 input').nth(2).check();
      await idle(page);
      await page.locator('#PB1').scrollIntoViewIfNeeded();
      const box = await page.locator('#PB1').boundingBox();
      const pixel = box.width / 650;
      // The middle of canvas column 300, then a right click at column 123.
      // (At zoom 2 the window is too small for the form: the column shows the area as wide as
      // the window, drawn as vectors, and the frame drawn tells the length.)
      const shows = async (length) => (scale === 1
        ? assert.equal(await shownFrame(page), toolFrame(['--end', 'free', '--length', String(length)]))
        : assert.equal(await page.evaluate(() => window.wellen.drawn.laenge), length));
      await page.mouse.click(box.x + 300.5 * pixel, box.y + 100 * pixel);
      await idle(page);
      await shows(300);
      await page.mouse.click(box.x + 123.5 * pixel, box.y + 10 * pixel, { button: 'right' });
      await idle(page);
      await shows(123);
    }, { viewport: { width: 774 / scale, height: 566 / scale }, deviceScaleFactor: scale }));
  }

  test('goes through the controls in the layout\'s tab order; scroll bars take keys', () => withPage(async (page) => {
    const order = [];
    for (let i = 0; i < 9; i += 1) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => {
        const e = document.activeElement;
        return e.name ? e.name + ':' + e.value : e.id;
      }));
    }
    assert.deepEqual(order, ['SB_f', 'SB_c', 'SB_speed', 'b_ende', 'b_lauf', 'RG1:0', 'b_step',
                             'b_reset', 'RG2:0']);
    await page.locator('#SB_f').focus();
    const values = [];
    for (const key of ['End', 'ArrowLeft', 'PageUp', 'ArrowUp', 'ArrowRight', 'Home', 'ArrowLeft',
                       'ArrowDown', 'PageDown']) {
      await page.keyboard.press(key);
      await idle(page);
      values.push(await text(page, 'L_f'));
    }
    assert.deepEqual(values.map((v) => Number(v.match(/\d+/)[0])), [20, 19, 18, 17, 18, 5, 5, 6, 7]);
  }));

  test('the standing wave goes on past the stop step, by its box and by W', () => withPage(async (page) => {
    await page.locator('#SB_speed').focus();
    await page.keyboard.press('Home');
    assert.equal(await page.locator('#SB_speed').getAttribute('title'),
                 'Wiedergabegeschw.: 1 ms Pause je Bild');
    assert.equal(await page.locator('#SB_f').getAttribute('title'), 'Frequenz: 10 Hz');
    await page.locator('#RG1 input').nth(1).check();
    await page.locator('#stehendeWelleBox').check();
    await idle(page);
    await page.locator('#b_lauf').click();
    await page.waitForFunction(() => window.wellen.frames > 70);
    await page.locator('#b_lauf').click();
    await idle(page);
    const step = async () => Number((await page.locator('#PB1').getAttribute('aria-label'))
      .match(/Schritt (\d+)/)[1]);
    const t = await step();
    assert.ok(t > 60, 't ' + t);
    assert.equal(await shownFrame(page), toolFrame(['--end', 'fixed', '--t', String(t)]));
    // W switches it off wherever the focus is (here on a button), but not once the letters are
    // turned off, when the menu no longer shows them: "Schritt" stops at the stop test again.
    await page.locator('#menubar .menutitle').nth(1).click();
    await page.locator('#buchstabentastenAus').click();
    assert.equal(await page.locator('#stehendeWelle kbd').isVisible(), false);
    await page.locator('#b_step').focus();
    await page.keyboard.press('w');
    await idle(page);
    assert.equal(await page.locator('#stehendeWelleBox').isChecked(), true);
    await page.locator('#menubar .menutitle').nth(1).click();
    await page.locator('#buchstabentastenAus').click();
    await page.locator('#b_step').focus();
    await page.keyboard.press('w');
    assert.equal(await page.locator('#stehendeWelleBox').isChecked(), false);
    await page.locator('#b_step').click();
    await idle(page);
    assert.equal(await step(), t);
    await page.locator('#PB1').focus();
    await page.keyboard.press('w');
    await page.locator('#b_step').click();
    await idle(page);
    assert.equal(await step(), t + 1);
  }));

  test('the window\'s keys and both radio groups, as the form binds them', () => withPage(async (page) => {
    await page.locator('#RG1 input').nth(1).check();
    await page.locator('#RG2 input').nth(1).check();
    await idle(page);
    const tool = (more) => toolFrame(['--end', 'fixed', '--direction', 'down', ...more]);
    assert.equal(await shownFrame(page), await tool([]));
    await page.keyboard.press('Control+ArrowUp');
    await idle(page);
    assert.equal(await shownFrame(page), await tool(['--length', '410']));
    for (let i = 0; i < 3; i++) await page.locator('#b_step').click();
    await idle(page);
    await page.keyboard.press('Control+ArrowLeft');
    await page.keyboard.press('Control+ArrowDown');
    await page.keyboard.press('Control+ArrowDown');
    await idle(page);
    assert.equal(await shownFrame(page), await tool(['--length', '390', '--t', '2']));

    const saved = async (keys) => {
      const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press(keys)]);
      return { name: download.suggestedFilename(), path: await download.path() };
    };
    const png = await saved('Control+s');
    assert.equal(png.name, 'welle-festes-ende-t2.png');
    assert.deepEqual([...readFileSync(png.path).subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
    const svg = await saved('Control+Shift+S');
    assert.equal(svg.name, 'welle-festes-ende-t2.svg');
    assert.match(readFileSync(svg.path, 'utf8'), /^<\?xml[^]*<svg /);

    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.keyboard.press('Control+c');
    await page.waitForFunction(async () => {
      try {
        const items = await navigator.clipboard.read();
        return items.length === 1 && items[0].types.includes('image/png');
      } catch {
        return false;
      }
    });
  }));

  test('the menu as the window\'s: by keyboard and mouse, values, picture, help, about', () => withPage(async (page) => {
    for (const id of ['bildSpeichern', 'bildKopieren', 'werteSpeichern', 'beenden', 'praesentation',
                      'stehendeWelle', 'bedienung', 'ueber']) {
      assert.equal(await page.locator('#' + id).count(), 1, id);
    }
    await page.locator('#RG1 input').nth(1).check();
    for (let i = 0; i < 3; i++) await page.locator('#b_step').click();
    await idle(page);
    const download = async (act) => {
      const [d] = await Promise.all([page.waitForEvent('download'), act()]);
      return { name: d.suggestedFilename(), bytes: readFileSync(await d.path()) };
    };
    // F10, down to "Werte speichern …", Enter: wellen-frame's file for this state, byte for byte.
    const values = await download(async () => {
      await page.keyboard.press('F10');
      assert.equal(await page.locator('#menubar .menutitle').first().getAttribute('aria-expanded'), 'true');
      for (let i = 0; i < 4; i++) await page.keyboard.press('ArrowDown');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'werteSpeichern');
      await page.keyboard.press('Enter');
      // Comma-separated, offered first.
      await page.locator('#csvDialog').waitFor();
      await page.keyboard.press('Enter');
    });
    assert.equal(values.name, 'welle-festes-ende-t3.csv');
    assert.equal(values.bytes.toString(), toolOutput(['--end', 'fixed', '--t', '3', '--csv', '-']));
    assert.equal(await page.locator('#menubar .items:not([hidden])').count(), 0);

    // "Bild speichern …" asks for the format.
    await page.locator('#menubar .menutitle').first().click();
    await page.locator('#bildSpeichern').click();
    assert.equal(await page.locator('#pictureDialog').isVisible(), true);
    const svg = await download(() => page.locator('#saveSvg').click());
    assert.equal(svg.name, 'welle-festes-ende-t3.svg');
    assert.equal(await page.locator('#pictureDialog').isVisible(), false);

    // Ansicht: the standing wave's entry is checked with the box; Alt opens the menu too.
    await page.keyboard.press('Alt');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await idle(page);
    assert.equal(await page.locator('#stehendeWelle').getAttribute('aria-checked'), 'true');
    assert.equal(await page.locator('#stehendeWelleBox').isChecked(), true);
    // Its check mark, an escape in the style sheet of a page written in ASCII alone.
    assert.equal(await page.locator('#stehendeWelle').evaluate((e) => getComputedStyle(e, '::before').content), '"✓"');
    assert.ok(readFileSync(new URL(pageUrl)).every((byte) => byte < 0x80), 'the page is ASCII');

    // Hilfe: the window's operating notes; "Über wellen" names version and licence.
    await page.locator('#menubar .menutitle').nth(3).click();
    await page.locator('#bedienung').click();
    assert.equal(await page.locator('#helpDialog').isVisible(), true);
    assert.match(await page.locator('#helpText').textContent(), /Präsentation[^]*Pfeil rechts, Bild ab/);
    // It begins with the first lesson's steps, then the reference.
    assert.deepEqual(await page.locator('#helpText h3').evaluateAll((h) => h.slice(0, 2).map((e) => e.textContent)),
                     ['Erste Schritte', 'Im Einzelnen']);
    assert.match(await page.locator('#helpText ol').first().textContent(), /^Zeichne drücken[^]*c = λ · f nachrechnen/);
    // Its words keep clear of its edges, where the focus ring is drawn (Chromium draws it over
    // the last letters of a full line otherwise).
    const room = await page.locator('#helpText').evaluate((h) => {
      const box = h.getBoundingClientRect();
      const inner = { left: box.left + h.clientLeft, right: box.left + h.clientLeft + h.clientWidth };
      let left = Infinity, right = -Infinity;
      const words = document.createTreeWalker(h, NodeFilter.SHOW_TEXT);
      const range = document.createRange();
      while (words.nextNode()) {
        if (!words.currentNode.textContent.trim()) continue;
        range.selectNodeContents(words.currentNode);
        for (const r of range.getClientRects()) { left = Math.min(left, r.left); right = Math.max(right, r.right); }
      }
      return [left - inner.left, inner.right - right];
    });
    assert.ok(room[0] >= 4 && room[1] >= 4, `room beside the help's words: ${room}`);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#helpDialog').isVisible(), false);
    // From the first menu to the left: the last, "Sprache / Language", then Hilfe.
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    assert.match(await page.locator('#aboutDialog').textContent(), /wellen \d+\.\d+\.\d+[^]*GPL-3\.0-or-later/);
    await page.locator('#aboutDialog .close').click();
  }));

  // The saved and copied picture is the frame, wellen-frame's PNG byte for byte, however large
  // the page is shown: the form's own size, a laptop, a large screen, a tablet at density 2.
  test('Bild speichern and Bild kopieren give wellen-frame\'s PNG at every size', async () => {
    const png = toolFile(['--end', 'fixed', '--t', '3'], '--png');
    for (const size of [{ viewport: { width: 774, height: 566 } }, { viewport: { width: 1280, height: 800 } },
                        { viewport: { width: 1920, height: 1080 } },
                        { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, hasTouch: true }]) {
      const { page, context, problems } = await openPage(browser, size);
      try {
        await page.locator('#RG1 input').nth(1).check();
        for (let i = 0; i < 3; i++) await page.locator('#b_step').click();
        await idle(page);
        await page.locator('#menubar .menutitle').first().click();
        await page.locator('#bildSpeichern').click();
        const [d] = await Promise.all([page.waitForEvent('download'), page.locator('#savePng').click()]);
        assert.equal(d.suggestedFilename(), 'welle-festes-ende-t3.png');
        assert.deepEqual(readFileSync(await d.path()), png, JSON.stringify(size));
        // What goes to the clipboard, seen on its way there.
        await page.evaluate(() => {
          navigator.clipboard.write = async (items) => {
            window.copied = Array.from(new Uint8Array(await (await items[0].getType('image/png')).arrayBuffer()));
          };
        });
        await page.keyboard.press('Control+c');
        await page.waitForFunction(() => window.copied !== undefined);
        assert.deepEqual(Buffer.from(await page.evaluate(() => window.copied)), png, 'copied');
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, []);
    }
  });

  test('Werte über die Zeit speichern: the place first, then wellen-frame --at\'s file', () => withPage(async (page) => {
    await page.locator('#RG1 input').nth(1).check();
    for (let i = 0; i < 3; i++) await page.locator('#b_step').click();
    await idle(page);
    const choose = async () => {
      await page.locator('#menubar .menutitle').first().click();
      await page.locator('#werteUeberDieZeitSpeichern').click();
      await page.locator('#placeDialog').waitFor();
    };
    await choose();
    // The middle offered; a place beyond the end is refused by the field until it is put right.
    assert.equal(await page.locator('#placeInput').inputValue(), '200');
    await page.locator('#placeInput').fill('401');
    await page.locator('#placeOk').click();
    assert.equal(await page.locator('#placeDialog').isVisible(), true);
    await page.locator('#placeInput').fill('400');
    await page.locator('#placeOk').click();
    // Then the separator: for a German spreadsheet, semicolons and decimal commas.
    await page.locator('#csvDialog').waitFor();
    const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#csvGerman').click()]);
    assert.equal(download.suggestedFilename(), 'welle-festes-ende-t3-x400.csv');
    assert.equal(readFileSync(await download.path()).toString(),
                 toolOutput(['--end', 'fixed', '--t', '3', '--at', '400', '--csv-sep', ';', '--csv', '-']));
    await idle(page);

    // Cancelled at the place: nothing is saved, the page goes on.
    let downloads = 0;
    page.on('download', () => downloads++);
    await choose();
    await page.keyboard.press('Escape');
    await idle(page);
    assert.equal(downloads, 0);
    await page.locator('#b_step').click();
    await idle(page);
    assert.equal(await page.evaluate(() => window.wellen.drawn.t), 4);
  }));

  test('Druckbild and Arbeitsblatt: wellen-frame\'s SVG and PDF, the PNG at the width asked for', () => withPage(async (page) => {
    const menu = async (id) => {
      await page.locator('#menubar .menutitle').first().click();
      await page.locator('#' + id).click();
    };
    const tool = (args) => {
      const file = scratchFile('print');
      toolOutput([...args, file]);
      return readFileSync(file);
    };
    const saved = async (click) => {
      const [download] = await Promise.all([page.waitForEvent('download'), click()]);
      return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
    };

    // The infinite medium reflects nothing: a message, no file.
    let downloads = 0;
    page.on('download', () => downloads++);
    await menu('arbeitsblatt');
    await page.locator('#messageDialog').waitFor();
    assert.match(await page.locator('#messageText').textContent(), /festes Ende/);
    await page.locator('#messageDialog .close').click();
    await idle(page);
    await menu('arbeitsblattEinstieg');
    await page.locator('#messageDialog').waitFor();
    assert.match(await page.locator('#messageText').textContent(), /„loses Ende“/);
    await page.locator('#messageDialog .close').click();
    await idle(page);
    assert.equal(downloads, 0);

    await page.locator('#RG1 input').nth(1).check();
    for (let i = 0; i < 3; i++) await page.locator('#b_step').click();
    await idle(page);
    const state = ['--end', 'fixed', '--t', '3'];
    // The beginners' worksheet, made from the frame alone: wellen-frame's PDF.
    const intro = await saved(() => menu('arbeitsblattEinstieg'));
    assert.equal(intro.name, 'welle-festes-ende-t3-arbeitsblatt-einstieg.pdf');
    assert.ok(intro.bytes.equals(tool([...state, '--intro-worksheet'])), 'the page\'s beginners\' worksheet is wellen-frame\'s');

    await menu('druckbildSpeichern');
    assert.equal(await page.locator('#printWidth').inputValue(), '2600');
    const svg = await saved(() => page.locator('#printSvg').click());
    assert.equal(svg.name, 'welle-festes-ende-t3-druck.svg');
    assert.ok(svg.bytes.equals(tool([...state, '--print-svg'])), 'the page\'s SVG is wellen-frame\'s');

    // Black and white: the entry shows it, the picture has its line styles.
    await menu('schwarzweissdruck');
    assert.equal(await page.locator('#schwarzweissdruck').getAttribute('aria-checked'), 'true');
    await menu('druckbildSpeichern');
    const grey = await saved(() => page.locator('#printSvg').click());
    assert.ok(grey.bytes.equals(tool([...state, '--bw', '--print-svg'])), 'with --bw');

    // PNG: a width beyond 4000 is refused by the field until it is put right.
    await menu('druckbildSpeichern');
    await page.locator('#printWidth').fill('4001');
    await page.locator('#printPng').click();
    assert.equal(await page.locator('#printDialog').isVisible(), true);
    await page.locator('#printWidth').fill('800');
    const png = await saved(() => page.locator('#printPng').click());
    assert.equal(png.name, 'welle-festes-ende-t3-druck.png');
    assert.equal(png.bytes.toString('latin1', 1, 4), 'PNG');
    assert.deepEqual([png.bytes.readUInt32BE(16), png.bytes.readUInt32BE(20)], [800, 352]);

    // The worksheet asks for its moments, offering wellen-frame's own; both sheets are its bytes.
    await menu('arbeitsblatt');
    const offered = await page.locator('#stepsInput').inputValue();
    assert.match(offered, /^\d+,\d+,\d+,\d+$/);
    const pdf = await saved(() => page.locator('#stepsOk').click());
    assert.equal(pdf.name, 'welle-festes-ende-t3-arbeitsblatt.pdf');
    assert.ok(pdf.bytes.equals(tool([...state, '--worksheet'])), 'the page\'s worksheet is wellen-frame\'s');
    await menu('arbeitsblatt');
    await page.locator('#stepsInput').fill('5, 6,7 ,9');
    const chosen = await saved(() => page.locator('#stepsOk').click());
    assert.ok(chosen.bytes.equals(tool([...state, '--steps', '5,6,7,9', '--worksheet'])), 'the moments asked for');
    await menu('arbeitsblatt');
    await page.locator('#stepsInput').fill('5,6,7');
    await page.locator('#stepsOk').click();
    await page.locator('#messageDialog').waitFor();
    assert.match(await page.locator('#messageText').textContent(), /vier ganze Schritte/);
    await page.locator('#messageDialog .close').click();

    // A browser that cannot draw the PNG at that width (a canvas beyond its limits gives no
    // file): it says so, in German, and nothing is saved.
    await page.evaluate(() => { HTMLCanvasElement.prototype.toBlob = (done) => done(null); });
    const before = downloads;
    await menu('druckbildSpeichern');
    await page.locator('#printPng').click();
    await page.locator('#messageDialog').waitFor();
    assert.equal(await page.locator('#messageTitle').textContent(), 'Druckbild speichern');
    assert.match(await page.locator('#messageText').textContent(),
                 /^Das Bild konnte nicht gespeichert werden: Der Browser konnte es in dieser Breite nicht zeichnen/);
    await page.locator('#messageDialog .close').click();
    await idle(page);
    assert.equal(downloads, before);
    assert.deepEqual(await page.evaluate(() => window.wellen.problems), []);
  }));

  test('the lesson options: Ansicht\'s entries and the keys P, K, Z draw wellen-frame\'s frames', () => withPage(async (page) => {
    await page.locator('#RG1 input').nth(1).check();
    for (let i = 0; i < 30; i++) await page.locator('#b_step').click();
    await idle(page);
    const state = ['--end', 'fixed', '--t', '30'];
    const checked = (id) => page.locator('#' + id).getAttribute('aria-checked');
    await page.locator('#menubar .menutitle').nth(1).click();
    await page.locator('#einzelnerWellenberg').click();
    await idle(page);
    assert.equal(await checked('einzelnerWellenberg'), 'true');
    assert.equal(await shownFrame(page), toolFrame([...state, '--pulse']));
    // The window's keys on the page, and in the presentation.
    await page.locator('#PB1').focus();
    await page.keyboard.press('k');
    await page.keyboard.press('p');
    await idle(page);
    assert.equal(await checked('knotenUndBaeuche'), 'true');
    assert.equal(await checked('einzelnerWellenberg'), 'false');
    assert.equal(await shownFrame(page), toolFrame([...state, '--nodes']));
    await page.keyboard.press('F5');
    await page.keyboard.press('z');
    await idle(page);
    assert.equal(await checked('zeitInSekunden'), 'true');
    assert.match(await text(page, 'presentationInfo'), /c = 20 px\/klick = 2000 px\/s/);
    await page.keyboard.press('Escape');
    await idle(page);
    assert.equal(await shownFrame(page), toolFrame([...state, '--nodes', '--seconds']));
    assert.match(await text(page, 'L_c'), /20 px\/klick = 2000 px\/s/);
    // The particles by O: a click on the end's particle (which a fixed end holds at rest) marks
    // it and leaves the length; X turns the wave along the medium.
    await page.locator('#PB1').focus();
    await page.keyboard.press('o');
    await idle(page);
    const withParticles = [...state, '--nodes', '--seconds', '--particles'];
    assert.equal(await shownFrame(page), toolFrame(withParticles));
    const box = await page.locator('#PB1').boundingBox();
    await page.mouse.click(box.x + 400.5 * box.width / 650, box.y + 130.5 * box.height / 260);
    await idle(page);
    assert.equal(await shownFrame(page), toolFrame([...withParticles, '--marked', '400']));
    assert.match(await page.locator('#PB1').getAttribute('aria-label'),
                 /Das markierte Teilchen bei x = 400 px steht in einem Knoten still/);
    await page.keyboard.press('x');
    await idle(page);
    assert.equal(await shownFrame(page), toolFrame([...withParticles, '--marked', '400', '--longitudinal']));
    assert.deepEqual(await page.evaluate(() => window.wellen.problems), []);
  }));

  test('the source reflects too: the damping asked in a dialog, the eigenmode found, the run goes on', () => withPage(async (page) => {
    const view = async (id) => {
      await page.locator('#menubar .menutitle').nth(1).click();
      await page.locator('#' + id).click();
    };
    await page.locator('#RG1 input').nth(1).check();
    await view('reflexionAmErreger');
    await idle(page);
    assert.equal(await page.locator('#reflexionAmErreger').getAttribute('aria-checked'), 'true');
    // The damping it starts with is offered; a number out of range is not taken.
    await view('daempfung');
    const dialog = page.locator('#numberDialog');
    assert.ok(await dialog.isVisible());
    assert.equal(await page.locator('#numberInput').inputValue(), '5');
    await page.locator('#numberInput').fill('21');
    await page.locator('#numberOk').click();
    assert.ok(await dialog.isVisible(), 'refused by the dialog itself');
    await page.locator('#numberInput').fill('0');
    await page.locator('#numberOk').click();
    await idle(page);
    assert.ok(!(await dialog.isVisible()));
    // L = 330: the nearest eigenmode is the third, 300 px.
    await page.locator('#PB1').click({ position: { x: 330, y: 130 } });
    await idle(page);
    await view('eigenschwingung');
    await idle(page);
    assert.equal(await text(page, 'linkNote'), '3. Eigenschwingung: L = 3 · λ/2 = 300 px');
    await page.locator('#SB_speed').focus();
    await page.keyboard.press('Home');
    await page.locator('#b_lauf').click();
    await page.waitForFunction(() => window.wellen.frames > 250);
    await page.locator('#b_lauf').click();
    await idle(page);
    const t = Number((await page.locator('#PB1').getAttribute('aria-label')).match(/Schritt (\d+)/)[1]);
    assert.ok(t > 200, 'a run past the single reflection (step 30): ' + t);
    // The scale the run has grown to is named in the page's record of the frame, as --scale.
    const flags = await page.evaluate(() => window.wellen.drawn.flags);
    assert.ok(flags.includes('--source-reflects'), flags.join(' '));
    // No damping chosen is named too: the tool's reflecting source would start at 5 %.
    assert.ok(flags.join(' ').includes('--damping 0'), flags.join(' '));
    assert.equal(await shownFrame(page), toolFrame(['--end', 'fixed', '--length', '300', ...flags,
      '--t', String(t)]));
    // Fine tuning: the dialog refuses what is no frequency and asks again with it; Shift+arrow
    // on the frequency's scroll bar moves f by 0.1 Hz and the bar keeps its whole position.
    await view('frequenzFein');
    const fine = page.locator('#textDialog');
    assert.ok(await fine.isVisible());
    assert.equal(await page.locator('#textInput').inputValue(), '10');
    await page.locator('#textInput').fill('zehn');
    await page.locator('#textOk').click();
    await page.waitForFunction(() => document.querySelector('#textQuestion').textContent.startsWith('„zehn“ ist keine Frequenz'));
    assert.equal(await page.locator('#textInput').inputValue(), 'zehn');
    await page.locator('#textInput').fill('10,5');
    await page.locator('#textOk').click();
    await idle(page);
    assert.ok(!(await fine.isVisible()));
    assert.equal(await text(page, 'L_f'), 'Frequenz : 10,5 Hz');
    await page.locator('#SB_f').focus();
    await page.keyboard.press('Shift+ArrowRight');
    await idle(page);
    assert.equal(await text(page, 'L_f'), 'Frequenz : 10,6 Hz');
    assert.equal(await page.locator('#SB_f').getAttribute('aria-valuenow'), '10');
    await page.locator('#b_step').click();
    await idle(page);
    assert.equal(await page.evaluate(() => window.wellen.drawn.f), 10.6);
    assert.deepEqual(await page.evaluate(() => window.wellen.problems), []);
  }));

  test('the boundary between two media: c2 asked in a dialog, the end group out of use, wellen-frame\'s frames', () => withPage(async (page) => {
    const view = async (id) => {
      await page.locator('#menubar .menutitle').nth(1).click();
      await page.locator('#' + id).click();
    };
    await view('uebergang');
    const dialog = page.locator('#numberDialog');
    assert.ok(await dialog.isVisible());
    assert.equal(await page.locator('#numberInput').inputValue(), '10', 'half of c offered');
    assert.match(await page.locator('#numberQuestion').textContent(), /dichteres Medium.*\(c = 20 px\/klick\)/);
    await page.locator('#numberInput').fill('30');
    await page.locator('#numberOk').click();
    await idle(page);
    assert.equal(await page.locator('#uebergang').getAttribute('aria-checked'), 'true');
    for (const input of await page.locator('#RG1 input').all()) assert.ok(await input.isDisabled());
    assert.equal(await page.locator('#RG1').getAttribute('aria-disabled'), 'true');
    assert.match(await text(page, 'linkNote'), /^Übergang in ein dünneres Medium \(c₂ = 30 px\/klick, c = 20 px\/klick\): reflektiert r = 0,2/);
    await page.locator('#SB_speed').focus();
    await page.keyboard.press('Home');
    await page.locator('#b_lauf').click();
    await page.waitForFunction(() => window.wellen.frames > 5 && !window.wellen.busy);
    const t = Number((await page.locator('#PB1').getAttribute('aria-label')).match(/Schritt (\d+)/)[1]);
    // Back at the start at 40, the transmitted front at 660 at 20 + 260 / 30: the run ends at 40.
    assert.equal(t, 40);
    assert.equal(await shownFrame(page), toolFrame(['--c2', '30', '--t', '40']));
    await page.waitForFunction(() => location.hash.includes('&ende=uebergang&') && location.hash.includes('&c2=30'));
    // The key U with the drawing area focused switches it off: the end group is back.
    await page.locator('#PB1').focus();
    await page.keyboard.press('u');
    await idle(page);
    assert.equal(await page.locator('#uebergang').getAttribute('aria-checked'), 'false');
    assert.ok(!(await page.locator('#RG1 input').first().isDisabled()));
    assert.equal(await shownFrame(page), toolFrame(['--t', '0']));
    assert.deepEqual(await page.evaluate(() => window.wellen.problems), []);
  }));

  // Two probes at a node and an antinode of a fixed end: their lines in the frame, their chart
  // below it (the form grows by its height); a probe dragged by its line; the answers hidden.
  test('probes with their chart, dragged, the answers hidden', async () => {
    const { page, context, problems } = await openPage(
      browser, { viewport: { width: 1920, height: 1080 } },
      pageUrl + '#ende=fest&t=32&sonde1=300&sonde2=350&ausblenden=1');
    try {
      await page.waitForFunction(() => window.wellen.frames >= 2);
      await idle(page);
      const flags = () => page.evaluate(() => window.wellen.drawn.flags.join(' '));
      assert.match(await flags(), /--probe1 300 --probe2 350 --hide-answers/);
      assert.ok(await page.locator('#chartFigure').isVisible());
      const chart = await page.locator('#chart').boundingBox();
      const area = await page.locator('#PB1').boundingBox();
      assert.ok(chart.y >= area.y + area.height, 'below the drawing area');
      assert.ok(Math.abs(chart.width - area.width) < 1, 'as wide');
      // Drawn at the device's resolution, in the probes' colour among others.
      assert.ok(await page.evaluate(() => {
        const c = document.getElementById('chart');
        const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        for (let i = 0; i < data.length; i += 4) if (data[i] === 110 && data[i + 1] === 0) return true;
        return false;
      }));
      // Its numbers on request.
      await page.locator('#chart').focus();
      // (Each announcement is said a second at least before the next takes its place.)
      await page.waitForFunction(() => /^Messpunkt 1 /.test(document.getElementById('announce').textContent));
      assert.match(await page.locator('#announce').textContent(), /^Messpunkt 1 bei x = 300 px: jetzt 0 px/);
      // Probe 1 dragged by its line to 250: the end stays.
      const px = area.width / 650;
      await page.mouse.move(area.x + 301 * px, area.y + 60 * px);
      await page.mouse.down();
      await page.mouse.move(area.x + 270 * px, area.y + 60 * px);
      await page.mouse.move(area.x + 250.5 * px, area.y + 60 * px);
      await page.mouse.up();
      await idle(page);
      assert.match(await flags(), /--probe1 250 --probe2 350/);
      assert.equal(await page.evaluate(() => window.wellen.drawn.laenge), 400);
      await page.waitForFunction(() => location.hash.includes('sonde1=250&sonde2=350'));
      // "Druckbild mit y-t-Diagramm": the print picture with the chart below, wellen-frame's.
      const fileMenu = (id) => page.locator('#menubar .menutitle').first().click()
        .then(() => page.locator('#' + id).click());
      await fileMenu('druckbildMitDiagramm');
      assert.equal(await page.locator('#druckbildMitDiagramm').getAttribute('aria-checked'), 'true');
      await fileMenu('druckbildSpeichern');
      const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#printSvg').click()]);
      assert.ok(readFileSync(await download.path()).equals(toolFile(
        ['--end', 'fixed', '--t', '32', '--probe1', '250', '--probe2', '350', '--hide-answers', '--print-chart'],
        '--print-svg')), 'the print picture with the chart is wellen-frame\'s');
      // Switched off, the chart goes and the form is as before.
      await page.locator('#PB1').focus();
      await page.keyboard.press('m');
      await page.keyboard.press('n');
      await idle(page);
      assert.ok(!(await page.locator('#chartFigure').isVisible()));
    } finally {
      await context.close();
    }
    assert.deepEqual(problems, []);
  });

  test('a link opens its situation; what it cannot take is said as text, and none of it runs', async () => {
    const cases = [
      { fragment: '#f=15&c=20&laenge=300&ende=fest&richtung=unten&t=25&knoten=1',
        args: ['--f', '15', '--length', '300', '--end', 'fixed', '--direction', 'down', '--t', '25', '--nodes'],
        note: '' },
      { fragment: '#f=99999999999999999999999&t=5&ende=<img src=x onerror="window.pwned=1">',
        args: ['--f', '20', '--t', '5'], note: /f=„99999999999999999999999“ → 20, ende=„%3Cimg/ },
      { fragment: '#<script>window.pwned=1</script>&sekunden=1&laenge=999&ende=lose',
        args: ['--seconds', '--length', '649', '--end', 'free'], note: /„%3Cscript%3Ewindow\.pwned…“, laenge=„999“ → 649$/ },
      { fragment: '#' + 'A&'.repeat(50000), args: [], note: /^Aus dem Link nicht übernommen: („A“, ){7}„A“ …$/ },
    ];
    for (const { fragment, args, note } of cases) {
      const { page, context, problems } = await openPage(browser, {}, pageUrl + fragment);
      try {
        await page.waitForFunction(() => window.wellen.frames >= 2);
        await idle(page);
        assert.equal(await shownFrame(page), toolFrame(args), fragment.slice(0, 80));
        const shown = await text(page, 'linkNote');
        if (note === '') assert.equal(await page.locator('#linkNote').isHidden(), true);
        else assert.match(shown, note);
        assert.equal(await page.evaluate(() => window.pwned), undefined);
        assert.equal(await page.locator('#linkNote *').count(), 0, 'the note is text');
        // The program's script; the page's own images: the resonance curve's, and the share
        // dialog's QR code (hidden).
        assert.equal(await page.locator('img:not(#resonanceImage):not(#shareQr), script:not([type="application/octet-stream"])').count(), 1, 'only the program');
        // Still usable, and the address follows the change.
        await page.locator('#b_step').click();
        await idle(page);
        await page.waitForFunction(() => /&t=\d+&/.test(location.hash) && location.hash.includes('&t=' + window.wellen.drawn.t + '&'));
        const t = await page.evaluate(() => window.wellen.drawn.t);
        assert.equal(t, (args.includes('--t') ? Number(args[args.indexOf('--t') + 1]) : 0) + 1);
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, []);
    }
  });

  // The boundary's values are reduced exactly in whole numbers and computed in double precision:
  // the page's are the tool's, byte for byte, also where one lies exactly halfway between two
  // whole pixels (there rounded to even: r 50 sin = 2.5 at c 9, c2 11; tau 50 sin = 12.5 at
  // c 15, c2 5), where an extended-precision sine falls on either side by its format.
  test('a boundary\'s values in the page are the tool\'s, halfway values too', async () => {
    for (const [c, c2] of [[9, 11], [15, 5]]) {
      const { page, context, problems } = await openPage(browser, {},
                                                         pageUrl + `#f=5&c=${c}&c2=${c2}&ende=uebergang&laenge=334&t=1234`);
      try {
        await page.waitForFunction(() => window.wellen.frames >= 2);
        await idle(page);
        const [download] = await Promise.all([page.waitForEvent('download'), (async () => {
          await page.locator('#menubar .menutitle').first().click();
          await page.locator('#werteSpeichern').click();
          await page.locator('#csvDialog').waitFor();
          await page.keyboard.press('Enter');
        })()]);
        assert.equal(readFileSync(await download.path()).toString(),
                     toolOutput(['--f', '5', '--c', String(c), '--c2', String(c2), '--length', '334', '--t', '1234', '--csv', '-']));
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, []);
    }
  });

  // English by the browser's preferred language, by a link's sprache=en and from the menu, which
  // opens the page again in the other language with the situation shown and is remembered; the
  // program's own texts (the picture, the scene's description) follow.
  test('in English by the browser, a link and the menu; German again, remembered', async () => {
    const shown = (page) => page.evaluate(() => ({
      lang: document.documentElement.lang, title: document.title, lauf: document.getElementById('b_lauf').textContent,
      menu: [...document.querySelectorAll('#menubar .menutitle')].pop().textContent,
    }));
    {
      const { page, context, problems } = await openPage(browser, { locale: 'en-GB' });
      try {
        assert.deepEqual(await shown(page), { lang: 'en', title: 'Propagation and Reflection of Waves', lauf: 'Draw',
                                              menu: 'Sprache / Language' });
        assert.equal(await page.locator('#sprache-en').getAttribute('aria-checked'), 'true');
        assert.equal(await page.locator('template').count(), 0, 'the English form replaced the German one');
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, []);
    }
    const { page, context, problems } = await openPage(browser, {}, pageUrl + '#sprache=en&f=15&ende=fest&t=25');
    try {
      await idle(page);
      assert.equal((await shown(page)).lauf, 'Draw');
      assert.equal(await page.locator('#linkNote').isHidden(), true, 'sprache is no part of the situation');
      assert.equal(await shownFrame(page), toolFrame(['--lang', 'en', '--f', '15', '--end', 'fixed', '--t', '25']));
      await page.locator('#menubar .menutitle').last().click();
      await page.locator('#sprache-de').click();
      await page.waitForFunction(() => window.wellen && window.wellen.language === 'de' && window.wellen.frames >= 1);
      await idle(page);
      const german = await shown(page);
      assert.equal(german.lang, 'de');
      assert.equal(german.lauf, 'Zeichne');
      assert.equal(await shownFrame(page), toolFrame(['--f', '15', '--end', 'fixed', '--t', '25']));
      await page.reload();
      await page.waitForFunction(() => window.wellen && window.wellen.frames >= 1 && !window.wellen.busy);
      assert.equal((await shown(page)).lang, 'de', 'remembered');
    } finally {
      await context.close();
    }
    assert.deepEqual(problems, []);
  });

  // A prepared link for a tablet: neither a tap nor a key moves a locked end (a line says so);
  // after a reload (which shows the changed situation the address holds), "Zurück zur
  // Ausgangssituation" and "Neu starten" return to the link's situation.
  test('a locked link keeps its end; back to it from the menu and after Ende', async () => {
    const { page, context, problems } = await openPage(browser, { hasTouch: true },
                                                       pageUrl + '#ende=fest&laenge=300&t=5&sperre=1');
    try {
      await page.waitForFunction(() => window.wellen.frames >= 2);
      await idle(page);
      const prepared = toolFrame(['--end', 'fixed', '--length', '300', '--t', '5']);
      assert.equal(await shownFrame(page), prepared);
      await page.locator('#PB1').tap({ position: { x: 100, y: 100 } });
      await idle(page);
      assert.equal(await shownFrame(page), prepared, 'the end stays');
      assert.match(await text(page, 'linkNote'), /im Link festgelegt/);
      await page.locator('#PB1').focus();
      await page.keyboard.press('Control+ArrowUp');
      await idle(page);
      assert.equal(await shownFrame(page), prepared, 'nor does a key');
      for (let i = 0; i < 3; i++) await page.locator('#b_step').click();
      await page.locator('#RG1 input').nth(2).check();
      await idle(page);
      await page.waitForFunction(() => location.hash.includes('ende=lose'));
      await page.reload();
      await page.waitForFunction(() => window.wellen && window.wellen.frames >= 2 && !window.wellen.busy);
      assert.equal(await shownFrame(page), toolFrame(['--end', 'free', '--length', '300', '--t', '0']),
                   'the reload shows what the address holds');
      await page.locator('#menubar .menutitle').first().click();
      await page.locator('#ausgangssituation').click();
      await idle(page);
      assert.equal(await shownFrame(page), prepared, 'back to the link');
      await page.waitForFunction(() => location.hash.endsWith('&sperre=1'));
      await page.locator('#b_step').click();
      await page.locator('#b_ende').click();
      await page.locator('#restart').click();
      await page.waitForFunction(() => window.wellen && window.wellen.frames >= 2 && !window.wellen.busy);
      assert.equal(await shownFrame(page), prepared, 'a new start in the link\'s situation');
    } finally {
      await context.close();
    }
    assert.deepEqual(problems, []);
  });

  // A first lesson on a Chromebook (1366 x 768, touch): a stray tap moves the end, and
  // "Rückgängig" (its button, by touch, then Strg+Z) takes it back; a slider moved while stopped
  // says until the next step that the picture does not show it yet. (Shown larger than its
  // pixels, the frame is vectors: what it was drawn from is compared.)
  test('a stray tap taken back by touch, and a slider\'s note until the next step', async () => {
    const { page, context, problems } = await openPage(browser, { viewport: { width: 1366, height: 768 }, hasTouch: true },
                                                       pageUrl + '#ende=fest&t=25');
    try {
      await page.waitForFunction(() => window.wellen.frames >= 2);
      await idle(page);
      const shot = (name) => process.env.WELLEN_SHOTS && page.screenshot({ path: join(process.env.WELLEN_SHOTS, name) });
      const drawn = () => page.evaluate(() => window.wellen.drawn);
      assert.deepEqual([(await drawn()).laenge, (await drawn()).t], [400, 25]);
      await page.locator('#PB1').tap({ position: { x: 200, y: 150 } });
      await idle(page);
      assert.ok((await drawn()).laenge < 250, 'the end moved');
      await shot('stray-tap.png');
      await page.locator('#b_undo').tap();
      await idle(page);
      assert.deepEqual([(await drawn()).laenge, (await drawn()).t], [400, 25]);
      assert.match(await page.evaluate(() => location.hash), /laenge=400&ende=fest&richtung=oben&t=25/);
      assert.equal(await text(page, 'linkNote'), 'Rückgängig: Länge des Wellenträgers 400 px');
      assert.equal(await page.locator('#linkNote').getAttribute('role'), 'status');
      await shot('undone.png');
      await page.keyboard.press('Control+z');
      await idle(page);
      assert.equal(await text(page, 'linkNote'), 'Nichts mehr rückgängig zu machen.');

      const bar = await page.locator('#SB_c').boundingBox();
      await page.touchscreen.tap(bar.x + bar.width - 5, bar.y + bar.height / 2); // its right arrow
      await idle(page);
      assert.equal(await text(page, 'L_c'), 'Ausbreitungsgeschwindigkeit : 21 px/klick');
      assert.equal(await text(page, 'linkNote'),
                   'Ausbreitungsgeschwindigkeit geändert – im Bild ab dem nächsten Schritt (oder bei Reset)');
      assert.equal((await drawn()).c, 20, 'the picture as it was');
      await shot('slider-note.png');
      await page.locator('#b_step').tap();
      await idle(page);
      assert.equal(await page.locator('#linkNote').isHidden(), true);
      assert.deepEqual([(await drawn()).c, (await drawn()).t], [21, 26]);
    } finally {
      await context.close();
    }
    assert.deepEqual(problems, []);
  });
  // A lesson's sequence: two situations remembered under the titles typed, saved as the window
  // saves it, a file with a bad line refused whole, gone through in the presentation by keys and
  // its buttons (its title at the top), kept over a reload, and opened again as one link.
  test('a sequence of situations: remembered, saved, opened, stepped, reloaded, as one link', () => withPage(async (page) => {
    await page.locator('#SB_speed').focus();
    await page.keyboard.press('Home');
    const remember = async (end, steps, title) => {
      await page.locator('#RG1 input').nth(end).check();
      for (let i = 0; i < steps; i++) await page.locator('#b_step').click();
      await idle(page);
      await page.locator('#menubar .menutitle').nth(2).click();
      await page.locator('#situationMerken').click();
      await page.locator('#textDialog').waitFor();
      await page.keyboard.type(title);
      await page.keyboard.press('Enter');
      await idle(page);
    };
    await remember(1, 3, 'Festes Ende');
    await remember(2, 4, 'Loses Ende');
    assert.equal(await text(page, 'linkNote'), 'Gemerkt: Situation 2 von 2: Loses Ende');
    const [saved] = await Promise.all([page.waitForEvent('download'), (async () => {
      await page.locator('#menubar .menutitle').nth(2).click();
      await page.locator('#abfolgeSpeichern').click();
    })()]);
    assert.equal(saved.suggestedFilename(), 'abfolge.txt');
    const file = 'f=10&c=20&laenge=400&ende=fest&richtung=oben&t=3 Festes Ende\n'
                 + 'f=10&c=20&laenge=400&ende=lose&richtung=oben&t=4 Loses Ende\n';
    assert.equal(readFileSync(await saved.path()).toString(), file);

    const open = async (content) => {
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'), (async () => {
        await page.locator('#menubar .menutitle').nth(2).click();
        await page.locator('#abfolgeOeffnen').click();
      })()]);
      await chooser.setFiles({ name: 'abfolge.txt', mimeType: 'text/plain', buffer: Buffer.from(content) });
      await idle(page);
    };
    await open('ende=fest Gut\nende=fest&richtung=seitlich\n');
    await page.locator('#messageDialog').waitFor();
    assert.match(await text(page, 'messageText'), /Zeile 2: Aus dem Link nicht übernommen: richtung=„seitlich“/);
    await page.keyboard.press('Escape');
    await open(file + 'ende=fest&t=9&knoten=1 Knoten\n');
    // The file is read while the page goes on: its first situation comes once it is read.
    await page.waitForFunction(() => document.getElementById('linkNote').textContent.startsWith('Situation 1'));
    await idle(page);
    assert.equal(await text(page, 'linkNote'), 'Situation 1 von 3: Festes Ende');
    assert.equal(await shownFrame(page), toolFrame(['--end', 'fixed', '--t', '3']));

    await page.keyboard.press('F5');
    await page.waitForFunction(() => document.body.classList.contains('presenting'));
    await page.keyboard.press('Shift+PageDown');
    await page.keyboard.press('Shift+PageDown');
    await idle(page);
    assert.equal(await text(page, 'linkNote'), 'Situation 3 von 3: Knoten');
    assert.equal(await page.locator('#linkNote').isVisible(), true);
    assert.deepEqual(await page.evaluate(() => window.wellen.drawn.flags), ['--nodes']);
    assert.equal(await page.locator('#presentationControls [data-input="NextSituation"]').isHidden(), false);
    await page.locator('#presentationControls [data-input="PreviousSituation"]').click();
    await idle(page);
    assert.equal(await text(page, 'linkNote'), 'Situation 2 von 3: Loses Ende');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.body.classList.contains('presenting') && !window.wellen.busy);

    // A reload (as tablets do) keeps the sequence and the situation shown.
    await page.locator('#b_step').click();
    await idle(page);
    await page.waitForFunction(() => location.hash.includes('t=5'));
    await page.reload();
    await page.waitForFunction(() => window.wellen && window.wellen.frames >= 2 && !window.wellen.busy);
    assert.equal(await page.evaluate(() => window.wellen.drawn.t), 5);
    // On a scroll bar, which stays where it is.
    await page.locator('#SB_c').focus();
    await page.keyboard.press('Shift+PageDown');
    await idle(page);
    assert.equal(await text(page, 'linkNote'), 'Situation 3 von 3: Knoten');
    assert.equal(await page.locator('#SB_c').getAttribute('aria-valuenow'), '20');

    // As one link: the address with the sequence after '#', which opens it at the situation shown.
    await page.locator('#menubar .menutitle').nth(2).click();
    await page.locator('#abfolgeAlsLink').click();
    const link = await page.locator('#sequenceLinkText').inputValue();
    assert.ok(link.startsWith(pageUrl.split('#')[0] + '#abfolge=f=10%26c=20%26'), link);
    assert.ok(link.endsWith('&nr=3'), link);
    await page.keyboard.press('Escape');
    const other = await openPage(browser, {}, link);
    try {
      await other.page.waitForFunction(() => window.wellen.frames >= 2 && !window.wellen.busy);
      assert.equal(await text(other.page, 'linkNote'), 'Situation 3 von 3: Knoten');
      assert.equal(await shownFrame(other.page), toolFrame(['--end', 'fixed', '--t', '9', '--nodes']));
    } finally {
      await other.context.close();
    }
    assert.deepEqual(other.problems, []);
  }));

  test('only the page\'s own script runs: its policy names the script\'s hash', async () => {
    const { page, context, problems } = await openPage(browser);
    try {
      const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
      assert.match(policy, /script-src 'sha256-[A-Za-z0-9+/]+=*' 'wasm-unsafe-eval';/);
      assert.doesNotMatch(policy, /script-src[^;]*unsafe-inline/);
      // A script put into the page afterwards does not run, and the page notes the refusal.
      const blocked = page.evaluate(() => new Promise((resolve) => {
        document.addEventListener('securitypolicyviolation', (e) => resolve(e.violatedDirective), { once: true });
        const script = document.createElement('script');
        script.textContent = 'window.pwned = 2';
        document.body.append(script);
      }));
      assert.match(await blocked, /^script-src/);
      assert.equal(await page.evaluate(() => window.pwned), undefined);
      assert.match((await page.evaluate(() => window.wellen.problems)).join(), /blocked: script-src/);
    } finally {
      await context.close();
    }
    // The browser's console reports the refusal too; nothing else went wrong.
    assert.deepEqual(problems.filter((p) => !/Content Security Policy/.test(p)), []);
  });

  test('a browser that cannot unpack the program itself (before 2023) starts the same program', async () => {
    // The page's WebAssembly is deflated; such a browser has neither DecompressionStream nor
    // Uint8Array.fromBase64, and the page does both itself.
    const { page, context, problems } = await openPage(browser, {}, pageUrl, () => {
      delete window.DecompressionStream;
      delete Uint8Array.fromBase64;
    });
    try {
      assert.deepEqual(await page.evaluate(() => [typeof DecompressionStream, typeof Uint8Array.fromBase64]),
                       ['undefined', 'undefined']);
      assert.equal(await shownFrame(page), toolFrame([]));
      await page.locator('#b_step').click();
      await idle(page);
      assert.equal(await shownFrame(page), toolFrame(['--t', '1']));
    } finally {
      await context.close();
    }
    assert.deepEqual(problems, []);
  });

  test('Animation speichern: the window\'s GIF with progress, and cancelled none', () => withPage(async (page) => {
    await page.locator('#SB_speed').focus();
    await page.keyboard.press('Home');
    await page.locator('#RG1 input').nth(1).check();
    for (let i = 0; i < 5; i++) await page.locator('#b_step').click();
    await idle(page);
    const choose = async () => {
      await page.locator('#menubar .menutitle').first().click();
      await page.locator('#animationSpeichern').click();
    };
    const [download] = await Promise.all([page.waitForEvent('download'), choose()]);
    assert.equal(download.suggestedFilename(), 'welle-festes-ende-t5.gif');
    const gif = readFileSync(await download.path());
    const file = scratchFile('tool.gif');
    toolOutput(['--end', 'fixed', '--t', '5', '--pause', '1', '--gif', file]);
    // 63,884 bytes, handed over by the program in two pieces.
    assert.ok(gif.equals(readFileSync(file)), 'the page\'s GIF is wellen-frame\'s');
    await idle(page);
    assert.equal(await page.locator('#animationDialog').isVisible(), false);

    // Cancelled at the first sign of progress: no download, the page goes on.
    let downloads = 0;
    page.on('download', () => downloads++);
    await page.evaluate(() => {
      new MutationObserver(() => {
        if (document.getElementById('animationDialog').open) document.getElementById('cancelAnimation').click();
      }).observe(document.getElementById('animationDialog'), { attributes: true });
    });
    await choose();
    await idle(page);
    assert.equal(downloads, 0);
    await page.locator('#b_step').click();
    await idle(page);
    assert.equal(await shownFrame(page), toolFrame(['--end', 'fixed', '--t', '6']));
  }));

  test('the presentation: the drawing area alone, with the presentation\'s keys', () => withPage(async (page) => {
    await page.keyboard.press('F5');
    await idle(page);
    assert.equal(await page.evaluate(() => document.body.classList.contains('presenting')), true);
    // The picture laid out for the back row, drawn as vectors at the device's resolution, as
    // wide as the window; the line of f and c below it, never under it.
    const area = await page.locator('#PB1').boundingBox();
    const view = page.viewportSize();
    assert.equal(area.width, view.width);
    const canvas = await page.evaluate(() => [document.getElementById('PB1').width,
                                              document.getElementById('PB1').height]);
    assert.equal(canvas[0], view.width);
    assert.ok(canvas[1] > view.width * 260 / 650 && canvas[1] <= area.height, JSON.stringify(canvas));
    const info = await page.locator('#presentationInfo').boundingBox();
    assert.ok(info.y >= area.y + area.height && info.y + info.height <= view.height, JSON.stringify([area, info]));
    assert.equal(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y).id,
                                     { x: info.x + info.width / 2, y: info.y + info.height / 2 }),
                 'presentationInfo');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('PageDown');
    await page.keyboard.press('PageUp');
    await idle(page);
    assert.equal(await page.evaluate(() => window.wellen.drawn.t), 1);
    // f, c and the standing wave's option below the picture; F raises f, Shift+C lowers c.
    await page.keyboard.press('f');
    await page.keyboard.press('Shift+C');
    await page.keyboard.press('w');
    await idle(page);
    assert.equal(await page.locator('#presentationInfo').textContent(),
                 'f = 11 Hz · c = 19 px/klick · stehende Welle läuft weiter');
    assert.equal(await page.locator('#presentationInfo').isVisible(), true);
    assert.equal(await text(page, 'L_f'), 'Frequenz : 11 Hz');
    await page.keyboard.press('Escape');
    await idle(page);
    assert.equal(await page.evaluate(() => document.body.classList.contains('presenting')), false);
    assert.equal(await page.locator('#presentationInfo').isVisible(), false);
    // Back at one device pixel per frame pixel: the frame's exact pixels.
    await page.waitForFunction(() => !document.fullscreenElement);
    await page.evaluate(() => program.showFrame());
    // f and c moved without a new frame: the frame is still the one of f 10 and c 20.
    assert.equal(await shownFrame(page), toolFrame(['--t', '1']));
    await page.locator('#menubar .menutitle').nth(1).click();
    await page.locator('#praesentation').click();
    await idle(page);
    assert.equal(await page.evaluate(() => document.body.classList.contains('presenting')), true);
  }));

  // The presentation by touch: its controls show on entering and on a tap, each a finger's size;
  // they step, step back and leave; a swipe to the left steps, to the right steps back; a tap
  // while they show sets the end.
  test('the presentation by touch', () => withPage(async (page) => {
    await page.locator('#menubar .menutitle').nth(1).tap();
    await page.locator('#praesentation').tap();
    await idle(page);
    // Those for a sequence only while there is one.
    const controls = page.locator('#presentationControls button:not([hidden])');
    assert.equal(await controls.count(), 6);
    for (const box of await controls.evaluateAll((all) => all.map((b) => b.getBoundingClientRect().toJSON()))) {
      assert.ok(box.width >= 44 && box.height >= 44, JSON.stringify(box));
    }
    assert.equal(await page.locator('#presentationControls').getAttribute('role'), 'toolbar');
    await page.locator('#presentationControls [data-input="Step"]').tap();
    await page.locator('#presentationControls [data-input="Step"]').tap();
    await page.locator('#presentationControls [data-input="StepBack"]').tap();
    await idle(page);
    assert.equal(await page.evaluate(() => window.wellen.drawn.t), 1);
    // A finger drawn across the picture, as Chromium's touch screen reports it.
    const cdp = await page.context().newCDPSession(page);
    const swipe = async (from, to) => {
      for (const [type, x] of [['touchStart', from], ['touchMove', (from + to) / 2], ['touchMove', to]]) {
        await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: [{ x, y: 200 }] });
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    await swipe(600, 200);
    await swipe(600, 200);
    await idle(page);
    assert.equal(await page.evaluate(() => window.wellen.drawn.t), 3);
    await swipe(200, 600);
    await idle(page);
    assert.equal(await page.evaluate(() => window.wellen.drawn.t), 2);
    // A tap while the controls show sets the end at the tapped column.
    const box = await page.locator('#PB1').boundingBox();
    await page.touchscreen.tap(box.x + box.width * 300.5 / 650, box.y + 150);
    await idle(page);
    assert.equal(await page.evaluate(() => window.wellen.drawn.laenge), 300);
    await page.locator('#presentationControls [data-input="LeavePresentation"]').tap();
    await idle(page);
    assert.equal(await page.evaluate(() => document.body.classList.contains('presenting')), false);
  }, { hasTouch: true }));

  // With a lesson's sequence the presentation has eight controls: at the form's size, at
  // 1920 x 1080 and on a density-2 tablet each is a finger's size, shows its whole word, lies
  // inside the screen, apart from the others and from the situation's title at the top; the line
  // of f and c stays uncovered along its length.
  test('the presentation\'s controls with a sequence, at every size', async () => {
    const sequence = '#abfolge=' + encodeURIComponent('ende=fest Eins\nende=lose&t=20 Zwei: das lose Ende\n') + '&nr=1';
    for (const size of [{}, { viewport: { width: 1920, height: 1080 } },
                        { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, hasTouch: true }]) {
      const { page, context, problems } = await openPage(browser, size, pageUrl + sequence);
      try {
        await page.keyboard.press('F5');
        await page.waitForFunction(() => document.body.classList.contains('presenting') && !window.wellen.busy);
        await page.keyboard.press('Shift+PageDown');
        await idle(page);
        const faults = await page.evaluate(() => {
          const found = [];
          const box = (e) => e.getBoundingClientRect();
          const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
          const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
          const title = document.getElementById('linkNote');
          if (title.textContent !== 'Situation 2 von 2: Zwei: das lose Ende' || !inside(box(title))) {
            found.push('title ' + title.textContent);
          }
          if (document.getElementById('presentationControls').classList.contains('hiddenControls')) found.push('hidden');
          const buttons = [...document.querySelectorAll('#presentationControls button:not([hidden])')];
          if (buttons.length !== 8) found.push(buttons.length + ' buttons');
          buttons.forEach((button, i) => {
            const r = box(button);
            const name = button.textContent;
            if (r.width < 44 || r.height < 44) found.push('small: ' + name);
            if (button.scrollWidth > button.clientWidth) found.push('cut: ' + name);
            if (!inside(r)) found.push('outside: ' + name);
            if (!apart(r, box(title))) found.push('under the title: ' + name);
            for (const other of buttons.slice(i + 1)) if (!apart(r, box(other))) found.push(name + ' on ' + other.textContent);
          });
          const info = box(document.getElementById('presentationInfo'));
          for (const x of [info.left + 2, info.left + info.width / 2, info.right - 2]) {
            const under = document.elementFromPoint(x, info.top + info.height / 2);
            if (!under || under.id !== 'presentationInfo') found.push('the line of f and c covered at ' + Math.round(x));
          }
          return found;
        });
        assert.deepEqual(faults, [], JSON.stringify(size.viewport ?? 'the form\'s size'));
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, []);
    }
  });

  test('shown larger than its pixels, the frame is drawn as vectors where its curves are', () => withPage(async (page) => {
    await page.locator('#RG1 input').nth(1).check();
    for (let i = 0; i < 31; i++) await page.locator('#b_step').click();
    await idle(page);
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('PB1');
      return [canvas.width, canvas.height, canvas.getBoundingClientRect().width * devicePixelRatio];
    });
    assert.equal(size[0], Math.round(size[2]));
    assert.ok(size[0] > 650 * 2, 'device pixels ' + size[0]);
    // Every column of the exact frame with a blue, green or red curve pixel has one of that
    // colour within three device pixels (0.6 of a frame pixel: the frame's rows are rounded) of
    // the same place in the vector drawing, whose curves are the continuous waves (column 0 left out: there the frame's first stroke rises from the rest
    // line).
    const exact = [...toolRgba(['--end', 'fixed', '--t', '31'])];
    const missing = await page.evaluate(({ exact, width }) => {
      const canvas = document.getElementById('PB1');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const scale = canvas.width / 650;
      const family = (r, g, b) => (b > 180 && r < 120 && g < 120 ? 'blue'
        : g > 100 && r < 100 && b < 100 ? 'green' : r > 180 && g < 100 && b < 100 ? 'red' : '');
      let misses = 0;
      for (let y = 30; y < 230; y += 3) {
        for (let x = 5; x < 650; x += 5) {
          const i = (y * 650 + x) * 4;
          const want = family(exact[i], exact[i + 1], exact[i + 2]);
          if (!want) continue;
          let found = false;
          for (let dy = -3; dy <= 3 && !found; dy++) {
            for (let dx = -3; dx <= 3 && !found; dx++) {
              const px = Math.round((x + 0.5) * scale) + dx;
              const py = Math.round((y + 0.5) * scale) + dy;
              const j = (py * width + px) * 4;
              found = family(data[j], data[j + 1], data[j + 2]) === want;
            }
          }
          if (!found) misses++;
        }
      }
      return misses;
    }, { exact, width: size[0] });
    assert.equal(missing, 0);
    // The particles too: the marked one's orange square where the frame has it, in vectors.
    await page.locator('#PB1').focus();
    await page.keyboard.press('o');
    await idle(page);
    const marked = [...toolRgba(['--end', 'fixed', '--t', '31', '--particles'])];
    const orange = (r, g, b) => r > 200 && g > 90 && g < 150 && b < 60;
    let row = -1;
    for (let y = 0; y < 260 && row < 0; y++) {
      const i = (y * 650 + 200) * 4;
      if (orange(marked[i], marked[i + 1], marked[i + 2])) row = y;
    }
    assert.ok(row > 0, 'the frame\'s marked particle');
    const shownOrange = await page.evaluate(({ row }) => {
      const canvas = document.getElementById('PB1');
      const scale = canvas.width / 650;
      const data = canvas.getContext('2d').getImageData(Math.round(198 * scale), Math.round((row - 2) * scale),
                                                         Math.round(6 * scale), Math.round(6 * scale)).data;
      let found = 0;
      for (let j = 0; j < data.length; j += 4) {
        if (data[j] > 200 && data[j + 1] > 90 && data[j + 1] < 150 && data[j + 2] < 60) found++;
      }
      return found;
    }, { row });
    assert.ok(shownOrange > 10, 'orange device pixels ' + shownOrange);
  }, { viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 2 }));

  // Every label fits its place with every option on and the longest numbers.
  test('labels fit their places with every option on', () => withPage(async (page) => {
    await page.locator('#PB1').focus();
    for (const key of ['p', 'k', 'z', 'w', 'l']) await page.keyboard.press(key);
    for (const id of ['SB_f', 'SB_c', 'SB_speed']) {
      await page.locator('#' + id).focus();
      await page.keyboard.press('End');
    }
    await page.locator('#RG1 input').nth(1).check();
    await idle(page);
    assert.match(await text(page, 'L_c'), /4000 px\/s$/);
    const overflows = await page.evaluate(() => {
      const found = [];
      const frame = document.querySelector('#GB1 .frame').getBoundingClientRect();
      for (const label of document.querySelectorAll('#GB1 .label')) {
        if (label.getBoundingClientRect().right > frame.right - 1) found.push(label.textContent);
      }
      for (const element of document.querySelectorAll('#client button, #client .label, #client label')) {
        if (element.scrollWidth > element.clientWidth + 1) found.push(element.textContent);
      }
      return found;
    });
    assert.deepEqual(overflows, []);
  }));

  // A Chromebook (1366 x 768) and a tablet held across (upright: in the narrow window's test):
  // with a touch screen's larger sliders no label lies on a control, and every slider stays
  // inside its group's frame; with a probe's chart below the picture too. A finger on the probe's
  // line drags it, and the end stays.
  test('on a touch screen no label lies on a control and the sliders keep inside their group', async () => {
    for (const size of [{ viewport: { width: 1366, height: 768 }, hasTouch: true },
                        { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, hasTouch: true }]) {
      const { page, context, problems } = await openPage(browser, size, pageUrl + '#ende=fest&t=20&sonde1=300');
      try {
        await page.waitForFunction(() => window.wellen.frames >= 2);
        await idle(page);
        assert.ok(await page.locator('#chartFigure').isVisible());
        assert.deepEqual(await page.evaluate(touchLayoutFaults), [], JSON.stringify(size.viewport));
        const bar = await page.locator('#SB_c').boundingBox();
        assert.ok(bar.height >= 24, 'slider ' + bar.height);
        const area = await page.locator('#PB1').boundingBox();
        const at = (x) => ({ x: area.x + x * area.width / 650, y: area.y + 60 * area.width / 650 });
        const cdp = await page.context().newCDPSession(page);
        for (const [type, x] of [['touchStart', 301], ['touchMove', 280], ['touchMove', 250.5]])
          await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: [at(x)] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await idle(page);
        assert.match((await page.evaluate(() => window.wellen.drawn.flags)).join(' '), /--probe1 250/);
        assert.equal(await page.evaluate(() => window.wellen.drawn.laenge), 400);
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, []);
    }
  });

  test('menu entries are large enough for a finger on a touch screen', () => withPage(async (page) => {
    await page.locator('#menubar .menutitle').first().tap();
    const box = await page.locator('#bildSpeichern').boundingBox();
    const scale = await page.evaluate(() =>
      document.getElementById('Form1').getBoundingClientRect().width / 774);
    assert.ok(Math.round(box.height / scale) >= 40, 'height ' + box.height / scale);
  }, { hasTouch: true, isMobile: true }));

  test('the thumb drags and the arrows step', () => withPage(async (page) => {
    const bar = await page.locator('#SB_c').boundingBox();
    await page.mouse.click(bar.x + bar.width - 7, bar.y + 8); // right arrow
    await idle(page);
    assert.equal(await text(page, 'L_c'), 'Ausbreitungsgeschwindigkeit : 21 px/klick');
    const thumb = await page.locator('#SB_c .thumb').boundingBox();
    await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + 8);
    await page.mouse.down();
    await page.mouse.move(bar.x + bar.width + 50, thumb.y + 8, { steps: 5 });
    await page.mouse.up();
    await idle(page);
    assert.equal(await text(page, 'L_c'), 'Ausbreitungsgeschwindigkeit : 40 px/klick');
  }));
});

// Input queued during the fifth wait of a run from the start values, handed to the form when
// the run processes pending events; as on the desktop.
describe('input during a run', () => {
  const cases = [
    { name: 'Zeichne stops', act: ['b_lauf'], t: 5, caption: 'Zeichne', frames: 5 },
    { name: 'two clicks nest a new run', act: ['b_lauf', 'b_lauf'], t: 40, caption: 'Stop', frames: 40 },
    { name: 'Schritt takes one more step', act: ['b_step'], t: 6, caption: 'Zeichne', frames: 6 },
    { name: 'Reset', act: ['b_reset'], t: 0, caption: 'Zeichne', frames: 6 },
    { name: 'end mode change', act: ['RG1:1'], t: 0, caption: 'Zeichne', frames: 6, end: 'fixed' },
    { name: 'area click moves the end', act: ['PB1:300'], t: 30, caption: 'Stop', frames: 31, length: 300 },
    // An address changed by hand is shown at once, not overwritten by the run and taken at Stop.
    { name: 'address changed by hand', act: ['HASH:f=15&ende=fest&t=12'], t: 12, caption: 'Zeichne', frames: 6,
      end: 'fixed', f: 15 },
  ];
  for (const c of cases) {
    test(c.name, () => withPage(async (page) => {
      await page.evaluate((act) => {
        window.frameCount = 0;
        document.addEventListener('wellen-frame', () => {
          if (++window.frameCount !== 5) return;
          for (const a of act) {
            const [id, value] = a.split(':');
            if (id === 'HASH') {
              location.hash = value;
            } else if (id === 'PB1') {
              const r = document.getElementById('PB1').getBoundingClientRect();
              const x = r.left + (Number(value) + 0.5) * r.width / 650;
              document.getElementById('PB1').dispatchEvent(new PointerEvent('pointerdown',
                { clientX: x, clientY: r.top + 20, bubbles: true, pointerId: 1 }));
            } else if (value !== undefined) {
              document.querySelectorAll('#' + id + ' input')[Number(value)].click();
            } else {
              document.getElementById(id).click();
            }
          }
        });
      }, c.act);
      await page.locator('#b_lauf').click();
      await idle(page);
      assert.equal(await page.evaluate(() => window.frameCount), c.frames);
      assert.equal(await text(page, 'b_lauf'), c.caption);
      const args = ['--t', String(c.t)];
      if (c.end) args.push('--end', c.end);
      if (c.length) args.push('--length', String(c.length));
      if (c.f) args.push('--f', String(c.f));
      assert.equal(await shownFrame(page), toolFrame(args));
      if (c.f) {
        await page.waitForFunction(() => location.hash.startsWith('#f=15&c=20&laenge=400&ende=fest&richtung=oben&t=12&'));
        await page.waitForTimeout(500);
        assert.equal(await page.evaluate(() => window.wellen.frames), 1 + c.frames, 'nothing was taken later');
      }
    }));
  }

  test('Ende ends the run at once and offers a new start', () => withPage(async (page) => {
    await page.evaluate(() => {
      document.addEventListener('wellen-frame', (e) => {
        if (e.detail === 4) document.getElementById('b_ende').click();
      });
    });
    await page.locator('#b_lauf').click();
    await page.waitForFunction(() => window.wellen.closed && !window.wellen.busy);
    // Started after FormCreate's frame: the run drew three frames.
    assert.equal(await page.evaluate(() => window.wellen.frames), 4);
    assert.equal(await page.locator('#ended').isVisible(), true);
    assert.match(await page.locator('#ended').textContent(), /Das Programm wurde beendet/);
    await page.locator('#restart').click();
    await page.waitForFunction(() => window.wellen && window.wellen.frames === 1 && !window.wellen.busy);
    assert.equal(await text(page, 'b_lauf'), 'Zeichne');
  }));
});

describe('a lesson every student can follow', () => {
  // The rule engine finds no WCAG 2.2 A or AA violation in the page's states: at the start, in
  // a run, the menu open, the help, the presentation, and in the column of a narrow window.
  test('no violations found by the rule engine, in every state of the page', async () => {
    const found = [];
    const check = async (page, state) => {
      for (const v of await accessibilityViolations(page)) found.push(state + ': ' + v);
    };
    for (const size of [{ viewport: { width: 774, height: 566 } },
                        { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true }]) {
      const { page, context, problems } = await openPage(browser, size);
      try {
        const where = size.viewport.width + 'x' + size.viewport.height;
        await check(page, where + ' start');
        await page.evaluate(() => {
          document.addEventListener('wellen-frame', async () => {
            if (window.wellen.frames !== 5) return;
            window.checkedDuringRun = true;
          });
        });
        await page.locator('#SB_speed').focus();
        await page.keyboard.press('End');
        await page.locator('#b_lauf').click();
        await page.waitForFunction(() => window.checkedDuringRun);
        await check(page, where + ' run');
        await page.locator('#b_lauf').click();
        await idle(page);
        await page.locator('#menubar .menutitle').nth(1).click();
        await check(page, where + ' menu');
        await page.keyboard.press('Escape');
        await page.keyboard.press('F1');
        await page.locator('#helpDialog').waitFor();
        await check(page, where + ' help');
        await page.keyboard.press('Escape');
        // A situation remembered under a title asked for, the sequence as one link, and then the
        // presentation with the sequence's buttons and the title shown.
        await page.locator('#menubar .menutitle').nth(2).click();
        await page.locator('#situationMerken').click();
        await page.locator('#textDialog').waitFor();
        await check(page, where + ' title of a situation');
        await page.keyboard.press('Enter');
        await idle(page);
        await page.locator('#menubar .menutitle').nth(2).click();
        await page.locator('#abfolgeAlsLink').click();
        await page.locator('#sequenceLinkDialog').waitFor();
        await check(page, where + ' the sequence as a link');
        await page.keyboard.press('Escape');
        await page.keyboard.press('F5');
        await page.waitForFunction(() => document.body.classList.contains('presenting'));
        await check(page, where + ' presentation');
        await page.keyboard.press('Escape');
        await idle(page);
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, []);
    }
    assert.deepEqual(found, []);
  });

  // The reflection lesson through the accessibility tree alone, no pixels: what a screen reader
  // hears while a fixed end's run goes on, with nodes and antinodes marked.
  test('the reflection lesson, heard', () => withPage(async (page) => {
    await page.locator('#RG1 input').nth(1).check();
    await page.locator('#menubar .menutitle').nth(1).click();
    await page.locator('#knotenUndBaeuche').click();
    await idle(page);
    await page.evaluate(() => {
      window.heard = [];
      new MutationObserver(() => window.heard.push(document.getElementById('announce').textContent))
        .observe(document.getElementById('announce'), { childList: true, characterData: true, subtree: true });
    });
    await page.locator('#SB_speed').focus();
    await page.keyboard.press('Home');
    await page.locator('#b_lauf').click();
    await idle(page);
    await page.waitForFunction(() => window.wellen.drawn.t === 40);
    // Short news, the whole scene on request: the end's moment and the run's end are heard (the
    // last may wait a second for the one before), the marks are in the drawing area's name.
    await page.waitForFunction(() => window.heard.join(' | ').includes('Der Lauf ist zu Ende, Schritt 40.'));
    const heard = await page.evaluate(() => window.heard);
    assert.match(heard.join(' | '), /Die Welle erreicht das feste Ende: Reflexion mit Phasensprung\./);
    for (const said of heard) assert.ok(said.split(' ').length <= 25, said);
    const scene = await page.locator('#PB1').getAttribute('aria-label');
    assert.match(scene, /Über den ganzen Wellenträger hat sich eine stehende Welle gebildet\./);
    assert.match(scene, /Knoten bei 400, 300, 200, 100 und 0 px; Bäuche bei 350, 250, 150 und 50 px\./);
    // Schritt back: the scene at once, the phase jump in words, the fronts' places.
    await page.keyboard.press('Control+ArrowLeft');
    await page.keyboard.press('Control+ArrowLeft');
    await page.keyboard.press('Control+ArrowLeft');
    await page.keyboard.press('Control+ArrowLeft');
    await page.keyboard.press('Control+ArrowLeft');
    await idle(page);
    const snapshot = await page.locator('body').ariaSnapshot();
    assert.match(snapshot, /Schritt 35/);
    assert.match(snapshot, /ein Berg kommt als Tal zurück/);
    assert.match(snapshot, /Die reflektierte Welle ist 300 px zurückgelaufen \(drei Viertel der Länge\), bis 100 px\./);
    // The sliders read their values with the unit.
    assert.equal(await page.locator('#SB_f').getAttribute('aria-valuetext'), '10 Hz');
    assert.equal(await page.locator('#SB_c').getAttribute('aria-valuetext'), '20 px je Schritt, 2000 px je Sekunde');
    assert.equal(await page.locator('#SB_c').getAttribute('title'), 'Ausbreitungsgeschwindigkeit: 20 px/klick = 2000 px/s');
    assert.equal(await page.locator('#SB_speed').getAttribute('aria-valuetext'), '1 ms Pause');
    // Each mode, from a link and a step: what is heard, and what the drawing area's name says
    // of the whole scene.
    const modes = [
      { link: 'ende=fest&laenge=300&erreger=1&t=600', heard: /^Schritt 601: Resonanz bei der 3\. Eigenschwingung: eingeschwungen/,
        scene: /Erreger reflektiert, Dämpfung 5 %\..*Die Wellen laufen zwischen Erreger und Ende hin und her.*gezeichnet im Maßstab 1 : \d+/ },
      { link: 'ende=fest&laenge=330&erreger=1&daempfung=0&knoten=1&t=3000', heard: /Schwebungen, keine stehende Welle; größte Auslenkung \d+ px\./,
        scene: /Erreger reflektiert, ungedämpft\..*Keine Knoten markiert/ },
      { link: 'ende=uebergang&c2=10&t=19', heard: /r = -0,33 wird reflektiert, τ = 0,67 läuft weiter\..*Schritt 20:/,
        scene: /Übergang in ein dichteres Medium bei 400 px/ },
      { link: 'ende=fest&puls=1&knoten=1&t=39', heard: /Der reflektierte Wellenberg erreicht den Anfang\./,
        scene: /Einzelner Wellenberg: keine stehende Welle/ },
      { link: 'ende=lose&daempfung=3&t=30', heard: /^Schritt 31: die reflektierte Welle ist bis \d+ px zurückgelaufen\.$/,
        scene: /^Zeichenfläche: Loses Ende bei 400 px\. Dämpfung 3 %\. Schritt 31\./ },
    ];
    for (const mode of modes) {
      // (The page writes its own situation into the address 0.4 s after a change: the link is
      // given again until it is taken.)
      await page.waitForFunction((fragment) => {
        const t = Number(fragment.match(/t=(\d+)/)[1]);
        if (window.wellen.drawn.t === t && location.hash.includes('&t=' + t)) return true;
        location.hash = fragment;
        return false;
      }, mode.link, { polling: 300 });
      await idle(page);
      await page.evaluate(() => { window.heard = []; });
      await page.locator('#b_step').click();
      await page.waitForFunction((pattern) => window.heard.some((said) => new RegExp(pattern).test(said)),
        mode.heard.source, { timeout: 5000 }).catch(() => {});
      const said = await page.evaluate(() => window.heard);
      assert.ok(said.some((text) => mode.heard.test(text)), mode.link + ': ' + said.join(' | '));
      for (const text of said) assert.ok(text.split(' ').length <= 25, text);
      assert.match(await page.locator('#PB1').getAttribute('aria-label'), mode.scene, mode.link);
    }
  }));

  // WCAG 1.4.12: with the spacing a reading stylesheet forces, at the form's size, on a laptop and
  // on a phone, no text is clipped, leaves its frame or runs into another text or control, also
  // once the longest captions are shown; without it, the layout is exactly the window's again.
  test('text spacing: every text keeps its room, at every size', () => withPage(async (page) => {
    // The layout follows a text's size before the frame after next.
    const settled = () => page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(resolve)))));
    const boxes = () => page.evaluate(() => [...document.querySelectorAll('#Form1 *')].map((e) => {
      const r = e.getBoundingClientRect();
      return [e.id || e.className, r.left, r.top, r.width, r.height].join(' ');
    }));
    for (const [width, height] of [[774, 566], [1280, 800], [320, 568]]) {
      await page.setViewportSize({ width, height });
      await page.waitForFunction((w) => innerWidth === w, width);
      await settled();
      const planned = await boxes();
      assert.deepEqual(await page.evaluate(layoutFaults), [], width + ' without spacing');
      await page.evaluate((css) => {
        const style = document.createElement('style');
        style.id = 'testSpacing';
        style.textContent = css;
        document.head.append(style);
      }, textSpacing);
      await settled();
      assert.deepEqual(await page.evaluate(layoutFaults), [], width + ' spaced');
      // The longest captions, c in px/s beside it, f and c at their largest, by a link; then
      // the start values again.
      // (The page writes its own situation into the address 0.4 s after a change, over a link
      // given meanwhile: the link is given again until it is taken.)
      const captions = async (link, caption) => {
        await page.waitForFunction(([fragment, text]) => {
          if (document.getElementById('L_c').textContent === text) return true;
          if (location.hash.slice(1) !== fragment) location.hash = fragment;
          return false;
        }, [link, caption], { polling: 100 });
        await idle(page);
        await settled();
      };
      await captions('f=20&c=40&sekunden=1&ende=fest', 'Ausbreitungsgeschw. : 40 px/klick = 4000 px/s');
      assert.deepEqual(await page.evaluate(layoutFaults), [], width + ' spaced, longest captions');
      // The picture keeps its own spacing: its texts (drawn as vectors where it is scaled) meet
      // none of the others, the wavelength's "200 px" not the legend's "einlaufend".
      const drawn = await page.evaluate(pictureTexts);
      assert.ok(width === 774 || drawn.texts.length > 0, width + ' drawn as vectors');
      assert.deepEqual(textsMeeting(drawn.texts), [], width + ' the picture spaced');
      await captions('f=10&c=20&sekunden=0&ende=unendlich', 'Ausbreitungsgeschwindigkeit : 20 px/klick');
      await page.evaluate(() => document.getElementById('testSpacing').remove());
      await settled();
      assert.deepEqual(await boxes(), planned, width + ' after the spacing');
    }
    assert.deepEqual(await page.evaluate(() => window.wellen.problems), []);
  }));

  // The scroll bars in forced colours (a high-contrast theme) keep their arrows' triangles and a
  // filled thumb, and their track's edge stands out from the form by 3 : 1 or more.
  test('the scroll bars in forced colours and against the form', () => withPage(async (page) => {
    const contrast = await page.evaluate(() => {
      const luminance = (css) => {
        const [r, g, b] = css.match(/\d+/g).slice(0, 3).map((v) => {
          const c = v / 255;
          return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const edge = luminance(getComputedStyle(document.getElementById('SB_f')).borderTopColor);
      const form = luminance(getComputedStyle(document.getElementById('Form1')).backgroundColor);
      return (Math.max(edge, form) + 0.05) / (Math.min(edge, form) + 0.05);
    });
    assert.ok(contrast >= 3, 'track against the form ' + contrast.toFixed(2));
    await page.emulateMedia({ forcedColors: 'active' });
    const forced = await page.evaluate(() => ['down', 'up'].map((side) => {
      const arrow = getComputedStyle(document.querySelector('#SB_f .' + side), '::after');
      const thumb = getComputedStyle(document.querySelector('#SB_f .thumb'));
      const bar = getComputedStyle(document.getElementById('SB_f'));
      return [arrow.borderTopColor, arrow.borderBottomColor, side === 'down' ? arrow.borderRightColor : arrow.borderLeftColor,
              thumb.backgroundColor !== bar.backgroundColor];
    }));
    for (const [top, bottom, point, filled] of forced) {
      assert.deepEqual([top, bottom], ['rgba(0, 0, 0, 0)', 'rgba(0, 0, 0, 0)']);
      assert.notEqual(point, 'rgba(0, 0, 0, 0)');
      assert.equal(filled, true);
    }
  }));

  // On a phone the picture is far narrower than its 650 px: drawn at the device's resolution, its
  // texts as large as the page's own (at most twice theirs), none running into another; saved,
  // it is wellen-frame's frame all the same.
  test('on a phone the picture\'s texts are readable, the saved frame unchanged', async () => {
    const link = 'ende=fest&t=35&knoten=1&sekunden=1&linien=1';
    const png = toolFile(['--end', 'fixed', '--t', '35', '--nodes', '--seconds', '--lines'], '--png');
    for (const size of [{ viewport: { width: 320, height: 568 } },
                        { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true }]) {
      const { page, context, problems } = await openPage(browser, size, pageUrl + '#' + link);
      try {
        const where = JSON.stringify(size.viewport);
        await page.waitForFunction(() => window.wellen.drawn.t === 35 && !window.wellen.busy);
        const drawn = await page.evaluate(pictureTexts);
        assert.equal(drawn.width, Math.round(drawn.shown * drawn.ratio), where + ' device pixels');
        const large = Math.min(11, 2 * 11 * drawn.shown / 650);
        for (const t of drawn.texts) assert.ok(t.size * drawn.shown / 650 >= large - 0.5, `${where} "${t.text}" ${t.size}`);
        assert.ok(drawn.texts.some((t) => t.text.startsWith('Lamda')) && drawn.texts.some((t) => t.text === 'K'), where);
        assert.deepEqual(textsMeeting(drawn.texts), [], where);
        const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+s')]);
        assert.deepEqual(readFileSync(await download.path()), png, where + ' saved');
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, []);
    }
  });

  // The focus goes back where it was after a menu command and after the presentation; after
  // "Ende" nothing behind the notice is reachable.
  test('focus returns, and nothing is reachable behind the end', () => withPage(async (page) => {
    await page.locator('#b_step').focus();
    // Home and End go to a menu's first and last entry.
    await page.keyboard.press('F10');
    const focused = () => page.evaluate(() => document.activeElement.id);
    for (const [key, entry] of [['End', 'beenden'], ['Home', 'bildSpeichern'], ['ArrowUp', 'beenden'], ['Home', 'bildSpeichern']]) {
      await page.keyboard.press(key);
      assert.equal(await focused(), entry, key);
    }
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('End');
    assert.equal(await focused(), 'buchstabentastenAus');
    await page.keyboard.press('Escape');
    assert.equal(await focused(), 'b_step');
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter'); // Stehende Welle weiterlaufen lassen
    await idle(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'b_step');
    await page.keyboard.press('F5');
    await page.waitForFunction(() => document.body.classList.contains('presenting'));
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.body.classList.contains('presenting'));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'b_step');
    await page.locator('#b_ende').click();
    await page.waitForFunction(() => window.wellen.closed);
    // The notice is said with the focus on "Neu starten": a dialog named by its text.
    const notice = page.getByRole('alertdialog', { name: 'Das Programm wurde beendet.' });
    assert.equal(await notice.isVisible(), true);
    assert.equal(await notice.evaluate((dialog) => dialog.contains(document.activeElement)), true);
    assert.equal(await focused(), 'restart');
    for (let i = 0; i < 6; i++) {
      await page.keyboard.press('Tab');
      const where = await page.evaluate(() => document.activeElement.closest('#client, #menubar') === null);
      assert.ok(where, 'Tab stays out of the ended form');
    }
  }));

  // Zoom and small screens: the column below a drawing area as wide as the window, no scrolling
  // sideways; text grows with the zoom; the help fits the window.
  test('a narrow window shows the controls in a column, nothing wider than the window', async () => {
    for (const size of [{ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true },
                        { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, hasTouch: true },
                        { viewport: { width: 320, height: 200 }, deviceScaleFactor: 4 }]) {
      const { page, context, problems } = await openPage(browser, size);
      try {
        const where = JSON.stringify(size.viewport);
        assert.equal(await page.evaluate(() => document.documentElement.classList.contains('narrow')), true, where);
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth + 1), where);
        const area = await page.locator('#PB1').boundingBox();
        assert.ok(area.width >= size.viewport.width - 40, where + ' drawing area ' + area.width);
        if (process.env.WELLEN_SHOTS) await page.screenshot({ path: join(process.env.WELLEN_SHOTS, `narrow-${size.viewport.width}x${size.viewport.height}.png`), fullPage: true });
        await page.keyboard.press('F1');
        const help = await page.locator('#helpDialog').boundingBox();
        assert.ok(help.x >= 0 && help.x + help.width <= size.viewport.width + 1, where + ' help');
        await page.keyboard.press('Escape');
        // On a touch screen every slider is at least 24 px high, and no label lies on a control.
        if (size.hasTouch) {
          const bar = await page.locator('#SB_f').boundingBox();
          assert.ok(bar.height >= 24, where + ' slider ' + bar.height);
          assert.deepEqual(await page.evaluate(touchLayoutFaults), [], where);
        }
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, []);
    }
    // The form's own size and a laptop keep the window's layout.
    const { page, context } = await openPage(browser, { viewport: { width: 1280, height: 800 } });
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('narrow')), false);
    await context.close();
  });
});

