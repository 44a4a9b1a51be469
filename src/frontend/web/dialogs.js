// The page's dialogs: what the program asks (a place, a number, the values' separators, a
// worksheet's moments, how to save the picture for print), its messages, and the progress of
// saving the animation.
import { $ } from './page.js';
import { Input, post } from './queue.js';

// The dialogs' own buttons: closing, "Abbrechen" of the animation, the picture's two formats.
let cancelled = false;
export function setUpDialogs() {
  for (const dialog of document.querySelectorAll('dialog')) {
    for (const button of dialog.querySelectorAll('.close')) {
      button.addEventListener('click', () => dialog.close());
    }
  }
  $('cancelAnimation').addEventListener('click', () => { cancelled = true; });
  $('animationDialog').addEventListener('cancel', (e) => {
    e.preventDefault();
    cancelled = true;
  });
  $('savePng').addEventListener('click', () => {
    $('pictureDialog').close();
    post(Input.SavePicture);
  });
  $('saveSvg').addEventListener('click', () => {
    $('pictureDialog').close();
    post(Input.SaveSvg);
  });
}

// The progress of saving the animation, in its dialog; resolves after the browser has painted
// it and taken any click, to 0 once "Abbrechen" was pressed.
export function pageProgress(done, total) {
  const dialog = $('animationDialog');
  if (total === 0) {
    if (dialog.open) dialog.close();
    return Promise.resolve(0);
  }
  if (!dialog.open) {
    cancelled = false;
    dialog.showModal();
  }
  const bar = $('animationProgress');
  bar.max = total;
  bar.value = done;
  return new Promise((resolve) => setTimeout(() => resolve(cancelled ? 0 : 1), 0));
}

// Asks for a place on the medium, 0 to last, offering one: the place, or -1 when cancelled. The
// number field refuses what lies outside (the browser says why) until it is put right.
export function pageAskPlace(last, offered) {
  const dialog = $('placeDialog');
  const input = $('placeInput');
  input.max = last;
  input.value = offered;
  $('placeRange').textContent = '(0 – ' + last + ')';
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const x = Number(input.value);
      resolve(dialog.returnValue === 'ok' && Number.isInteger(x) && x >= 0 && x <= last ? x : -1);
    }, { once: true });
    dialog.showModal();
    input.select();
  });
}

// Asks for a whole number from minimum to maximum in the number dialog, offering one; minimum - 1
// when cancelled.
export function pageAskNumber(title, question, minimum, maximum, offered) {
  const dialog = $('numberDialog');
  const input = $('numberInput');
  $('numberTitle').textContent = title;
  $('numberQuestion').textContent = question;
  $('numberRange').textContent = '(' + minimum + ' – ' + maximum + ')';
  input.min = minimum;
  input.max = maximum;
  input.value = offered;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const n = Number(input.value);
      resolve(dialog.returnValue === 'ok' && Number.isInteger(n) && n >= minimum && n <= maximum ? n : minimum - 1);
    }, { once: true });
    dialog.showModal();
    input.select();
  });
}

// Asks for a line of text in the text dialog, with a title and a question, offering one; null
// when cancelled. The form reads it (and asks again, saying why, where it cannot take it).
export function pageAskText(title, question, offered) {
  $('textTitle').textContent = title;
  $('textQuestion').textContent = question;
  // A number offered (the fine frequency) brings a tablet's keypad of digits; a situation's
  // title, offered none, the whole keyboard.
  $('textInput').inputMode = /\d/.test(offered) ? 'decimal' : 'text';
  return askLine($('textDialog'), $('textInput'), offered);
}

// Asks how to separate the values: 0 by commas, 1 by semicolons with decimal commas (German
// spreadsheets), -1 when cancelled.
export function pageAskCsv() {
  const dialog = $('csvDialog');
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve({ comma: 0, german: 1 }[dialog.returnValue] ?? -1), { once: true });
    dialog.showModal();
    $('csvComma').focus();
  });
}

// Opens a dialog of one text field, offering a text: what was typed, null when cancelled.
function askLine(dialog, input, offered) {
  input.value = offered;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok' ? input.value : null), { once: true });
    dialog.showModal();
    input.select();
  });
}

// Asks for a worksheet's four moments as text, offering some; null when cancelled.
export function pageAskSteps(offered) {
  return askLine($('stepsDialog'), $('stepsInput'), offered);
}

// Asks how to save the picture for print: -1 when cancelled, 0 for SVG, else the PNG's width.
export function pageAskPrint(offered) {
  const dialog = $('printDialog');
  const input = $('printWidth');
  input.value = offered;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const width = Number(input.value);
      if (dialog.returnValue === 'svg') resolve(0);
      else if (dialog.returnValue === 'png' && Number.isInteger(width)
               && width >= Number(input.min) && width <= Number(input.max)) resolve(width);
      else resolve(-1);
    }, { once: true });
    dialog.showModal();
  });
}

export function pageShowMessage(title, text) {
  $('messageTitle').textContent = title;
  $('messageText').textContent = text;
  pageShowDialog('messageDialog');
}

export function pageShowDialog(id) {
  const dialog = $(id);
  if (!dialog.open) dialog.showModal();
}
