// The presentation: the drawing area alone, and its line of f and c.
import { $, status } from './page.js';

// The drawing area alone, full screen where the browser allows it, else filling the window.
// The focus goes back where it was when the presentation began.
let focusBeforePresenting = null;
export function pagePresent(on) {
  on = Boolean(on);
  if (on && !status.presenting) focusBeforePresenting = document.activeElement;
  document.body.classList.toggle('presenting', on);
  status.presenting = on;
  if (!on && focusBeforePresenting && focusBeforePresenting.isConnected) {
    focusBeforePresenting.focus();
    focusBeforePresenting = null;
  }
  if (on && document.documentElement.requestFullscreen && !document.fullscreenElement) {
    document.documentElement.requestFullscreen().catch(() => {});
  } else if (!on && document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  }
}

export function pageShowInfo(text) {
  $('presentationInfo').textContent = text;
}
