// The program's functions that the page calls, through Emscripten's ccall: the one place besides
// start-up that meets Emscripten's runtime.
/* global Module */
import { withWarmUpVectors } from './vectors.js';
import { status } from './page.js';

export const program = {
  // The form's input kinds and the window's keys, as JSON.
  setup: () => JSON.parse(Module.ccall('wellen_page_setup', 'string', [], [])),
  // Hands the queued input to the form; resolves when no handler runs any more.
  runPending: () => Module.ccall('wellen_run_pending', null, [], [], { async: true }),
  // The language of every text the program makes ("de", "en"), before it starts.
  setLanguage: (code) => Module.ccall('wellen_set_language', 'number', ['string'], [code]),
  start: () => Module.ccall('wellen_start', null, [], [], { async: true }),
  // Shows the situation of the link the page holds (pageTakeLink); what it did not take, in one
  // line.
  applyPendingLink: () => Module.ccall('wellen_apply_pending_link', null, [], []),
  // The situation "Neu starten" opens again, as a link's fragment.
  startLink: () => Module.ccall('wellen_start_link', 'string', [], []),
  // The work of a few steps of a run on copies, shown nowhere: the vectors, when the page
  // draws them, go to a small canvas of its own meanwhile.
  warmUp: (frames) => withWarmUpVectors((sharp) =>
    Module.ccall('wellen_warm_up', 'number', ['number', 'number'], [frames, sharp ? 1 : 0])),
  // Whether a press at column x and row y of the picture shown would grab a probe or the ruler's
  // end; asked only while no handler waits, as the page's other calls are.
  grabs: (x, y) => Module.ccall('wellen_grabs', 'number', ['number', 'number'], [x, y]) !== 0,
  // The frame again, for a new size of the drawing area (status.redrawing meanwhile).
  showFrame: () => {
    status.redrawing = true;
    Module.ccall('wellen_show_frame', null, [], []);
    status.redrawing = false;
  },
};
