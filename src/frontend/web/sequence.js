// The lesson's sequence in the page: its file opened (read here, handed to the program as it is)
// and its link shown, the title asked for; which situations it holds is the program's.
import { $ } from './page.js';
import { postSequenceFile } from './queue.js';

// A file of at most this many bytes is read (one more tells the program it is too large).
const kLargestFile = 64 * 1024;

export function setUpSequence() {
  const chooser = $('sequenceFile');
  chooser.addEventListener('change', () => {
    const file = chooser.files && chooser.files[0];
    chooser.value = '';
    if (!file) return;
    file.slice(0, kLargestFile + 1).arrayBuffer().then((bytes) => postSequenceFile(new Uint8Array(bytes)));
  });
  $('copySequenceLink').addEventListener('click', () => {
    const input = $('sequenceLinkText');
    input.select();
    if (navigator.clipboard) navigator.clipboard.writeText(input.value).catch(() => {});
  });
}

// "Abfolge öffnen …": the browser's own dialog for a file.
export function pageOpenSequence() {
  $('sequenceFile').click();
}

// "Abfolge als Link …": the page's address with the sequence after '#', to select and copy.
export function pageShowSequenceLink(fragment) {
  const input = $('sequenceLinkText');
  input.value = location.href.replace(/#.*$/, '') + '#' + fragment;
  $('sequenceLinkDialog').showModal();
  input.select();
}

// The presentation's buttons for the sequence, while it holds situations.
export function pageShowSequence(count) {
  for (const button of document.querySelectorAll('#presentationControls .sequence')) button.hidden = count === 0;
}
