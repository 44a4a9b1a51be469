// Start-up, the only place that meets Emscripten's runtime: the WebAssembly compiled from this
// file, the program's functions that the page calls, and the start of the form.
// The program's exported functions, through Emscripten's ccall.
const program = {
  // The form's input kinds and the window's keys, as JSON.
  setup: () => JSON.parse(Module.ccall('wellen_page_setup', 'string', [], [])),
  // Hands the queued input to the form; resolves when no handler runs any more.
  runPending: () => Module.ccall('wellen_run_pending', null, [], [], { async: true }),
  start: () => Module.ccall('wellen_start', null, [], [], { async: true }),
  // Shows the situation of the link the page holds (pageTakeLink); what it did not take, in one
  // line.
  applyPendingLink: () => Module.ccall('wellen_apply_pending_link', null, [], []),
  // The situation "Neu starten" opens again, as a link's fragment.
  startLink: () => Module.ccall('wellen_start_link', 'string', [], []),
  // The work of a few steps of a run on copies, shown nowhere: the vectors, when the page
  // draws them, go to a small canvas of its own meanwhile.
  warmUp: (frames) => {
    const shown = vectors;
    const sharp = warmUpVectors();
    Module.ccall('wellen_warm_up', 'number', ['number', 'number'], [frames, sharp ? 1 : 0]);
    strokePath();
    vectors = shown;
  },
  // The frame again, for a new size of the drawing area (status.redrawing meanwhile).
  showFrame: () => {
    status.redrawing = true;
    Module.ccall('wellen_show_frame', null, [], []);
    status.redrawing = false;
  },
};

// The WebAssembly is inside this file, in base64: compile it from there, without a fetch, which
// the page's security policy forbids.
Module.printErr = (text) => {
  console.error(text);
  noteProblem('program: ' + text);
};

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
  program.start().then(() => {
    busy = false;
    if (location.hash.length > 1) pendingLink = location.hash;
    pump();
    warmUp(kWarmUpRounds);
  });
};

// A browser compiles the program quickly first and what runs often again, optimized, in the
// background. Left to the first run, that compiling falls into it and competes for the processor
// (Chromium on two cores: its frames cost about twice the time beyond their wait). So right after
// the start the page does the work of 500 steps on copies, in five parts while nothing else is
// to be done, a few milliseconds in all; status.warmingUp is true until then, status.warmedUp
// counts the steps done.
const kWarmUpRounds = 5;
const kWarmUpSteps = 100;
function warmUp(rounds) {
  status.warmingUp = rounds > 0 && !ended;
  if (!status.warmingUp) return;
  if (!busy && queue.length === 0) {
    program.warmUp(kWarmUpSteps);
    status.warmedUp = (status.warmedUp || 0) + kWarmUpSteps;
  }
  setTimeout(() => warmUp(rounds - 1), 0);
}
