// What every part of the page shares: its elements by id, the frame's size, and its status for
// tests and curious teachers, with the faults it meets.
export const $ = (id) => document.getElementById(id);
export const kWidth = 650;
export const kHeight = 260;

// How many frames were shown, what the last was drawn from (f, c, t, laenge, the items of "Ende"
// and "Auslenkung" and the options), how many inputs the form has been handed, whether a handler
// runs, whether the presentation is shown.
export const status = { frames: 0, delivered: 0 };
window.wellen = status;
// The faults the page meets (script errors, refused promises, the program's error output,
// anything its security policy blocks), for the tests in every engine and a teacher's report.
status.problems = [];
export function noteProblem(what) {
  if (status.problems.length < 50) status.problems.push(String(what).slice(0, 300));
}
addEventListener('error', (e) => noteProblem('error: ' + e.message));
addEventListener('unhandledrejection', (e) => noteProblem('refused: ' + ((e.reason && e.reason.message) || e.reason)));
document.addEventListener('securitypolicyviolation', (e) =>
  noteProblem('blocked: ' + e.violatedDirective + ' ' + e.blockedURI));
