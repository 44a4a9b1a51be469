// The probes' y-t chart below the drawing area, shown while a probe is set: the program draws it
// as vectors onto its own canvas with every frame, at the device's resolution. A screen reader
// hears its numbers when asked (the chart focused, Enter or Space), not with every frame.
import { $ } from './page.js';
import { formZoom, pictureWidth, refit } from './layout.js';
import { drawVectorsOn } from './vectors.js';
import { pageAnnounce } from './frame.js';

let description = '';
let listening = false;

function tell() {
  $('chart').setAttribute('aria-description', description);
  pageAnnounce(description);
}

// Shown or not, `height` units of the chart's 650 wide.
export function pageShowChart(on, height) {
  on = Boolean(on);
  const figure = $('chartFigure');
  const root = document.documentElement;
  root.style.setProperty('--chart-height', height + 'px');
  $('chart').style.aspectRatio = `650 / ${height}`;
  if (!listening) {
    listening = true;
    $('chart').addEventListener('focus', tell);
    $('chart').addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' && e.key !== ' ') return;
      e.preventDefault();
      tell();
    });
  }
  if (figure.hidden !== on) return;
  figure.hidden = !on;
  root.classList.toggle('chart', on);
  refit();
}

// Called before the chart is drawn: its canvas at the device's size for a picture `height`
// units high, the vectors going to it; `said` is what a screen reader hears when it asks.
export function pageBeginChart(height, said) {
  description = said;
  const canvas = $('chart');
  const width = Math.round(pictureWidth() * formZoom() * devicePixelRatio);
  const rows = Math.round((width * height) / 650);
  if (canvas.width !== width || canvas.height !== rows) {
    canvas.width = width;
    canvas.height = rows;
  }
  drawVectorsOn(canvas.getContext('2d'), width / 650);
}
