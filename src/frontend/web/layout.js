// The layout: the radio groups' rows, and the form scaled to the browser window.
import { $ } from './page.js';

export function layoutRadioGroup(group) {
  // The items share the space below the caption in equal rows, as on the desktop.
  const items = group.querySelectorAll('.item');
  const row = Math.floor((group.offsetHeight - 14 - 4) / items.length);
  items.forEach((item, i) => {
    item.style.top = 14 + i * row + 'px';
    item.style.height = row + 'px';
  });
}

// The form's own size, before any zoom, and the zoom it is shown at.
let formSize = null;
let zoomShown = 1;
export function formZoom() {
  return zoomShown;
}
// The device pixels per CSS pixel when the page opened: what the browser's zoom changes later.
let openingRatio = 0;
// Below this scale the form's 11 px text would be too small to read: the narrow layout instead.
const kSmallestScale = 0.75;
const kWidestBlock = 290;

export function fit() {
  // The whole form, as large as the browser window allows, its proportions kept. Zoom, not a
  // transform: every engine lays the controls' text out again at the size shown, where a
  // transform scales its picture (blurred in WebKit).
  const form = $('Form1');
  if (!formSize) {
    document.documentElement.classList.remove('narrow');
    formSize = [form.offsetWidth, form.offsetHeight];
  }
  if (!openingRatio) openingRatio = devicePixelRatio;
  // The browser's zoom makes everything larger: the window is measured as it was at the zoom
  // the page opened with, so that the form grows by the zoom instead of shrinking back to fit.
  const zoom = devicePixelRatio / openingRatio;
  const scale = Math.min(innerWidth * zoom / formSize[0], innerHeight * zoom / formSize[1]);
  // A window held upright (a tablet, a phone) has room below the form: the column uses it.
  const upright = innerHeight > 1.3 * innerWidth && scale < 1.5;
  const narrow = scale < kSmallestScale || upright || formSize[0] * scale > innerWidth + 1
    || formSize[1] * scale > innerHeight + 1;
  document.documentElement.classList.toggle('narrow', narrow);
  // In the column the text keeps growing with the zoom, as far as the widest control (the
  // parameters' group, 273 px) still fits the window's width: no scrolling sideways.
  zoomShown = narrow ? Math.max(1, Math.min(scale, innerWidth / kWidestBlock)) : scale;
  form.style.zoom = zoomShown;
  $('scaler').style.left = narrow ? '' : Math.max(0, (innerWidth - formSize[0] * scale) / 2) + 'px';
}
