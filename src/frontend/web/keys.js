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
    // A letter alone acts wherever the focus is but in a text field, as the menu shows it,
    // unless the letters are turned off (for speech input); in the presentation always.
    if (!ctrl && key.length === 1 && key !== ' ' && !status.presenting
        && (inTextField(document.activeElement) || document.documentElement.classList.contains('noLetters'))) return;
    e.preventDefault();
    post(binding.input[0], binding.input[1]);
  }, true);
  // Esc ends the browser's full screen by itself; the presentation ends with it.
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && status.presenting) post(Input.LeavePresentation);
  });
}

// Where a letter is typed, not a key: a field of text (not a check box, a radio or a button).
function inTextField(element) {
  if (!element) return false;
  if (element.isContentEditable || element.tagName === 'TEXTAREA') return true;
  return element.tagName === 'INPUT' && !['checkbox', 'radio', 'button', 'submit', 'reset', 'range', 'file'].includes(element.type);
}
