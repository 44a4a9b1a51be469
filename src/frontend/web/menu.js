// The menu bar, as the window's: by mouse or finger, and by keyboard as menus are (F10 or Alt
// opens it, the arrows move, Home and End go to the first and last entry, Enter chooses, Esc
// closes); as there, Tab passes it by. Each entry is the input of the window's
// action of the same name (the form's table, menu.h); "Bild speichern …" first asks for the format.
import { Input, post } from './queue.js';
import { pageShowDialog, setUpDialogs } from './dialogs.js';
import { switchLanguage } from './language.js';

export function menuIsOpen() {
  return document.querySelector('#menubar .items:not([hidden])') !== null;
}

export function setUpMenu() {
  const titles = [...document.querySelectorAll('#menubar .menutitle')];
  const itemsOf = (title) => [...title.nextElementSibling.querySelectorAll('button')];
  const close = () => {
    for (const t of titles) {
      t.setAttribute('aria-expanded', 'false');
      t.nextElementSibling.hidden = true;
    }
  };
  // Where the focus was when the menu opened: it goes back there once an entry is chosen or
  // the menu is left (a dialog the entry opens gives it back there as well when it closes).
  let focusBefore = null;
  const giveBack = () => {
    if (focusBefore && focusBefore.isConnected && !focusBefore.closest('#menubar')) focusBefore.focus();
    focusBefore = null;
  };
  const open = (title, focusItem) => {
    if (!menuIsOpen()) focusBefore = document.activeElement;
    close();
    title.setAttribute('aria-expanded', 'true');
    title.nextElementSibling.hidden = false;
    (focusItem ? itemsOf(title)[0] : title).focus();
  };
  const choose = (item) => {
    close();
    giveBack();
    if (item.dataset.language) {
      switchLanguage(item.dataset.language);
    } else if (item.dataset.input === 'SavePicture') {
      pageShowDialog('pictureDialog');
    } else if (item.dataset.toggle) {
      // An option of the form: the entry shows it, the form is told.
      const on = item.getAttribute('aria-checked') !== 'true';
      item.setAttribute('aria-checked', on ? 'true' : 'false');
      post(Input[item.dataset.toggle], on ? 1 : 0);
    } else {
      post(Input[item.dataset.input]);
    }
  };

  for (const title of titles) {
    title.addEventListener('click', () => {
      if (title.getAttribute('aria-expanded') === 'true') close();
      else open(title, false);
    });
    title.addEventListener('pointerenter', () => {
      if (menuIsOpen() && title.getAttribute('aria-expanded') !== 'true') open(title, false);
    });
    for (const item of itemsOf(title)) item.addEventListener('click', () => choose(item));
  }

  document.addEventListener('keydown', (e) => {
    if (document.querySelector('dialog[open]')) return;
    if (e.key === 'F10' && !e.ctrlKey && !e.shiftKey) {
      e.preventDefault();
      if (menuIsOpen()) close();
      else open(titles[0], false);
      return;
    }
    const current = titles.find((t) => t.getAttribute('aria-expanded') === 'true');
    if (!current) return;
    const items = itemsOf(current);
    const at = items.indexOf(document.activeElement);
    const move = { ArrowRight: 1, ArrowLeft: -1 }[e.key];
    e.preventDefault();
    if (move) {
      open(titles[(titles.indexOf(current) + move + titles.length) % titles.length], at >= 0);
    } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      const step = e.key === 'ArrowDown' ? 1 : -1;
      items[(at + step + items.length + (at < 0 && step < 0 ? 1 : 0)) % items.length].focus();
    } else if (e.key === 'Home' || e.key === 'End') {
      items[e.key === 'Home' ? 0 : items.length - 1].focus();
    } else if (e.key === 'Enter' || e.key === ' ') {
      if (at >= 0) choose(items[at]);
      else items[0].focus();
    } else if (e.key === 'Escape') {
      close();
      giveBack();
    } else if (e.key !== 'Tab') {
      return;
    } else {
      close();
      giveBack();
    }
  }, true);
  // Alt alone, pressed and let go, opens the menu as on the desktop.
  let altAlone = false;
  document.addEventListener('keydown', (e) => { altAlone = e.key === 'Alt'; }, true);
  document.addEventListener('keyup', (e) => {
    if (e.key === 'Alt' && altAlone && !document.querySelector('dialog[open]')) {
      e.preventDefault();
      if (menuIsOpen()) close();
      else open(titles[0], false);
    }
    altAlone = false;
  }, true);
  document.addEventListener('pointerdown', (e) => {
    if (!e.target.closest('#menubar')) close();
  });

  setUpDialogs();
}
