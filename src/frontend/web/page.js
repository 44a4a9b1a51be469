// The page's side of the browser front end: the controls, the canvas and the queue of input.
// Behaviour is the form's (C++); this only shows what the form sets and queues what the user
// does, handing it over when no handler runs or when the form processes pending events.
'use strict';

// The form's input kinds by name, and the window's keys with the input each gives: read from
// the program when it starts (wellen_page_setup).
let Input = {};
let keyBindings = [];
// Of the commands that only a front end carries out, those the page offers.
const pageCommands = ['SavePicture', 'SaveSvg', 'CopyPicture'];
const kWidth = 650, kHeight = 260;
const $ = (id) => document.getElementById(id);

const queue = [];
let busy = true; // FormCreate runs first
let closed = false;
// The values the form has seen; the controls may be ahead of them while input is queued.
const formPositions = [0, 0, 0];
const formItems = [0, 0];
let bars = [];
// For tests and curious teachers: how many frames were shown, and whether a handler runs.
const status = { frames: 0, get busy() { return busy; }, get closed() { return closed; } };
window.wellen = status;

function post(kind, value) {
  if (closed) return;
  queue.push([kind, value | 0]);
  pump();
}

// Hands the queue to the form unless a handler runs; one that waits returns to the browser
// and takes the queue itself when it processes pending events.
function pump() {
  if (busy || closed || queue.length === 0) return;
  busy = true;
  Module.ccall('wellen_run_pending', null, [], [], { async: true }).then(() => {
    busy = false;
    pump();
  });
}

// The next input the form has not seen yet, as [kind, value], or null.
function pageNextInput() {
  while (queue.length > 0 && !closed) {
    const [kind, value] = queue.shift();
    if (kind <= Input.ScrollSpeed) {
      if (formPositions[kind] === value) continue;
      formPositions[kind] = value;
    } else if (kind === Input.Mode || kind === Input.Direction) {
      if (formItems[kind - Input.Mode] === value) continue;
      formItems[kind - Input.Mode] = value;
    }
    return [kind, value];
  }
  return null;
}

function pagePosition(bar) { return formPositions[bar]; }

function pageSetPosition(bar, position) {
  position = bars[bar].clamp(position);
  if (position === formPositions[bar]) return 0;
  formPositions[bar] = position;
  bars[bar].show(position);
  return 1;
}

function pageItemIndex(group) { return formItems[group]; }

function pageSetCaption(control, text) {
  $(['L_f', 'L_c', 'b_lauf'][control]).textContent = text;
}

let context = null;
let areaName = '';
// rgba: the frame's bytes in the program's memory, valid during the call.
function pageShowFrame(rgba, description) {
  const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
  context.putImageData(new ImageData(pixels, kWidth, kHeight), 0, 0);
  $('PB1').setAttribute('aria-label', areaName + ': ' + description);
  status.frames++;
  if (status.frames === 1) status.firstFrameAt = performance.now();
  document.dispatchEvent(new CustomEvent('wellen-frame', { detail: status.frames }));
}

// The wait after a frame, to the millisecond. A timer set from a timer fires 4 ms late at the
// earliest, and each wait is set from the end of the last: the last few milliseconds pass as
// message tasks instead, which the browser runs at once, input and painting in between.
const ticks = new MessageChannel();
function pageWait(milliseconds) {
  const until = performance.now() + milliseconds;
  return new Promise((resolve) => {
    const check = () => {
      const left = until - performance.now();
      if (left <= 0) {
        resolve();
      } else if (left > 8) {
        setTimeout(check, left - 5);
      } else {
        ticks.port1.onmessage = check;
        ticks.port2.postMessage(0);
      }
    };
    check();
  });
}

// A page cannot end its browser: "Ende" ends the program in the page and offers a new start.
function pageClose() {
  closed = true;
  queue.length = 0;
  $('ended').hidden = false;
  $('restart').focus();
}

// Saving is a download under the given name.
function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

function pageShowStandingWave(on) {
  $('stehendeWelle').checked = on;
}

function pageSaveFrame(name) {
  $('PB1').toBlob((blob) => download(blob, name), 'image/png');
}

function pageSaveSvg(name, svg) {
  download(new Blob([svg], { type: 'image/svg+xml' }), name);
}

function pageCopyFrame() {
  if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return;
  $('PB1').toBlob((blob) => {
    navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]).catch(() => {});
  }, 'image/png');
}

// A horizontal scroll bar as on the desktop: arrow buttons and track clicks step by one and
// repeat while held, the thumb drags, keys move it; every position passed fires a change.
class ScrollBar {
  constructor(element, kind) {
    this.element = element;
    this.kind = kind;
    this.min = Number(element.dataset.min);
    this.max = Number(element.dataset.max);
    this.value = Number(element.dataset.value);
    formPositions[kind] = this.value;
    element.tabIndex = 0;
    element.setAttribute('role', 'scrollbar');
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

  // Left edge of the thumb for a value, in the bar's own pixels.
  travel() { return this.element.clientWidth - 28 - this.thumb.offsetWidth; }
  thumbLeft(v) { return 13 + ((v - this.min) / (this.max - this.min)) * this.travel(); }

  show(v) {
    this.value = v;
    this.thumb.style.left = this.thumbLeft(v) + 'px';
    this.element.setAttribute('aria-valuenow', v);
    this.element.title = this.element.dataset.tip.replace('#', v);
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
      const fraction = (mx - grab - 13) / this.travel();
      this.moveTo(this.min + fraction * (this.max - this.min));
    };
  }

  key(e) {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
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

function layoutRadioGroup(group) {
  // The items share the space below the caption in equal rows, as on the desktop.
  const items = group.querySelectorAll('.item');
  const row = Math.floor((group.offsetHeight - 14 - 4) / items.length);
  items.forEach((item, i) => {
    item.style.top = 14 + i * row + 'px';
    item.style.height = row + 'px';
  });
}

function fit() {
  // The whole form, as large as the browser window allows, its proportions kept.
  const form = $('Form1');
  const scale = Math.min(innerWidth / form.offsetWidth, innerHeight / form.offsetHeight);
  const scaler = $('scaler');
  scaler.style.transform = 'scale(' + scale + ')';
  scaler.style.left = Math.max(0, (innerWidth - form.offsetWidth * scale) / 2) + 'px';
}

function setUp() {
  const setup = JSON.parse(Module.ccall('wellen_page_setup', 'string', [], []));
  Input = setup.inputs;
  const offered = (kind) => kind < Input.SavePicture || pageCommands.some((name) => Input[name] === kind);
  keyBindings = setup.keys.filter((b) => offered(b.input[0]));
  context = $('PB1').getContext('2d');
  areaName = $('PB1').getAttribute('aria-label');
  bars = [new ScrollBar($('SB_f'), Input.ScrollF), new ScrollBar($('SB_c'), Input.ScrollC),
          new ScrollBar($('SB_speed'), Input.ScrollSpeed)];
  const buttons = { b_lauf: Input.Lauf, b_step: Input.Step, b_reset: Input.Reset,
                    b_ende: Input.Ende };
  for (const id in buttons) $(id).addEventListener('click', () => post(buttons[id]));
  ['RG1', 'RG2'].forEach((name, group) => {
    const g = $(name);
    layoutRadioGroup(g);
    g.addEventListener('change', (e) => post(Input.Mode + group, Number(e.target.value)));
  });

  // Any mouse button or a touch sets the end at the column under the pointer, whatever the
  // zoom. A further button pressed while one is held reports its place even outside the area.
  const canvas = $('PB1');
  const column = (e) => {
    const r = canvas.getBoundingClientRect();
    return Math.floor(((e.clientX - r.left) * kWidth) / r.width);
  };
  canvas.addEventListener('pointerdown', (e) => {
    canvas.setPointerCapture(e.pointerId);
    post(Input.Area, column(e));
  });
  canvas.addEventListener('pointermove', (e) => {
    if (e.button >= 0 && (e.buttons & (1 << [0, 2, 1, 3, 4][e.button]))) post(Input.Area, column(e));
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // "Stehende Welle weiterlaufen lassen" by its box; the key W toggles it through the form.
  const standing = $('stehendeWelle');
  standing.addEventListener('change', () => post(Input.StandingWave, standing.checked ? 1 : 0));

  // The window's keys, as the form binds them. Ctrl stands for Cmd on a Mac keyboard too.
  document.addEventListener('keydown', (e) => {
    if (e.altKey) return;
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    const ctrl = e.ctrlKey || e.metaKey;
    const binding = keyBindings.find((b) => b.key === key && b.ctrl === ctrl && b.shift === e.shiftKey);
    if (!binding) return;
    e.preventDefault();
    post(binding.input[0], binding.input[1]);
  }, true);

  $('restart').addEventListener('click', () => location.reload());
  addEventListener('resize', fit);
  fit();
}

// The WebAssembly is inside this file, in base64: compile it from there, without a fetch, which
// the page's security policy forbids.
Module.instantiateWasm = (imports, receive) => {
  const text = $('wellen-wasm').textContent.trim();
  const bytes = new Uint8Array(text.length * 3 / 4 - (text.match(/=*$/)[0].length));
  const binary = atob(text);
  for (let i = 0; i < bytes.length; i++) bytes[i] = binary.charCodeAt(i);
  WebAssembly.instantiate(bytes, imports)
    .then((result) => receive(result.instance, result.module));
  return {};
};

Module.onRuntimeInitialized = () => {
  setUp();
  Module.ccall('wellen_start', null, [], [], { async: true }).then(() => {
    busy = false;
    pump();
  });
};
