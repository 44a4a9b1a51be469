// Saving: each file a download under its name; the frame's PNG to the clipboard.
import { noteProblem } from './page.js';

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

// The picture for print as PNG: the browser draws its SVG as vectors at the width asked for.
export function pageSavePrintPng(name, svg, width, height) {
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  const image = new Image();
  image.onload = () => {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').drawImage(image, 0, 0, width, height);
    URL.revokeObjectURL(url);
    canvas.toBlob((blob) => download(blob, name), 'image/png');
  };
  image.onerror = () => {
    URL.revokeObjectURL(url);
    noteProblem('print picture: the SVG could not be drawn');
  };
  image.src = url;
}

// The frame's PNG (the bytes "Bild speichern" saves) to the clipboard, where the browser allows it.
export function pageCopyPng(bytes) {
  if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return;
  const blob = new Blob([bytes], { type: 'image/png' });
  navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]).catch(() => {});
}
