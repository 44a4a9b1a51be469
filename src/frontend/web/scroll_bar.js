// The scroll bar widget of the page.
// A horizontal scroll bar as on the desktop: arrow buttons and track clicks step by one and
// repeat while held, the thumb drags, keys move it; every position passed fires a change.
import { formPositions, post } from './queue.js';

export class ScrollBar {
  constructor(element, kind) {
    this.element = element;
    this.kind = kind;
    this.min = Number(element.dataset.min);
    this.max = Number(element.dataset.max);
    this.value = Number(element.dataset.value);
    formPositions[kind] = this.value;
    element.tabIndex = 0;
    // A slider to a screen reader, which reads its value with the unit ("10 Hz").
    element.setAttribute('role', 'slider');
    element.setAttribute('aria-orientation', 'horizontal');
    element.setAttribute('aria-valuemin', this.min);
    element.setAttribute('aria-valuemax', this.max);
    this.down = this.part('arrow down');
    this.up = this.part('arrow up');
    this.thumb = this.part('thumb');
    this.show(this.value);
    element.addEventListener('pointerdown', (e) => this.press(e));
    element.addEventListener('keydown', (e) => this.key(e));
  }

  part(className) {
    const div = document.createElement('div');
    div.className = className;
    this.element.appendChild(div);
    return div;
  }

  clamp(v) { return Math.min(this.max, Math.max(this.min, Math.round(v))); }

  // Left edge of the thumb for a value, in the bar's own pixels, between the arrows (wider on a
  // touch screen).
  travel() { return this.element.clientWidth - 2 * this.arrow() - this.thumb.offsetWidth; }
  thumbLeft(v) { return this.arrow() - 1 + ((v - this.min) / (this.max - this.min)) * this.travel(); }
  arrow() { return this.down.offsetWidth; }

  // The thumb's place as a fraction of its travel, which the style sheet turns into its left edge
  // (as thumbLeft): asking the page for sizes here would lay it out again for every position.
  show(v) {
    this.value = v;
    this.thumb.style.setProperty('--at', (v - this.min) / (this.max - this.min));
    this.element.setAttribute('aria-valuenow', v);
    // c also per second: "20 px/klick = 2000 px/s".
    const texts = (template) => template.replace('#', v)
      .replace('%', v * Number(this.element.dataset.persecond || 0));
    this.element.setAttribute('aria-valuetext', texts(this.element.dataset.valuetext));
    this.element.title = texts(this.element.dataset.tip);
  }

  // The user moves the bar to v: one change per position passed.
  moveTo(v) {
    v = this.clamp(v);
    while (this.value !== v) {
      this.show(this.value + Math.sign(v - this.value));
      post(this.kind, this.value);
    }
  }

  press(e) {
    if (e.button !== 0) return;
    e.preventDefault();
    this.element.focus();
    this.element.setPointerCapture(e.pointerId);
    const scale = this.element.getBoundingClientRect().width / this.element.offsetWidth;
    const x = (e.clientX - this.element.getBoundingClientRect().left) / scale;
    const thumb = this.thumbLeft(this.value);
    let step = null;
    if (e.target === this.down) step = -1;
    else if (e.target === this.up) step = +1;
    else if (e.target !== this.thumb) step = x < thumb ? -1 : +1;
    const release = () => {
      clearTimeout(this.repeat);
      this.element.onpointermove = null;
      this.element.onpointerup = this.element.onpointercancel = null;
    };
    this.element.onpointerup = this.element.onpointercancel = release;
    if (step !== null) {
      // A track click stops when the thumb reaches the pointer.
      const onTrack = e.target !== this.down && e.target !== this.up;
      const again = (delay) => {
        const t = this.thumbLeft(this.value);
        if (onTrack && x >= t && x < t + this.thumb.offsetWidth) return;
        this.moveTo(this.value + step);
        this.repeat = setTimeout(() => again(50), delay);
      };
      again(400);
      return;
    }
    const grab = x - thumb;
    this.element.onpointermove = (m) => {
      const mx = (m.clientX - this.element.getBoundingClientRect().left) / scale;
      const fraction = (mx - grab - (this.arrow() - 1)) / this.travel();
      this.moveTo(this.min + fraction * (this.max - this.min));
    };
  }

  key(e) {
    // A key the page's own bindings took (Shift+arrow: the fine tuning; Umschalt+Bild ab: the next
    // situation) is not the bar's.
    if (e.ctrlKey || e.metaKey || e.altKey || e.defaultPrevented) return;
    const to = {
      ArrowLeft: this.value - 1, ArrowUp: this.value - 1, PageUp: this.value - 1,
      ArrowRight: this.value + 1, ArrowDown: this.value + 1, PageDown: this.value + 1,
      Home: this.min, End: this.max,
    }[e.key];
    if (to === undefined) return;
    e.preventDefault();
    this.moveTo(to);
  }
}

