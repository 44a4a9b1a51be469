// The little Markdown of the operating notes (data/bedienung.md) as HTML, for the page's help:
// headings, paragraphs, lists (numbered too), tables, **bold**, *italic* and `code`. Everything is escaped
// first, so the notes can hold no markup of their own.
const escape = (text) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
const inline = (text) => escape(text)
  .replace(/`([^`]+)`/g, '<code>$1</code>')
  .replace(/\*\*([^*]+)\*\*/g, '<b>$1</b>')
  .replace(/\*([^*]+)\*/g, '<i>$1</i>');
const cells = (line) => line.trim().replace(/^\||\|$/g, '').split('|').map((c) => c.trim());

export function markdownToHtml(markdown) {
  const out = [];
  const lines = markdown.split('\n');
  let paragraph = [];
  let list = null;
  let listTag = 'ul';
  const flush = () => {
    if (paragraph.length) out.push(`<p>${inline(paragraph.join(' '))}</p>`);
    paragraph = [];
    if (list) {
      out.push(`<${listTag}>${list.map((item) => `<li>${inline(item)}</li>`).join('')}</${listTag}>`);
    }
    list = null;
  };
  for (let i = 0; i < lines.length; i++) {
    const line = lines[i];
    const heading = line.match(/^(#{1,6})\s+(.*)$/);
    if (heading) {
      flush();
      out.push(`<h${heading[1].length}>${inline(heading[2])}</h${heading[1].length}>`);
    } else if (line.startsWith('|')) {
      flush();
      const head = cells(line);
      const rows = [];
      i += 1; // the line of dashes
      while (i + 1 < lines.length && lines[i + 1].startsWith('|')) rows.push(cells(lines[++i]));
      out.push('<table><tr>' + head.map((c) => `<th>${inline(c)}</th>`).join('') + '</tr>' +
               rows.map((r) => '<tr>' + r.map((c) => `<td>${inline(c)}</td>`).join('') + '</tr>').join('') +
               '</table>');
    } else if (line.startsWith('- ') || /^\d+\. /.test(line)) {
      if (paragraph.length) flush();
      const tag = line.startsWith('- ') ? 'ul' : 'ol';
      if (list && tag !== listTag) flush();
      listTag = tag;
      list ??= [];
      list.push(line.replace(/^(- |\d+\. )/, ''));
    } else if (list && /^\s+\S/.test(line)) {
      list[list.length - 1] += ' ' + line.trim();
    } else if (line.trim() === '') {
      flush();
    } else {
      if (list) flush();
      paragraph.push(line.trim());
    }
  }
  flush();
  return out.join('\n');
}
