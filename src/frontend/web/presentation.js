// The presentation: the drawing area alone, and its line of f and c.
import { $, status } from './page.js';
import { Input, post } from './queue.js';
import { program } from './program.js';

// The drawing area alone, full screen where the browser allows it, else filling the window.
// The focus goes back where it was when the presentation began.
let focusBeforePresenting = null;
export function pagePresent(on) {
  on = Boolean(on);
  if (on && !status.presenting) focusBeforePresenting = document.activeElement;
  document.body.classList.toggle('presenting', on);
  status.presenting = on;
  if (on) showPresentationControls();
  else $('presentationControls').classList.add('hiddenControls');
  if (!on && focusBeforePresenting && focusBeforePresenting.isConnected) {
    focusBeforePresenting.focus();
    focusBeforePresenting = null;
  }
  if (on && document.documentElement.requestFullscreen && !document.fullscreenElement) {
    document.documentElement.requestFullscreen().catch(() => {});
  } else if (!on && document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  }
}

export function pageShowInfo(text) {
  $('presentationInfo').textContent = text;
}

// The controls for finger and pointer: shown on a touch or a move of the pointer, hidden after a
// while, unless one of them has the focus (a keyboard's user is on them).
const kControlsShownFor = 4000;
let hideControls = 0;
export function showPresentationControls() {
  const controls = $('presentationControls');
  controls.classList.remove('hiddenControls');
  clearTimeout(hideControls);
  hideControls = setTimeout(function hide() {
    if (controls.contains(document.activeElement)) {
      hideControls = setTimeout(hide, kControlsShownFor);
      return;
    }
    controls.classList.add('hiddenControls');
  }, kControlsShownFor);
}

export function setUpPresentationControls() {
  const controls = $('presentationControls');
  for (const button of controls.querySelectorAll('button')) {
    button.addEventListener('click', () => {
      showPresentationControls();
      post(Input[button.dataset.input]);
    });
  }
  controls.addEventListener('focusin', showPresentationControls);
}

// A finger (or a pen) in the presentation, taken when it lifts: a swipe to the left is the next
// step, to the right the step back; a tap shows the controls, and while they show, sets the end.
// On a probe or the ruler's end it drags that, as in the form, unless a handler waits (a run
// between its frames, a step's pause): the program is not called into then, since a call
// during the wait leaves the waiting handler never resumed; the finger swipes or taps as
// ever. True when the press is the presentation's to take.
const kSwipe = 0.06;
export function presentationTouch(down, column, row) {
  if (!status.presenting || down.pointerType === 'mouse') return false;
  if (!status.busy && program.grabs(column(down), row(down))) return false;
  const canvas = $('PB1');
  const shown = !$('presentationControls').classList.contains('hiddenControls');
  const up = (e) => {
    canvas.removeEventListener('pointerup', up);
    canvas.removeEventListener('pointercancel', up);
    const dx = e.clientX - down.clientX;
    const dy = e.clientY - down.clientY;
    if (e.type === 'pointerup' && Math.abs(dx) > kSwipe * innerWidth && Math.abs(dx) > 2 * Math.abs(dy)) {
      post(dx < 0 ? Input.Step : Input.StepBack);
      return;
    }
    showPresentationControls();
    if (e.type === 'pointerup' && shown) post(Input.Area, column(down));
  };
  canvas.addEventListener('pointerup', up);
  canvas.addEventListener('pointercancel', up);
  return true;
}
