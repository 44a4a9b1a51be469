// The page's side of the browser front end, the bridge: the queue of input and the functions
// the program calls (web_front_end.cpp) to read and set the controls, show a frame, wait and
// save. Behaviour is the form's (C++); this only shows what the form sets and queues what the
// user does, handing it over when no handler runs or when the form processes pending events.
// The form's input kinds by name, and the window's keys with the input each gives: read from
// the program when it starts (wellen_page_setup).
let Input = {};
let keyBindings = [];
let presentationKeys = [];
// Of the commands that only a front end carries out, those the page offers.
const pageCommands = ['SavePicture', 'SaveSvg', 'CopyPicture', 'SaveAnimation', 'SaveValues', 'SaveValuesOverTime',
                      'SavePrintPicture', 'SaveWorksheet',
                      'Presentation', 'LeavePresentation', 'Help', 'About'];
const kWidth = 650, kHeight = 260;
const $ = (id) => document.getElementById(id);

const queue = [];
let busy = true; // FormCreate runs first
let ended = false;
// The values the form has seen; the controls may be ahead of them while input is queued.
const formPositions = [0, 0, 0];
const formItems = [0, 0];
let bars = [];
// For tests and curious teachers: how many frames were shown, what the last was drawn from
// (f, c, t, laenge, and the items of "Ende" and "Auslenkung"), how many inputs the form has
// been handed, and whether a handler runs.
const status = { frames: 0, delivered: 0, get busy() { return busy; }, get closed() { return ended; } };
window.wellen = status;
// The faults the page meets (script errors, refused promises, the program's error output,
// anything its security policy blocks), for the tests in every engine and a teacher's report.
status.problems = [];
function noteProblem(what) {
  if (status.problems.length < 50) status.problems.push(String(what).slice(0, 300));
}
addEventListener('error', (e) => noteProblem('error: ' + e.message));
addEventListener('unhandledrejection', (e) => noteProblem('refused: ' + ((e.reason && e.reason.message) || e.reason)));
document.addEventListener('securitypolicyviolation', (e) =>
  noteProblem('blocked: ' + e.violatedDirective + ' ' + e.blockedURI));

function post(kind, value) {
  if (ended) return;
  queue.push([kind, value | 0]);
  pump();
}

// The situation a link asks for: at the start, and when the address's fragment is changed by
// hand or by a link on the same page. Taken once no handler runs, or during a run with the
// next pending input, so that the run shows it at once instead of overwriting it.
let pendingLink = null;
let shownLink = '';
const kLinkInput = -1;
addEventListener('hashchange', () => {
  if (location.hash.slice(1) === shownLink) return;
  pendingLink = location.hash;
  if (busy) queue.push([kLinkInput, 0]);
  pump();
});

// The pending link's fragment for the program, as UTF-8 after one byte that says whether it was
// cut; null when none is pending. The fragment is only ever text to the program; a long one is
// passed as far as any real link goes.
function pageTakeLink() {
  if (pendingLink === null) return null;
  const kLongest = 4000;
  const bytes = new TextEncoder().encode((pendingLink.length > kLongest ? '1' : '0') + pendingLink.slice(0, kLongest));
  pendingLink = null;
  return bytes;
}

// What a screen reader is to say, politely: the scene after a command, a moment of a run.
function pageAnnounce(text) {
  $('announce').textContent = text;
}

// What the program did not take of a link, in one line below the drawing area, as text.
function pageShowLinkNote(note) {
  $('linkNote').textContent = note;
  $('linkNote').title = note;
  $('linkNote').hidden = note === '';
}

// Hands the queue to the form unless a handler runs; one that waits returns to the browser
// and takes the queue itself when it processes pending events.
function pump() {
  if (busy || ended) return;
  if (pendingLink !== null) program.applyPendingLink();
  if (queue.length === 0) return;
  busy = true;
  program.runPending().then(() => {
    busy = false;
    pump();
  });
}

// The next input the form has not seen yet, as [kind, value], or null.
function pageNextInput() {
  while (queue.length > 0 && !ended) {
    const [kind, value] = queue.shift();
    if (kind === kLinkInput) {
      if (pendingLink === null) continue;
      return [kind, value];
    }
    if (kind <= Input.ScrollSpeed) {
      if (formPositions[kind] === value) continue;
      formPositions[kind] = value;
    } else if (kind === Input.Mode || kind === Input.Direction) {
      if (formItems[kind - Input.Mode] === value) continue;
      formItems[kind - Input.Mode] = value;
    }
    status.delivered++;
    return [kind, value];
  }
  return null;
}

function pagePosition(bar) { return formPositions[bar]; }

function pageSetPosition(bar, position) {
  position = bars[bar].clamp(position);
  if (position === formPositions[bar]) return 0;
  formPositions[bar] = position;
  bars[bar].show(position);
  return 1;
}

function pageItemIndex(group) { return formItems[group]; }

function pageSetItemIndex(group, index) {
  formItems[group] = index;
  const item = document.querySelector('#' + ['RG1', 'RG2'][group] + ' input[value="' + Number(index) + '"]');
  if (item) item.checked = true;
}

function pageSetCaption(control, text) {
  $(['L_f', 'L_c', 'b_lauf'][control]).textContent = text;
}

let context = null;
let areaName = '';
// rgba: the frame's bytes in the program's memory, valid during the call.
function pageShowFrame(rgba, description, drawn) {
  const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
  context.putImageData(new ImageData(pixels, kWidth, kHeight), 0, 0);
  pageFrameShown(description, drawn);
}

// A frame is on the canvas, as pixels or as vectors.
function pageFrameShown(description, drawn) {
  if (vectors) strokePath();
  status.drawn = JSON.parse(drawn);
  $('PB1').setAttribute('aria-label', areaName + ': ' + description);
  status.frames++;
  if (status.frames === 1) status.firstFrameAt = performance.now();
  document.dispatchEvent(new CustomEvent('wellen-frame', { detail: status.frames }));
}

// The wait after a frame, to the millisecond. A timer set from a timer fires 4 ms late at the
// earliest, and each wait is set from the end of the last: the last few milliseconds pass as
// message tasks instead, which the browser runs at once, input and painting in between.
const ticks = new MessageChannel();
function pageWait(milliseconds) {
  const until = performance.now() + milliseconds;
  return new Promise((resolve) => {
    const check = () => {
      const left = until - performance.now();
      if (left <= 0) {
        resolve();
      } else if (left > 8) {
        setTimeout(check, left - 5);
      } else {
        ticks.port1.onmessage = check;
        ticks.port2.postMessage(0);
      }
    };
    check();
  });
}

// A page cannot end its browser: "Ende" ends the program in the page and offers a new start.
function pageClose() {
  ended = true;
  queue.length = 0;
  $('ended').hidden = false;
  // Nothing behind the notice is reachable any more, by Tab or by a screen reader.
  $('client').inert = true;
  $('menubar').inert = true;
  $('restart').focus();
}

// Saving is a download under the given name.
function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The situation in the address: replaced, not added to the history, and at most about twice a
// second during a run (browsers limit how often a page may change its address).
let linkTimer = 0;
function pageShowLink(fragment) {
  shownLink = fragment;
  if (linkTimer) return;
  linkTimer = setTimeout(() => {
    linkTimer = 0;
    if (location.hash.slice(1) !== shownLink) history.replaceState(null, '', '#' + shownLink);
  }, 400);
}

// An option shown by its menu entry and by any box for it (each names its input in data-toggle).
function pageShowOption(input, on) {
  for (const element of document.querySelectorAll('[data-toggle="' + input + '"]')) {
    if (element.type === 'checkbox') element.checked = Boolean(on);
    else element.setAttribute('aria-checked', on ? 'true' : 'false');
  }
}

function pageSaveBytes(name, bytes, type) {
  download(new Blob([bytes], { type }), name);
}

// The progress of saving the animation, in its dialog; resolves after the browser has painted
// it and taken any click, to 0 once "Abbrechen" was pressed.
let cancelled = false;
function pageProgress(done, total) {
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

function pageShowInfo(text) {
  $('presentationInfo').textContent = text;
}

// Asks for a place on the medium, 0 to last, offering one: the place, or -1 when cancelled. The
// number field refuses what lies outside (the browser says why) until it is put right.
function pageAskPlace(last, offered) {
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
function pageAskNumber(title, question, minimum, maximum, offered) {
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

// Asks how to separate the values: 0 by commas, 1 by semicolons with decimal commas (German
// spreadsheets), -1 when cancelled.
function pageAskCsv() {
  const dialog = $('csvDialog');
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve({ comma: 0, german: 1 }[dialog.returnValue] ?? -1), { once: true });
    dialog.showModal();
    $('csvComma').focus();
  });
}

// Asks for a worksheet's four moments as text, offering some; null when cancelled.
function pageAskSteps(offered) {
  const dialog = $('stepsDialog');
  const input = $('stepsInput');
  input.value = offered;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok' ? input.value : null), { once: true });
    dialog.showModal();
    input.select();
  });
}

// Asks how to save the picture for print: -1 when cancelled, 0 for SVG, else the PNG's width.
function pageAskPrint(offered) {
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

// The picture for print as PNG: the browser draws its SVG as vectors at the width asked for.
function pageSavePrintPng(name, svg, width, height) {
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  const image = new Image();
  image.onload = () => {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').drawImage(image, 0, 0, width, height);
    URL.revokeObjectURL(url);
    canvas.toBlob((blob) => download(blob, name), 'image/png');
  };
  image.onerror = () => {
    URL.revokeObjectURL(url);
    noteProblem('print picture: the SVG could not be drawn');
  };
  image.src = url;
}

function pageShowMessage(title, text) {
  $('messageTitle').textContent = title;
  $('messageText').textContent = text;
  pageShowDialog('messageDialog');
}

function pageShowDialog(id) {
  const dialog = $(id);
  if (!dialog.open) dialog.showModal();
}

// The drawing area alone, full screen where the browser allows it, else filling the window.
// The focus goes back where it was when the presentation began.
let focusBeforePresenting = null;
function pagePresent(on) {
  on = Boolean(on);
  if (on && !status.presenting) focusBeforePresenting = document.activeElement;
  document.body.classList.toggle('presenting', on);
  status.presenting = on;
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

// The frame's PNG (the bytes "Bild speichern" saves) to the clipboard, where the browser allows it.
function pageCopyPng(bytes) {
  if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return;
  const blob = new Blob([bytes], { type: 'image/png' });
  navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]).catch(() => {});
}

