// The layout: the radio groups' rows, the form scaled to the browser window, and the room texts
// need beyond what the window's layout planned for them.
import { $, status } from './page.js';

export function layoutRadioGroup(group) {
  // The items share the space below the caption in equal rows, as on the desktop; the first
  // starts below the caption even where its text is taller than planned (forced line spacing).
  const items = group.querySelectorAll('.item');
  const first = Math.max(14, group.querySelector('.title').offsetHeight + 1);
  const row = Math.floor((group.offsetHeight - first - 4) / items.length);
  items.forEach((item, i) => {
    setPx(item, 'top', first + i * row);
    setPx(item, 'height', row);
  });
}

// An inline length, written only when it changes (a write of the same value may lay the page
// out again in some engines).
function setPx(element, property, value) {
  const text = value + 'px';
  if (element.style[property] !== text) element.style[property] = text;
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
// The column's padding on both sides and a pixel to spare beside its widest block (the
// parameters' group, 273 px, unless its texts need more: widestGroup, below).
const kColumnPadding = 17;

// The form's own size again, as when something below the drawing area comes or goes.
export function refit() {
  formSize = null;
  fit();
}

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
  const widest = widestGroup + kColumnPadding;
  zoomShown = narrow ? Math.max(1, Math.min(scale, innerWidth / widest)) : scale;
  form.style.zoom = zoomShown;
  shownWidth = 0;
  $('scaler').style.left = narrow ? '' : Math.max(0, (innerWidth - formSize[0] * scale) / 2) + 'px';
  // What the texts need below the groups is left to the column's flow there, and taken up again
  // by the form's own layout.
  const flipped = narrow !== wasNarrow;
  wasNarrow = narrow;
  if (planned && flipped) makeRoomForTexts();
}
let wasNarrow = false;

// The drawing area's width in the form's CSS pixels: its own 650, but in the column as wide as
// the window lets it be (measured once after each fit, when a frame is drawn).
let shownWidth = 0;
export function pictureWidth() {
  if (!document.documentElement.classList.contains('narrow')) return 650;
  if (!shownWidth) shownWidth = $('PB1').offsetWidth || 650;
  return shownWidth;
}

// ---- Room for the texts ----------------------------------------------------------------------
// A reading stylesheet or extension may force wider letter, word and line spacing (WCAG 1.4.12),
// a browser a minimum font size, and a caption may grow longer. Where a text would then leave its
// frame or run into another control, the layout grows as far as it must and moves what stands
// beside or below it, the window's order kept; where the texts keep to the sizes the layout
// planned for, nothing moves, and the form is exactly the window's. A ResizeObserver on the texts
// sees every change of their sizes (a stylesheet added, a caption rewritten); it reads only what
// is laid out already, and writes only what changes.

// What a text that had to move keeps from the frame or neighbour it would have run into.
const kRoom = 8;
// The top row of the form, left to right, each a block of controls.
const kRow = [['GB1'], ['RG2'], ['RG1'], ['b_reset', 'b_lauf', 'b_step', 'b_ende']];
// Each element's planned place and size (CSS pixels of the form, before its zoom), taken before
// anything is moved; inside the groups from the laid-out page, elsewhere from the layout's own
// values, which the column does not change.
let planned = null;
let widestGroup = 273;
let grown = () => {};

// The texts watched: the radio items' rows follow their group's caption, so the caption is
// watched for them (their heights are the layout's own). The room is made before the next frame,
// not inside the observer's callback, which must not change what it watches.
export function watchTextSizes(onGrown) {
  grown = onGrown;
  let asked = false;
  const observer = new ResizeObserver(() => {
    if (asked) return;
    asked = true;
    requestAnimationFrame(() => {
      asked = false;
      makeRoomForTexts();
    });
  });
  for (const text of document.querySelectorAll('#Form1 .label, #Form1 .title, .scrollbar, #option, #licence, #linkNote'))
    observer.observe(text);
}

function plannedBox(element) {
  let box = planned.get(element);
  if (!box) {
    const style = element.style;
    const or = (value, fallback) => (value.endsWith('px') ? parseFloat(value) : fallback);
    box = { left: or(style.left, element.offsetLeft), top: or(style.top, element.offsetTop),
            width: or(style.width, element.offsetWidth), height: or(style.height, element.offsetHeight) };
    planned.set(element, box);
  }
  return box;
}

// The planned value, unless it comes closer than `touch` to `edge` (beyond it where negative):
// then `edge` and `room`.
const kept = (value, edge, room, touch) => (value >= edge + touch ? value : edge + room);

function place(element, property, value) {
  const box = plannedBox(element);
  if (value === box[property] && !element.style[property]) return;
  setPx(element, property, value);
}

function setVariable(element, name, value) {
  const text = value ? value + 'px' : '';
  if (element.style.getPropertyValue(name) !== text) element.style.setProperty(name, text);
}

// Inside a group: a text or control on the same row as one to its left starts after it; one
// below a text that now reaches over it starts below that; the group holds them all.
// A caption wider than the column allows (`limit`) is broken into lines.
function roomInGroup(group, limit) {
  if (group.getAttribute('role') === 'radiogroup') layoutRadioGroup(group);
  const frame = plannedBox(group);
  const placed = [];
  let right = 0;
  let bottom = 0;
  let widest = 0;
  for (const part of group.children) {
    if (part.classList.contains('frame')) continue;
    const at = plannedBox(part);
    let left = at.left;
    let top = at.top;
    let width = part.offsetWidth;
    if (part.classList.contains('label')) {
      if (part.style.maxWidth) {
        part.style.maxWidth = part.style.whiteSpace = '';
        width = part.offsetWidth;
      }
      widest = Math.max(widest, left + width);
      if (left + width + kRoom > limit) {
        part.style.whiteSpace = 'normal';
        part.style.maxWidth = Math.max(5 * kRoom, limit - left - kRoom) + 'px';
        width = part.offsetWidth;
      }
    }
    // The rows of a radio group are its own (layoutRadioGroup).
    if (part.classList.contains('item')) {
      top = part.offsetTop;
    } else {
      for (const other of placed) {
        const was = other.planned;
        if (was.left < at.left && was.top < at.top + at.height && at.top < was.top + was.height)
          left = kept(left, other.right, 6, 1);
      }
      for (const other of placed) {
        if (other.planned.top + other.planned.height <= at.top && other.left < left + width && left < other.right)
          top = kept(top, other.bottom, 2, 0);
      }
      place(part, 'left', left);
      place(part, 'top', top);
    }
    const box = { planned: at, left, right: left + width, bottom: top + part.offsetHeight };
    placed.push(box);
    right = Math.max(right, box.right);
    bottom = Math.max(bottom, box.bottom);
    widest = Math.max(widest, box.right);
  }
  const size = { width: kept(frame.width, right, kRoom, 1), height: kept(frame.height, bottom, kRoom, 1),
                 unbroken: kept(frame.width, widest, kRoom, 1) };
  place(group, 'width', size.width);
  place(group, 'height', size.height);
  return size;
}

export function makeRoomForTexts() {
  // The presentation hides the form; its texts are seen to when it is back.
  if (status.presenting) return;
  if (!planned) planned = new Map();
  const sizes = new Map();
  const narrow = document.documentElement.classList.contains('narrow');
  const limit = narrow ? $('client').clientWidth - kColumnPadding + 1 : Infinity;
  for (const group of document.querySelectorAll('#client > .group')) sizes.set(group, roomInGroup(group, limit));
  widestGroup = Math.max(...[...sizes.values()].map((size) => size.unbroken));
  // The column lets its blocks flow; the form's own layout moves them along its top row and
  // moves down what stands below them, and grows where it must.
  if (narrow) return;
  const form = $('Form1');
  const client = $('client');
  const formBox = plannedBox(client);
  let right = 0;
  let bottom = 0;
  for (const ids of kRow) {
    const parts = ids.map((id) => $(id));
    const plannedLeft = Math.min(...parts.map((part) => plannedBox(part).left));
    const left = kept(plannedLeft, right, kRoom, 1);
    for (const part of parts) {
      const at = plannedBox(part);
      const size = sizes.get(part) ?? at;
      place(part, 'left', at.left + left - plannedLeft);
      right = Math.max(right, left + size.width + at.left - plannedLeft);
      bottom = Math.max(bottom, at.top + size.height);
    }
  }
  const option = $('option');
  const area = $('PB1');
  const licence = $('licence');
  const optionTop = kept(plannedBox(option).top, bottom, kRoom, 1);
  const areaTop = kept(plannedBox(area).top + optionTop - plannedBox(option).top,
                       optionTop + option.offsetHeight, kRoom, 1);
  setVariable(form, '--lower-option', optionTop - plannedBox(option).top);
  setVariable(form, '--lower', areaTop - plannedBox(area).top);
  // The licence stands below the drawing area, at the client's bottom.
  const licenceBelow = formBox.height - plannedBox(licence).top - plannedBox(licence).height;
  const height = kept(formBox.height + areaTop - plannedBox(area).top,
                      areaTop + area.offsetHeight + licence.offsetHeight + licenceBelow, 0, -2);
  const width = kept(formBox.width, right, 2 * kRoom, 1);
  const growth = [width - formBox.width, height - formBox.height];
  if (growth[0] === formGrowth[0] && growth[1] === formGrowth[1]) return;
  formGrowth = growth;
  setVariable(form, '--wider', growth[0]);
  setVariable(form, '--taller', growth[1]);
  // The form is measured again and fitted to the window.
  formSize = null;
  grown();
}
let formGrowth = [0, 0];
