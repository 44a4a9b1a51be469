// Start-up: the WebAssembly compiled from this file, the page set up, and the form started.
/* global Module */
import { $, noteProblem, status } from './page.js';
import { Input, isBusy, isIdle, started } from './queue.js';
import { program } from './program.js';
import { fit } from './layout.js';
import { setUpControls } from './controls.js';
import { setUpFrame } from './frame.js';
import { bindKeys } from './keys.js';
import { setUpMenu } from './menu.js';

// The WebAssembly is inside this file, in base64: compiled from there, without a fetch, which the
// page's security policy forbids. The steps of the start are marked for the browser's performance
// timeline (bench/web-bench.mjs reads them): the script runs, the WebAssembly decoded, compiled,
// the page set up.
Module.printErr = (text) => {
  console.error(text);
  noteProblem('program: ' + text);
};

Module.instantiateWasm = (imports, receive) => {
  performance.mark('wellen-script');
  const binary = atob($('wellen-wasm').textContent.trim());
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < bytes.length; i++) bytes[i] = binary.charCodeAt(i);
  performance.mark('wellen-decoded');
  WebAssembly.instantiate(bytes, imports)
    .then((result) => {
      performance.mark('wellen-compiled');
      receive(result.instance, result.module);
    })
    .catch((error) => noteProblem('program: ' + error));
  return {};
};

Module.onRuntimeInitialized = () => {
  setUp();
  performance.mark('wellen-set-up');
  program.start().then(() => {
    started();
    warmUp(kWarmUpRounds);
  });
};

function setUp() {
  // A touch screen gets targets a finger can hit.
  document.documentElement.classList.toggle('touch', matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0);
  const setup = program.setup();
  Object.assign(Input, setup.inputs);
  setUpFrame();
  setUpControls();
  bindKeys(setup.keys, setup.presentationKeys);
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
    if (!isBusy()) program.showFrame();
  });
  fit();
}

// A browser compiles the program quickly first and what runs often again, optimized, in the
// background. Left to the first run, that compiling falls into it and competes for the processor
// (Chromium on two cores: its frames cost about twice the time beyond their wait). So right after
// the start the page does the work of 500 steps on copies, in five parts while nothing else is
// to be done, a few milliseconds in all; status.warmingUp is true until then, status.warmedUp
// counts the steps done.
const kWarmUpRounds = 5;
const kWarmUpSteps = 100;
function warmUp(rounds) {
  status.warmingUp = rounds > 0 && !status.closed;
  if (!status.warmingUp) return;
  if (isIdle()) {
    program.warmUp(kWarmUpSteps);
    status.warmedUp = (status.warmedUp || 0) + kWarmUpSteps;
  }
  setTimeout(() => warmUp(rounds - 1), 0);
}
