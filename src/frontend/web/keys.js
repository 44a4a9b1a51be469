// The keys of the view shown, as the form binds them (its tables, read at start-up): the
// window's, or the presentation's while it is shown. Keys go to an open dialog or menu first.
import { $, status } from './page.js';
import { Input, offered, post } from './queue.js';
import { menuIsOpen } from './menu.js';

// windowKeys, presentationKeys: the form's tables of each key and the input it gives
// (wellen_page_setup), of which those are bound that the page offers.
export function bindKeys(windowKeys, presentationKeys) {
  const bound = (table) => table.filter((b) => offered(b.input[0]));
  const inWindow = bound(windowKeys);
  const inPresentation = bound(presentationKeys);
  // Ctrl stands for Cmd on a Mac keyboard too.
  document.addEventListener('keydown', (e) => {
    if (e.altKey || document.querySelector('dialog[open]') || menuIsOpen()) return;
    // Enter and Space press the presentation's control that has the focus.
    if ((e.key === 'Enter' || e.key === ' ') && $('presentationControls').contains(document.activeElement)) return;
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    const ctrl = e.ctrlKey || e.metaKey;
    const table = status.presenting ? inPresentation : inWindow;
    const binding = table.find((b) => b.key === key && b.ctrl === ctrl && b.shift === e.shiftKey);
    if (!binding) return;
    // A letter alone acts only where it cannot surprise: in the presentation, and when the
    // drawing area has the focus (not while speech input or a screen reader is on a control).
    if (!ctrl && key.length === 1 && !status.presenting && document.activeElement !== $('PB1')) return;
    e.preventDefault();
    post(binding.input[0], binding.input[1]);
  }, true);
  // Esc ends the browser's full screen by itself; the presentation ends with it.
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && status.presenting) post(Input.LeavePresentation);
  });
}
