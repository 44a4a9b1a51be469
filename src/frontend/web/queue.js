// The queue of input between the page and the program: what the user does is queued and handed
// to the form when no handler runs, or when a handler that waits processes pending events (the
// program asks for it, pageNextInput). Behaviour is the form's (C++); the page only shows what
// the form sets and queues what the user does.
import { $, status } from './page.js';
import { program } from './program.js';
import { frameWaiting, onRefresh, refreshLate } from './frame.js';

// The form's input kinds by name, and of the commands that only a front end carries out those
// the page offers: read from the program when it starts (wellen_page_setup).
export const Input = {};
export const pageCommands = [];
// Whether the page offers what an input kind asks for: the form's own inputs, and the commands
// above.
export function offered(kind) {
  return kind < Input.SavePicture || pageCommands.some((name) => Input[name] === kind);
}

const queue = [];
let busy = true; // FormCreate runs first
let ended = false;
Object.defineProperty(status, 'busy', { get: () => busy, enumerable: true });
Object.defineProperty(status, 'closed', { get: () => ended, enumerable: true });
// The values the form has seen; the controls may be ahead of them while input is queued.
export const formPositions = [0, 0, 0];
export const formItems = [0, 0];

export function post(kind, value) {
  if (ended) return;
  queue.push([kind, value | 0]);
  pump();
}

// Nothing queued and no handler running: the page may do work of its own (the warm-up).
export function isIdle() {
  return !busy && !ended && queue.length === 0;
}
export function isBusy() {
  return busy || ended;
}

// The situation a link asks for: at the start, and when the address's fragment is changed by
// hand or by a link on the same page. Taken once no handler runs, or during a run with the
// next pending input, so that the run shows it at once instead of overwriting it.
//
// The address follows every change, but the link the teacher prepared is kept apart, in the
// tab's session storage (gone with the tab): a reload (tablet browsers reload background tabs)
// shows what the address holds, and "Zurück zur Ausgangssituation" and "Neu starten" still return
// to the prepared link.
let pendingLinks = [];
let shownLink = '';
const kLinkInput = -1;
const kPrepared = 'wellen.prepared';
// A page whose storage the browser refuses keeps the address alone.
function keepPrepared(link) {
  try {
    sessionStorage.setItem(kPrepared, link);
  } catch (refused) {
    return refused;
  }
  return null;
}
// What the program holds as the prepared situation now: a sequence of situations, with the one
// shown (empty: none), so that a reload keeps the sequence too.
export function pageKeepPrepared(fragment) {
  if (fragment) return keepPrepared('#' + fragment);
  try {
    sessionStorage.removeItem(kPrepared);
  } catch (refused) {
    return refused;
  }
  return null;
}
function preparedLink() {
  try {
    return sessionStorage.getItem(kPrepared);
  } catch (refused) {
    return refused && null;
  }
}
addEventListener('hashchange', () => {
  if (location.hash.slice(1) === shownLink) return;
  keepPrepared(location.hash);
  pendingLinks.push([location.hash, true]);
  if (busy) queue.push([kLinkInput, 0]);
  pump();
});

// A sequence's file, its bytes as they are: read by the program like a link, when no handler runs.
export function postSequenceFile(bytes) {
  if (ended) return;
  pendingLinks.push([bytes, 'f']);
  if (busy) queue.push([kLinkInput, 0]);
  pump();
}

// The form has started (FormCreate ran): a link the page was opened with is taken, and the queue.
export function started() {
  busy = false;
  const prepared = preparedLink();
  if (location.hash.length > 1) {
    if (prepared && prepared !== location.hash) {
      pendingLinks.push([prepared, true], [location.hash, false]);
    } else {
      keepPrepared(location.hash);
      pendingLinks.push([location.hash, true]);
    }
  }
  pump();
}

// The next pending link's fragment for the program, as UTF-8 after a byte that says whether it
// was cut and one that says whether it is the one to return to ('s') or only shown ('c'), or a
// sequence's file ('f'); null when none is pending. The fragment is only ever text to the
// program; a long one is passed as far as any real link goes.
export function pageTakeLink() {
  if (pendingLinks.length === 0) return null;
  const [link, asStart] = pendingLinks.shift();
  if (asStart === 'f') {
    const bytes = new Uint8Array(link.length + 2);
    bytes.set([0x30, 0x66]);
    bytes.set(link, 2);
    return bytes;
  }
  const kLongest = 4000;
  return new TextEncoder().encode((link.length > kLongest ? '1' : '0') + (asStart ? 's' : 'c')
                                  + link.slice(0, kLongest));
}

// The situation in the address: replaced, not added to the history, and at most about twice a
// second during a run (browsers limit how often a page may change its address).
let linkTimer = 0;
export function pageShowLink(fragment) {
  shownLink = fragment;
  if (linkTimer) return;
  linkTimer = setTimeout(() => {
    linkTimer = 0;
    if (location.hash.slice(1) !== shownLink) history.replaceState(null, '', '#' + shownLink);
  }, 400);
}

// Hands the queue to the form unless a handler runs; one that waits returns to the browser
// and takes the queue itself when it processes pending events.
function pump() {
  if (busy || ended) return;
  while (pendingLinks.length > 0) program.applyPendingLink();
  if (frameWaiting()) program.showFrame();
  if (queue.length === 0) return;
  busy = true;
  program.runPending().then(() => {
    // The handler's last frame, if it waited for the screen, is put before anything else.
    if (frameWaiting()) program.showFrame();
    busy = false;
    pump();
  });
}

// The next input the form has not seen yet, as [kind, value], or null.
export function pageNextInput() {
  while (queue.length > 0 && !ended) {
    const [kind, value] = queue.shift();
    if (kind === kLinkInput) {
      if (pendingLinks.length === 0) continue;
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

// The wait after a frame, to the millisecond, until the moment `until` (performance.now()'s
// clock): 0 once it has passed, or 1 earlier where the screen refreshes and the program's last
// frame waits for it, which the program then puts and waits on. A timer set from a timer fires
// 4 ms late at the earliest, and each wait is set from the end of the last: the last few
// milliseconds pass as message tasks instead, which the browser runs at once, input and
// painting in between (and as a timer where a refresh of the screen is late: refreshLate()).
const ticks = new MessageChannel();
// One message at a time is on its way, whichever wait it finds: a wait that the screen's refresh
// ended leaves its message behind, which must not start a second chain of them.
let ticking = false;
let onTick = null;
ticks.port1.onmessage = () => {
  ticking = false;
  const next = onTick;
  onTick = null;
  if (next) next();
};
function tick(next) {
  onTick = next;
  if (ticking) return;
  ticking = true;
  ticks.port2.postMessage(0);
}
// Outside the waits, a frame that waits for the screen is the page's to put.
const putWhenIdle = () => {
  if (!busy && !ended) program.showFrame();
};
onRefresh(putWhenIdle);
export function pageWait(until) {
  return new Promise((resolve) => {
    let timer = 0;
    let over = false;
    const check = () => {
      if (over) return;
      const left = until - performance.now();
      if (left <= 0) {
        done(0);
      } else if (left > 8) {
        timer = setTimeout(check, left - 5);
      } else if (refreshLate()) {
        timer = setTimeout(check, 0);
      } else {
        tick(check);
      }
    };
    const done = (answer) => {
      over = true;
      onRefresh(putWhenIdle);
      clearTimeout(timer);
      if (onTick === check) onTick = null;
      resolve(answer);
    };
    onRefresh(() => done(1));
    check();
  });
}

// A page cannot end its browser: "Ende" ends the program in the page and offers a new start.
export function pageClose() {
  ended = true;
  queue.length = 0;
  $('ended').hidden = false;
  // Nothing behind the notice is reachable any more, by Tab or by a screen reader.
  $('client').inert = true;
  $('menubar').inert = true;
  $('restart').focus();
}
