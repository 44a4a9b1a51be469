// The layout: the radio groups' rows, the form scaled to the browser window, and the controls
// set up and wired to the queue of input.
function layoutRadioGroup(group) {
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
let formZoom = 1;
// The device pixels per CSS pixel when the page opened: what the browser's zoom changes later.
let openingRatio = 0;
// Below this scale the form's 11 px text would be too small to read: the narrow layout instead.
const kSmallestScale = 0.75;
const kWidestBlock = 290;

function fit() {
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
  formZoom = narrow ? Math.max(1, Math.min(scale, innerWidth / kWidestBlock)) : scale;
  form.style.zoom = formZoom;
  $('scaler').style.left = narrow ? '' : Math.max(0, (innerWidth - formSize[0] * scale) / 2) + 'px';
}

function setUp() {
  // A touch screen gets targets a finger can hit.
  document.documentElement.classList.toggle('touch', matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0);
  const setup = program.setup();
  Input = setup.inputs;
  const offered = (kind) => kind < Input.SavePicture || pageCommands.some((name) => Input[name] === kind);
  keyBindings = setup.keys.filter((b) => offered(b.input[0]));
  presentationKeys = setup.presentationKeys.filter((b) => offered(b.input[0]));
  // Kept in main memory: each frame is put as pixels, which WebKit otherwise copies to an
  // accelerated canvas at a cost of several milliseconds a frame (0.8 ms this way).
  context = $('PB1').getContext('2d', { willReadFrequently: true });
  areaName = $('PB1').getAttribute('aria-label');
  bars = [new ScrollBar($('SB_f'), Input.ScrollF), new ScrollBar($('SB_c'), Input.ScrollC),
          new ScrollBar($('SB_speed'), Input.ScrollSpeed)];
  const buttons = { b_lauf: Input.Lauf, b_step: Input.Step, b_reset: Input.Reset,
                    b_ende: Input.Quit };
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

  // "Stehende Welle weiterlaufen lassen" by its box too; its menu entry and the key W switch it
  // through the form.
  const standing = $('stehendeWelleBox');
  standing.addEventListener('change', () => {
    pageShowOption(standing.dataset.toggle, standing.checked);
    post(Input[standing.dataset.toggle], standing.checked ? 1 : 0);
  });

  bindKeys();
  setUpMenu();

  // A new start, in the situation the page was opened with (a link's), else as the program starts.
  $('restart').addEventListener('click', () => {
    const start = program.startLink();
    history.replaceState(null, '', location.pathname + location.search + (start ? '#' + start : ''));
    location.reload();
  });
  // A new size or screen density: the frame drawn again for it, unless a handler runs (its next
  // frame will be).
  addEventListener('resize', () => {
    fit();
    if (!busy && !ended) program.showFrame();
  });
  fit();
}

