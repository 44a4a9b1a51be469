// WCAG 1.4.12's text spacing, as a reading stylesheet or extension forces it, and what the tests
// measure of texts: whether any text of the form is clipped, leaves its frame or runs into
// another text or control, and where the picture's own texts are drawn.

export const textSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important;'
  + ' word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';

// Runs in the page (self-contained: engines pass it as text). Each text is the box of its glyphs
// (a range over its text node); its frame is its button, else its group's frame (a group's
// caption, which sits on the frame's line, its group's box). One pixel of overlap is a touch of
// two font boxes, not of glyphs. Also: the page scrolling sideways.
export function layoutFaults() {
  const faults = [];
  const form = document.getElementById('Form1');
  const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const round = (r) => [r.left, r.top, r.right - r.left, r.bottom - r.top].map(Math.round).join(',');
  const meets = (a, b) => a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1;
  const inside = (a, b) => a.left >= b.left - 1 && a.right <= b.right + 1 && a.top >= b.top - 1 && a.bottom <= b.bottom + 1;
  const texts = [];
  const walker = document.createTreeWalker(form, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.textContent.trim() || !shown(element) || element.closest('.spoken, #presentationInfo, #ended')) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const rects = [...range.getClientRects()];
    if (rects.length === 0) continue;
    const r = { left: Math.min(...rects.map((x) => x.left)), top: Math.min(...rects.map((x) => x.top)),
                right: Math.max(...rects.map((x) => x.right)), bottom: Math.max(...rects.map((x) => x.bottom)) };
    texts.push({ name: '"' + node.textContent.trim().slice(0, 24) + '"', element, r });
  }
  const controls = [...form.querySelectorAll('.scrollbar, button, input, canvas')].filter(shown)
    .map((element) => ({ name: element.id || element.textContent.trim().slice(0, 24) || element.className, element,
                         r: element.getBoundingClientRect() }));
  for (const t of texts) {
    const group = t.element.closest('.group');
    const frame = t.element.closest('button')
      ?? (group && !t.element.classList.contains('title') ? group.querySelector('.frame') : group);
    if (frame && !inside(t.r, frame.getBoundingClientRect()))
      faults.push(`${t.name} ${round(t.r)} leaves ${frame.id || (group && group.id)} ${round(frame.getBoundingClientRect())}`);
    for (let e = t.element; e && e !== form; e = e.parentElement) {
      if (getComputedStyle(e).overflow !== 'visible' && !inside(t.r, e.getBoundingClientRect())) {
        faults.push(`${t.name} is clipped by ${e.id || e.className}`);
        break;
      }
    }
    for (const c of controls) {
      if (!c.element.contains(t.element) && meets(t.r, c.r)) faults.push(`${t.name} ${round(t.r)} runs into ${c.name} ${round(c.r)}`);
    }
  }
  texts.forEach((a, i) => texts.slice(i + 1).forEach((b) => {
    if (meets(a.r, b.r)) faults.push(`${a.name} ${round(a.r)} runs into ${b.name} ${round(b.r)}`);
  }));
  controls.forEach((a, i) => controls.slice(i + 1).forEach((b) => {
    if (!a.element.contains(b.element) && !b.element.contains(a.element) && meets(a.r, b.r))
      faults.push(`${a.name} ${round(a.r)} runs into ${b.name} ${round(b.r)}`);
  }));
  if (document.documentElement.scrollWidth > innerWidth + 1) faults.push('the page scrolls sideways');
  return faults;
}

// Runs in the page: the picture's texts as it draws them as vectors, the frame drawn again (none
// where it shows the frame's own pixels): each text with its font size and its box in the
// frame's coordinates; and the width the picture is shown at, in CSS and in device pixels. Of the
// probes' chart, drawn with the frame, where `id` is 'chart'.
export function pictureTexts(id) {
  const canvas = document.getElementById(id ?? 'PB1');
  const context = canvas.getContext('2d');
  const texts = [];
  const fillText = context.fillText;
  context.fillText = function (text, x, y) {
    const size = parseFloat(/([\d.]+)px/.exec(context.font)[1]); // also "bold 14px …"
    texts.push({ text, size, left: x, right: x + context.measureText(text).width, top: y - size, bottom: y });
    return fillText.call(this, text, x, y);
  };
  // eslint-disable-next-line no-undef
  program.showFrame();
  context.fillText = fillText;
  return { texts, shown: canvas.getBoundingClientRect().width, width: canvas.width, ratio: devicePixelRatio };
}

// The pairs of texts whose boxes meet, by name.
export function textsMeeting(texts) {
  const found = [];
  texts.forEach((a, i) => texts.slice(i + 1).forEach((b) => {
    if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5)
      found.push(`"${a.text}" runs into "${b.text}"`);
  }));
  return found;
}
