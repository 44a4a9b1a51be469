// The drawing area: the frames the program draws, and what a screen reader is told of them.
import { $, kHeight, kWidth, status } from './page.js';

let context = null;
let areaName = '';

// Kept in main memory: each frame is put as pixels, which WebKit otherwise copies to an
// accelerated canvas at a cost of several milliseconds a frame (0.8 ms this way).
export function setUpFrame() {
  context = $('PB1').getContext('2d', { willReadFrequently: true });
  areaName = $('PB1').getAttribute('aria-label');
}

// The drawing area's context, for the vectors drawn at the screen's resolution.
export function frameContext() {
  return context;
}

// rgba: the frame's bytes in the program's memory, valid during the call.
export function pageShowFrame(rgba, description, drawn) {
  const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
  context.putImageData(new ImageData(pixels, kWidth, kHeight), 0, 0);
  pageFrameShown(description, drawn);
}

// The screen shows a new picture once each time it refreshes (60 times a second, mostly), and at
// the fastest playback the program makes several frames meanwhile: the frame made while the one
// put last has not reached the screen yet is put at the next refresh, the newest of them (the
// steps and everything the program computes of them run on). A refresh that finds nothing new
// lets the next frame be put at once, as every frame is at a slower playback.
const screen = { putSinceRefresh: false, waiting: false, asked: false, since: 0, onRefresh: null };
status.made = 0;
function askForRefresh() {
  if (screen.asked) return;
  screen.asked = true;
  screen.since = performance.now();
  requestAnimationFrame(() => {
    screen.asked = false;
    screen.since = performance.now();
    if (!screen.waiting) {
      screen.putSinceRefresh = false;
      return;
    }
    // Put now by whoever waits for it: a wait of the program's (which puts it and waits on),
    // or, when no handler runs, the page.
    askForRefresh();
    if (screen.onRefresh) screen.onRefresh();
  });
}
// The program has made a frame: 1 where it is to put it now, 0 where it waits for the refresh.
export function pageMayShow() {
  status.made++;
  if (!screen.putSinceRefresh) return 1;
  screen.waiting = true;
  askForRefresh();
  return 0;
}
// Whether the refresh asked for is late (a refresh comes every 16.7 ms at 60 Hz). Firefox
// refreshes the screen only every fifth time while message tasks follow each other without a
// break, as the waits' last milliseconds do: such a wait then passes as a timer instead, which
// lets the refresh in.
export function refreshLate() {
  return screen.asked && performance.now() - screen.since > 14;
}
// A frame made and not put yet; who is to put it at the refresh (null: no one, for now).
export function frameWaiting() {
  return screen.waiting;
}
export function onRefresh(put) {
  screen.onRefresh = put;
}

// A frame is on the canvas, as pixels or as vectors.
export function pageFrameShown(description, drawn) {
  screen.putSinceRefresh = true;
  screen.waiting = false;
  askForRefresh();
  status.drawn = JSON.parse(drawn);
  $('PB1').setAttribute('aria-label', areaName + ': ' + description);
  status.frames++;
  if (status.frames === 1) status.firstFrameAt = performance.now();
  document.dispatchEvent(new CustomEvent('wellen-frame', { detail: status.frames }));
}

// What a screen reader is to say, politely: what a command showed, a moment of a run. Each
// stays a second at least before the next takes its place (the program says them during a run
// no sooner than that, but those of a run's end or of quick keys come together); of those that
// wait, the two newest are kept.
const heard = { queue: [], shownAt: -Infinity, timer: 0 };
export function pageAnnounce(text) {
  heard.queue.push(text);
  if (heard.queue.length > 2) heard.queue.shift();
  sayNext();
}
function sayNext() {
  if (heard.timer || heard.queue.length === 0) return;
  const wait = heard.shownAt + 1000 - performance.now();
  if (wait > 0) {
    heard.timer = setTimeout(() => { heard.timer = 0; sayNext(); }, wait);
    return;
  }
  $('announce').textContent = heard.queue.shift();
  heard.shownAt = performance.now();
  sayNext();
}

// What the program did not take of a link, in one line below the drawing area, as text.
// In the presentation the note (a situation's title, a lock's reason) shows for a few seconds
// at the top.
let noteShown = 0;
export function pageShowLinkNote(note) {
  const line = $('linkNote');
  line.textContent = note;
  line.title = note;
  line.hidden = note === '';
  line.classList.toggle('presentedNote', note !== '');
  clearTimeout(noteShown);
  noteShown = setTimeout(() => line.classList.remove('presentedNote'), 4000);
}
