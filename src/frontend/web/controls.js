// The controls of the form: the scroll bars, buttons, radio groups and the drawing area wired to
// the queue of input, and what the program calls to show the values it sets.
import { $, kWidth, status } from './page.js';
import { presentationTouch, showPresentationControls } from './presentation.js';
import { Input, formItems, formPositions, post } from './queue.js';
import { layoutRadioGroup } from './layout.js';
import { ScrollBar } from './scroll_bar.js';

let bars = [];

export function setUpControls() {
  bars = [new ScrollBar($('SB_f'), Input.ScrollF), new ScrollBar($('SB_c'), Input.ScrollC),
          new ScrollBar($('SB_speed'), Input.ScrollSpeed)];
  const buttons = { b_lauf: Input.Lauf, b_step: Input.Step, b_reset: Input.Reset,
                    b_ende: Input.Quit, b_undo: Input.Undo };
  for (const id in buttons) $(id).addEventListener('click', () => post(buttons[id]));
  ['RG1', 'RG2'].forEach((name, group) => {
    const g = $(name);
    layoutRadioGroup(g);
    g.addEventListener('change', (e) => post(Input.Mode + group, Number(e.target.value)));
  });

  // Any mouse button or a touch sets the end at the column under the pointer, whatever the
  // zoom. A further button pressed while one is held reports its place even outside the area.
  // The picture lies centred in the canvas's box at its own proportions (in the presentation
  // the box is the screen's).
  const canvas = $('PB1');
  const column = (e) => {
    const r = canvas.getBoundingClientRect();
    const shown = Math.min(r.width, (r.height * canvas.width) / canvas.height);
    return Math.floor(((e.clientX - r.left - (r.width - shown) / 2) * kWidth) / shown);
  };
  // The row too, for a press: near a probe's line or the ruler's end it grabs that handle. In the
  // picture's units, which the program takes to the frame's (a picture laid out for the back row
  // or a phone has its caption band above the frame).
  const row = (e) => {
    const r = canvas.getBoundingClientRect();
    const shown = Math.min(r.height, (r.width * canvas.height) / canvas.width);
    return Math.floor(((e.clientY - r.top - (r.height - shown) / 2) * kWidth * canvas.height)
                      / (canvas.width * shown));
  };
  // Whether the form has the press (else the presentation's swipe or tap has the touch).
  let pressed = false;
  canvas.addEventListener('pointerdown', (e) => {
    try {
      canvas.setPointerCapture(e.pointerId);
    } catch {
      // A pointer already gone (lifted while the page was busy) cannot be captured; its press
      // still counts.
    }
    pressed = !presentationTouch(e, column, row);
    if (pressed) post(Input.Press, column(e) * 1024 + Math.min(1023, Math.max(0, row(e))));
  });
  for (const end of ['pointerup', 'pointercancel']) {
    canvas.addEventListener(end, (e) => {
      if (e.buttons !== 0) return;
      pressed = false;
      post(Input.Release);
    });
  }
  canvas.addEventListener('pointermove', (e) => {
    if (status.presenting && e.pointerType === 'mouse') showPresentationControls();
    if (status.presenting && e.pointerType !== 'mouse' && !pressed) return;
    if (e.button >= 0 && (e.buttons & (1 << [0, 2, 1, 3, 4][e.button]))) post(Input.Area, column(e));
    // Held and moved: a probe or the ruler's end grabbed by the press follows (else nothing).
    else if (e.buttons !== 0) post(Input.Drag, column(e));
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // "Stehende Welle weiterlaufen lassen" by its box too; its menu entry and the key W switch it
  // through the form.
  const standing = $('stehendeWelleBox');
  standing.addEventListener('change', () => {
    pageShowOption(standing.dataset.toggle, standing.checked);
    post(Input[standing.dataset.toggle], standing.checked ? 1 : 0);
  });
}

export function pagePosition(bar) { return formPositions[bar]; }

export function pageSetPosition(bar, position) {
  position = bars[bar].clamp(position);
  if (position === formPositions[bar]) return 0;
  formPositions[bar] = position;
  bars[bar].show(position);
  return 1;
}

export function pageItemIndex(group) { return formItems[group]; }

export function pageSetItemIndex(group, index) {
  formItems[group] = index;
  const item = document.querySelector('#' + ['RG1', 'RG2'][group] + ' input[value="' + Number(index) + '"]');
  if (item) item.checked = true;
}

// A group out of use ("Ende" while a boundary takes the end's place): its buttons disabled, which
// greys them, keeps them from Tab and tells a screen reader.
export function pageSetGroupEnabled(group, enabled) {
  const element = $(['RG1', 'RG2'][group]);
  element.classList.toggle('disabled', !enabled);
  element.setAttribute('aria-disabled', enabled ? 'false' : 'true');
  for (const input of element.querySelectorAll('input')) input.disabled = !enabled;
}

export function pageSetCaption(control, text) {
  $(['L_f', 'L_c', 'b_lauf'][control]).textContent = text;
  if (control === 2) $('presentLauf').textContent = text;
}

// An option shown by its menu entry and by any box for it (each names its input in data-toggle).
export function pageShowOption(input, on) {
  // The one-letter keys off: the menu shows them no more (keys.js gives them nothing).
  if (input === 'LetterKeysOff') document.documentElement.classList.toggle('noLetters', Boolean(on));
  for (const element of document.querySelectorAll('[data-toggle="' + input + '"]')) {
    if (element.type === 'checkbox') element.checked = Boolean(on);
    else element.setAttribute('aria-checked', on ? 'true' : 'false');
  }
}

