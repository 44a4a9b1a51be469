// Saving: each file a download under its name; the frame's PNG to the clipboard.
import { $, noteProblem } from './page.js';
import { pageShowMessage } from './dialogs.js';

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

export function pageSaveBytes(name, bytes, type) {
  download(new Blob([bytes], { type }), name);
}

// A file that comes in pieces as it is made (the animation): kept here, outside the program's
// fixed memory, until it is saved or dropped.
let pieces = [];
export function pageAppendBytes(bytes) {
  pieces.push(bytes);
}
export function pageSaveAppended(name, type) {
  download(new Blob(pieces, { type }), name);
  pieces = [];
}
export function pageDropAppended() {
  pieces = [];
}

// The picture for print as PNG: the browser draws its SVG as vectors at the width asked for. A
// browser that cannot (a canvas beyond its limits, as on some tablets) says so in the page.
export function pageSavePrintPng(name, svg, width, height) {
  const notDrawn = () => pageShowMessage($('printTitle').textContent, $('printDialog').dataset.notDrawn);
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  const image = new Image();
  image.onload = () => {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    URL.revokeObjectURL(url);
    if (!context) return notDrawn();
    context.drawImage(image, 0, 0, width, height);
    canvas.toBlob((blob) => (blob ? download(blob, name) : notDrawn()), 'image/png');
  };
  image.onerror = () => {
    URL.revokeObjectURL(url);
    noteProblem('print picture: the SVG could not be drawn');
    notDrawn();
  };
  image.src = url;
}

// The frame's PNG (the bytes "Bild speichern" saves) to the clipboard, where the browser allows it.
export function pageCopyPng(bytes) {
  if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return;
  const blob = new Blob([bytes], { type: 'image/png' });
  navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]).catch(() => {});
}
