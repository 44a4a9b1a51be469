// The page's language: a link's "sprache=en", else the one chosen last in the menu "Sprache /
// Language", else the first of the browser's preferred languages that the page has, else German.
// The page holds its German body and each other language's body in a template (wellen-LANG); the
// chosen one is shown before anything binds to the form's elements.
import { status } from './page.js';

const kKept = 'wellen-sprache';
const kLinkKey = /(?:^|[#&])sprache=([^&]*)/;

function kept() {
  try {
    return localStorage.getItem(kKept);
  } catch {
    return null; // storage refused (a file opened with storage off): the browser's choice
  }
}

function keep(code) {
  try {
    localStorage.setItem(kKept, code);
  } catch {
    // Not remembered: this page still shows it.
  }
}

let shown = 'de';

// The language the page shows.
export function pageLanguage() {
  return shown;
}

export function showLanguage() {
  const offered = ['de'];
  for (const template of document.querySelectorAll('template[id^="wellen-"]')) offered.push(template.id.slice(7));
  const fromLink = kLinkKey.exec(location.hash);
  const linked = fromLink ? decodeURIComponent(fromLink[1]).toLowerCase() : '';
  if (offered.includes(linked)) keep(linked);
  const preferred = [linked, kept(), ...(navigator.languages || [navigator.language])]
    .filter(Boolean).map((name) => String(name).split(/[-_]/)[0].toLowerCase());
  shown = preferred.find((code) => offered.includes(code)) || 'de';
  const template = document.getElementById('wellen-' + shown);
  if (template) {
    document.body.replaceChildren(template.content.cloneNode(true));
    document.title = template.dataset.title;
    const description = document.querySelector('meta[name="description"]');
    if (description) description.content = description.content.replace(/: .*/, ': ' + template.dataset.description);
  }
  document.documentElement.lang = shown;
  status.language = shown;
}

// Another language from the menu: kept, and the page opened again in it with the situation shown
// (the address holds its link).
export function switchLanguage(code) {
  if (code === shown) return;
  keep(code);
  const hash = location.hash.replace(/(^#|&)sprache=[^&]*/, '$1').replace(/^#&/, '#');
  history.replaceState(null, '', location.pathname + location.search + (hash.length > 1 ? hash : ''));
  location.reload();
}
