// The resonance curve below the drawing area (Ansicht > Resonanzkurve): the program draws it as
// SVG, the page shows it as an image, and a screen reader reads its description.
import { $ } from './page.js';
import { refit } from './layout.js';

let shown = '';

export function pageShowResonance(on) {
  on = Boolean(on);
  const figure = $('resonance');
  if (figure.hidden !== on) return;
  figure.hidden = !on;
  document.documentElement.classList.toggle('resonance', on);
  refit();
}

export function pageShowResonanceCurve(svg, description) {
  const image = $('resonanceImage');
  image.alt = description;
  if (svg === shown) return;
  shown = svg;
  const old = image.src;
  image.src = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  if (old.startsWith('blob:')) URL.revokeObjectURL(old);
}
