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

// A frame is on the canvas, as pixels or as vectors.
export function pageFrameShown(description, drawn) {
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
