// Start-up: the WebAssembly compiled from this file, the page set up, and the form started.
/* global Module */
import { $, noteProblem, status } from './page.js';
import { Input, isBusy, isIdle, started, pageCommands } from './queue.js';
import { program } from './program.js';
import { fit, watchTextSizes } from './layout.js';
import { setUpControls } from './controls.js';
import { setUpFrame } from './frame.js';
import { bindKeys } from './keys.js';
import { setUpMenu } from './menu.js';
import { setUpPresentationControls } from './presentation.js';
import { offerOffline } from './offline.js';
import { setUpShare } from './share.js';
import { setUpSequence } from './sequence.js';
import { pageLanguage, showLanguage } from './language.js';

// The WebAssembly is inside this file, deflated and in base64: read from there, without a fetch,
// which the page's security policy forbids. The script stands in the page's head, so that the
// WebAssembly is unpacked and compiled while the browser reads and lays out the form; the program
// starts once both are done. The steps of the start are marked for the browser's performance
// timeline (bench/web-bench.mjs reads them): the script runs, the WebAssembly's base64 decoded,
// the WebAssembly unpacked and compiled, the form read, the page set up.
Module.printErr = (text) => {
  console.error(text);
  noteProblem('program: ' + text);
};

// Once the form is read, what needs no program is done at once, while the WebAssembly may still
// compile (in WebKit and Firefox it does): the form fitted to the window, which lays it out for
// the first time, and the drawing area's context made.
const formRead = new Promise((resolve) => {
  if (document.readyState !== 'loading') resolve();
  else document.addEventListener('DOMContentLoaded', () => resolve(), { once: true });
}).then(() => {
  performance.mark('wellen-read');
  showLanguage();
  // A touch screen gets targets a finger can hit.
  document.documentElement.classList.toggle('touch', matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0);
  fit();
  setUpFrame();
  offerOffline();
  // A new size or screen density, or a form grown for its texts: the frame drawn again for it,
  // unless a handler runs (its next frame will be; until the program has started, one does).
  const refit = () => {
    fit();
    if (!isBusy()) program.showFrame();
  };
  addEventListener('resize', refit);
  // Once the first frame is shown (watching the texts costs the start a few milliseconds), what
  // the texts need is seen to.
  document.addEventListener('wellen-frame', () => watchTextSizes(refit), { once: true });
});

Module.instantiateWasm = (imports, receive) => {
  performance.mark('wellen-script');
  const element = $('wellen-wasm');
  const packed = base64Bytes(element.textContent.trim());
  performance.mark('wellen-decoded');
  compiled(packed, Number(element.dataset.size), imports)
    .then((result) => {
      performance.mark('wellen-compiled');
      return formRead.then(() => receive(result.instance, result.module));
    })
    .catch((error) => noteProblem('program: ' + error));
  return {};
};

function base64Bytes(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < bytes.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The browser's own inflate feeds its compiler as the bytes come (in Chromium faster than the
// page's inflate and a compile from the whole bytes). A browser without it (before 2023) gets the
// `size` bytes from the page's small inflate.
function compiled(packed, size, imports) {
  if (typeof DecompressionStream !== 'function' || !WebAssembly.instantiateStreaming)
    return Promise.resolve().then(() => WebAssembly.instantiate(unpacked(packed, size), imports));
  const bytes = new ReadableStream({
    start(controller) {
      controller.enqueue(packed);
      controller.close();
    },
  }).pipeThrough(new DecompressionStream('deflate'));
  return WebAssembly.instantiateStreaming(new Response(bytes, { headers: { 'Content-Type': 'application/wasm' } }), imports);
}

// The page's inflate (inflate.cpp) is a module of its own, compiled here at once; it takes its
// input and output beyond its own memory, grown for them.
const kInflateResults = ['', 'not a zlib stream', 'broken', 'of another size', 'a wrong checksum'];
function unpacked(packed, size) {
  const inflater = new WebAssembly.Instance(new WebAssembly.Module(base64Bytes($('wellen-inflate').textContent.trim())));
  const memory = inflater.exports.memory;
  const input = memory.buffer.byteLength;
  memory.grow(Math.ceil((packed.length + size) / 65536));
  new Uint8Array(memory.buffer, input, packed.length).set(packed);
  const result = inflater.exports.inflate(input, packed.length, input + packed.length, size);
  if (result !== 0) throw new Error('the WebAssembly is ' + (kInflateResults[result] || 'unreadable'));
  return new Uint8Array(memory.buffer, input + packed.length, size).slice();
}

Module.onRuntimeInitialized = () => {
  setUp();
  performance.mark('wellen-set-up');
  program.start().then(() => {
    started();
    warmUp(kWarmUpRounds);
  });
};

function setUp() {
  program.setLanguage(pageLanguage());
  const setup = program.setup();
  Object.assign(Input, setup.inputs);
  pageCommands.push(...setup.commands);
  setUpControls();
  bindKeys(setup.keys, setup.presentationKeys);
  setUpMenu();
  setUpPresentationControls();
  setUpShare();
  setUpSequence();

  // A new start, in the situation the page was opened with (a link's), else as the program starts.
  $('restart').addEventListener('click', () => {
    const start = program.startLink();
    history.replaceState(null, '', location.pathname + location.search + (start ? '#' + start : ''));
    location.reload();
  });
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
