// "Link teilen …" in the page: the program makes the link and its QR code (the form's situation
// on the page's address) and checks an address the teacher types; the page shows them, and
// knows the address: its own when it is served, else the one set once in this dialog (kept by
// the browser where it keeps anything for a file, else for this visit: status.storageRefused
// then names why). A catch names its error: Debian 12's Emscripten cannot read one that does not.
import { $, status } from './page.js';
import { Input, post } from './queue.js';
import { pageShowDialog } from './dialogs.js';

const kKept = 'wellen.seitenadresse';
let typed = null;
let kept = '';

export function setUpShare() {
  $('shareCopy').addEventListener('click', () => {
    const link = $('shareLinkText').value;
    const copied = () => { $('shareCopied').textContent = $('shareCopied').dataset.text; };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).then(copied, () => selectAndCopy(copied));
    } else {
      selectAndCopy(copied);
    }
  });
  $('shareSetAddress').addEventListener('click', () => {
    $('shareAddressForm').hidden = false;
    $('shareAddressInput').value = pageShareAddress();
    $('shareAddressInput').focus();
  });
  $('shareAddressForm').addEventListener('submit', (e) => {
    e.preventDefault();
    typed = $('shareAddressInput').value;
    post(Input.ShareLink);
  });
}

// Where the browser refuses the clipboard's interface (a file in some engines): the old way.
function selectAndCopy(copied) {
  const field = $('shareLinkText');
  field.focus();
  field.select();
  if (document.execCommand('copy')) copied();
}

// The address typed since the dialog last asked, once; null when none.
export function pageShareTyped() {
  const text = typed;
  typed = null;
  return text;
}

export function pageShareServed() {
  return location.protocol === 'https:' || location.protocol === 'http:';
}

// Served, the page's own address (without the situation after #); else the one set.
export function pageShareAddress() {
  if (pageShareServed()) return location.href.split('#')[0];
  try {
    return localStorage.getItem(kKept) || kept;
  } catch (error) {
    status.storageRefused = error.name;
    return kept;
  }
}

export function pageKeepShareAddress(address) {
  kept = address;
  try {
    localStorage.setItem(kKept, address);
  } catch (error) {
    // This visit keeps it.
    status.storageRefused = error.name;
  }
}

export function pageShowShare(link, svg, note, address, served) {
  $('shareNote').textContent = note;
  const qr = $('shareQr');
  qr.hidden = !svg;
  if (svg) qr.src = 'data:image/svg+xml,' + encodeURIComponent(svg);
  $('shareLinkRow').hidden = !link;
  $('shareLinkText').value = link;
  $('shareCopied').textContent = '';
  $('shareAddress').textContent = address;
  $('shareSetAddress').hidden = served;
  $('shareAddressForm').hidden = true;
  pageShowDialog('shareDialog');
}
