// The drawing area sharp at every size: wherever #PB1 is shown at anything but one device pixel
// per frame pixel (scaled to the window, browser zoom, a dense screen, the presentation), the
// program draws the frame as a vector picture at the device's resolution (browser_vectors.cpp),
// its curves from the continuous waves; at exactly one it shows the frame's own pixels. The
// presentation's picture is laid out for the back row, taller than the drawing area.
import { $, kHeight, kWidth, status } from './page.js';
import { frameContext } from './frame.js';
import { formZoom, pictureWidth } from './layout.js';

let vectors = null;
const colour = (rgb) => '#' + rgb.toString(16).padStart(6, '0');

// Device pixels for the picture as shown now: in the form, its width (650, or the column's) times
// the form's zoom (WebKit reports boxes inside a zoomed element unzoomed, so the box cannot tell);
// in the presentation the largest picture of the presentation's proportions inside the box.
function deviceSize(pictureHeight) {
  let width = pictureWidth() * formZoom();
  let height = (width * pictureHeight) / kWidth;
  if (status.presenting) {
    const box = $('PB1').getBoundingClientRect();
    const fit = Math.min(box.width / kWidth, box.height / pictureHeight);
    width = kWidth * fit;
    height = pictureHeight * fit;
  }
  return [Math.round(width * devicePixelRatio), Math.round(height * devicePixelRatio)];
}

// How much larger than the frame's the picture's texts are drawn, where the picture is shown
// narrower than its 650 px (a phone, the column of a narrow window): as large as the page's own
// text, at most twice the frame's. 1 elsewhere, and in the presentation (laid out on its own).
export function pageTextScale() {
  if (status.presenting) return 1;
  return Math.min(2, Math.max(1, kWidth / pictureWidth()));
}

// Called before each frame, for a picture of the frame's width and pictureHeight (the drawing
// area's, or the presentation's): 0 for the exact pixels, else 1, the canvas at the device's size
// and in the picture's units.
export function pageBeginVectors(pictureHeight) {
  const canvas = $('PB1');
  // In the column a picture laid out for its width is as tall as its texts need.
  const ratio = pictureHeight === kHeight ? '' : `${kWidth} / ${pictureHeight}`;
  if (canvas.style.aspectRatio !== ratio) canvas.style.aspectRatio = ratio;
  const size = deviceSize(pictureHeight);
  const exact = !status.presenting && size[0] === kWidth && size[1] === kHeight;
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
  drawVectorsOn(frameContext(), w / kWidth);
  return 1;
}

// The vectors go to this context, in the picture's units scaled by `scale`. The page's font is
// looked up once: asking for it styles the page again after every frame's changes.
let fontFamily = '';
export function drawVectorsOn(target, scale) {
  vectors = target;
  vectors.setTransform(scale, 0, 0, scale, 0, 0);
  if (!fontFamily) fontFamily = getComputedStyle(document.body).fontFamily;
  vectors.textBaseline = 'alphabetic';
  vectors.lineCap = 'round';
  vectors.lineJoin = 'round';
}

// For the warm-up (program.js): while it draws, vectors go to a small canvas of the page's own,
// at the scale the frame is shown at; draw(true) then, draw(false) where the frame is shown as
// its pixels.
let warmUpCanvas = null;
export function withWarmUpVectors(draw) {
  const shown = vectors;
  const size = deviceSize(kHeight);
  const sharp = status.presenting || size[0] !== kWidth || size[1] !== kHeight;
  if (sharp) {
    if (!warmUpCanvas) warmUpCanvas = document.createElement('canvas').getContext('2d');
    drawVectorsOn(warmUpCanvas, size[0] / kWidth);
  }
  draw(sharp);
  vectors = shown;
}

export function vectorBackground(rgb, width, height) {
  vectors.fillStyle = colour(rgb);
  vectors.fillRect(0, 0, width, height);
}

// A line through the points (x, y pairs, valid during the call), dashed where dash > 0.
export function vectorPath(points, rgb, width, dash, gap) {
  vectors.strokeStyle = colour(rgb);
  vectors.lineWidth = width;
  vectors.setLineDash(dash > 0 ? [dash, gap] : []);
  vectors.lineCap = dash > 0 ? 'butt' : 'round';
  vectors.beginPath();
  vectors.moveTo(points[0], points[1]);
  for (let i = 2; i < points.length; i += 2) vectors.lineTo(points[i], points[i + 1]);
  vectors.stroke();
}

export function vectorBox(x, y, width, height, fill, outline, line) {
  if (fill >= 0) {
    vectors.fillStyle = colour(fill);
    vectors.fillRect(x, y, width, height);
  }
  if (outline < 0) return;
  vectors.strokeStyle = colour(outline);
  vectors.lineWidth = line;
  vectors.setLineDash([]);
  vectors.strokeRect(x, y, width, height);
}

// Text with the left end of its baseline at (x, y), `size` units high.
export function vectorText(x, y, text, rgb, size, bold) {
  vectors.font = `${bold ? 'bold ' : ''}${size}px ${fontFamily}`;
  vectors.fillStyle = colour(rgb);
  vectors.fillText(text, x, y);
}
