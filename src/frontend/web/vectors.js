// The drawing area sharp at every size: wherever #PB1 is shown at anything but one device pixel
// per frame pixel (scaled to the window, browser zoom, a dense screen, the presentation), the
// program draws the frame as vectors at the device's resolution (BrowserCanvas); at exactly one
// it shows the frame's own pixels.
import { $, kHeight, kWidth, status } from './page.js';
import { frameContext } from './frame.js';
import { formZoom } from './layout.js';

let vectors = null;
const colour = (rgb) => '#' + rgb.toString(16).padStart(6, '0');

// Device pixels for the picture as shown now: in the form, its size times the form's zoom (WebKit
// reports boxes inside a zoomed element unzoomed, so the box cannot tell); in the presentation
// the largest 650:260 picture inside the box.
function deviceSize() {
  let width = kWidth * formZoom();
  let height = kHeight * formZoom();
  if (status.presenting) {
    const box = $('PB1').getBoundingClientRect();
    const fit = Math.min(box.width / kWidth, box.height / kHeight);
    width = kWidth * fit;
    height = kHeight * fit;
  }
  return [Math.round(width * devicePixelRatio), Math.round(height * devicePixelRatio)];
}

// Called before each frame: 1 when it is to be drawn as vectors (the canvas then has the
// device's size and the frame's coordinates), 0 for the exact pixels.
export function pageBeginVectors() {
  const canvas = $('PB1');
  const size = deviceSize();
  const exact = size[0] === kWidth && size[1] === kHeight;
  const w = exact ? kWidth : size[0];
  const h = exact ? kHeight : size[1];
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  if (exact) {
    vectors = null;
    return 0;
  }
  drawVectorsOn(frameContext(), w, h);
  return 1;
}

// The vectors go to this context, in the frame's coordinates scaled to w x h device pixels. The
// page's font is looked up once: asking for it styles the page again after every frame's changes.
let font = '';
function drawVectorsOn(target, w, h) {
  vectors = target;
  vectors.setTransform(w / kWidth, 0, 0, h / kHeight, 0, 0);
  if (!font) font = `11px ${getComputedStyle(document.body).fontFamily}`;
  vectors.font = font;
  vectors.textBaseline = 'alphabetic';
}

// For the warm-up (program.js): while it draws, vectors go to a small canvas of the page's own,
// in the frame's coordinates at the scale the frame is shown at; draw(true) then, draw(false)
// where the frame is shown as its pixels.
let warmUpCanvas = null;
export function withWarmUpVectors(draw) {
  const shown = vectors;
  const size = deviceSize();
  const sharp = size[0] !== kWidth || size[1] !== kHeight;
  if (sharp) {
    if (!warmUpCanvas) warmUpCanvas = document.createElement('canvas').getContext('2d');
    drawVectorsOn(warmUpCanvas, size[0], size[1]);
  }
  draw(sharp);
  strokePath();
  vectors = shown;
}

// A curve comes as hundreds of short lines of one colour, each starting where the last ended:
// they are joined into one path and stroked once (a stroke per line costs several milliseconds
// a frame at a projector's size), when the colour changes, before anything else is drawn and
// when the frame is complete.
let pathColour = -1;
let pathEnd = [0, 0];

function strokePath() {
  if (pathColour < 0) return;
  vectors.stroke();
  pathColour = -1;
}

// The frame is complete: what is left of a curve is stroked.
export function finishVectors() {
  if (vectors) strokePath();
}

export function vectorLine(x1, y1, x2, y2, rgb) {
  if (rgb !== pathColour) {
    strokePath();
    vectors.strokeStyle = colour(rgb);
    vectors.lineWidth = 1;
    vectors.lineCap = 'butt';
    vectors.lineJoin = 'miter';
    vectors.beginPath();
    pathColour = rgb;
    vectors.moveTo(x1 + 0.5, y1 + 0.5);
  } else if (x1 !== pathEnd[0] || y1 !== pathEnd[1]) {
    vectors.moveTo(x1 + 0.5, y1 + 0.5);
  }
  vectors.lineTo(x2 + 0.5, y2 + 0.5);
  pathEnd = [x2, y2];
}

export function vectorRectangle(x1, y1, x2, y2, fill, outline) {
  strokePath();
  vectors.fillStyle = colour(fill);
  vectors.fillRect(x1, y1, x2 - x1, y2 - y1);
  if (outline < 0) return;
  vectors.strokeStyle = colour(outline);
  vectors.lineWidth = 1;
  vectors.strokeRect(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1);
}

export function vectorText(x, y, text, rgb, background) {
  strokePath();
  const metrics = vectors.measureText(text);
  const ascent = metrics.fontBoundingBoxAscent ?? 10;
  const descent = metrics.fontBoundingBoxDescent ?? 3;
  vectors.fillStyle = colour(background);
  vectors.fillRect(x, y, metrics.width, ascent + descent);
  vectors.fillStyle = colour(rgb);
  vectors.fillText(text, x, y + ascent);
}
