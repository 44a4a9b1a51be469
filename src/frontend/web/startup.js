// Start-up, the only place that meets Emscripten's runtime: the WebAssembly compiled from this
// file, the program's functions that the page calls, and the start of the form.
// The program's exported functions, through Emscripten's ccall.
const program = {
  // The form's input kinds and the window's keys, as JSON.
  setup: () => JSON.parse(Module.ccall('wellen_page_setup', 'string', [], [])),
  // Hands the queued input to the form; resolves when no handler runs any more.
  runPending: () => Module.ccall('wellen_run_pending', null, [], [], { async: true }),
  start: () => Module.ccall('wellen_start', null, [], [], { async: true }),
  // Shows the situation a link's fragment names; what it did not take, in one line.
  // A string argument is copied onto the program's stack (64 KB on newer Emscripten): the page
  // passes only the beginning of a long fragment, far longer than any real link.
  applyLink: (fragment, cut) => Module.ccall('wellen_apply_link', 'string', ['string', 'number'],
                                             [fragment, cut ? 1 : 0]),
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
  });
};
