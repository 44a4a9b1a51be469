// Puts the page together as one self-contained file: the HTML with the form's texts and ranges
// filled in, the program's JavaScript inline, and its WebAssembly deflated (zlib's format) and as
// base64 in an element that is data, never run (its size unpacked beside it), with the small
// WebAssembly that unpacks it, likewise. The whole page is ASCII (ascii.mjs).
//   node assemble_page.mjs SHELL.html TEXTS.json NOTES.md PROGRAM.js PROGRAM.wasm INFLATE.wasm OUT.html
//                          [TEXTS.LANG.json NOTES.LANG.md]...
// Each further language's texts and notes fill the shell's body once more, into a template
// (id "wellen-LANG", the title and description beside it) that the page shows instead of its
// German body where that language is chosen.
// In the shell, {{name}} is the text of that name, escaped for HTML; {{css:name}} is put into a
// style sheet as it is; {{html:bedienung}} is the operating notes (NOTES.md) as HTML, and
// {{html:menubar}} the menus as the form's table has them (page_texts makes that HTML).
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { constants, deflateSync } from 'node:zlib';
import { cssAscii, htmlAscii, isAscii, scriptAscii } from './ascii.mjs';
import { markdownToHtml } from './markdown.mjs';

const [shellFile, textsFile, notesFile, scriptFile, wasmFile, inflateFile, outFile, ...others] = process.argv.slice(2);
const fail = (message) => {
  console.error('assemble_page: ' + message);
  process.exit(1);
};
const marker = '<!-- program -->';
const shell = readFileSync(shellFile, 'utf8');
if (shell.split(marker).length !== 2) fail(`${shellFile} must hold ${marker} exactly once`);
const escaped = (text) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
const fill = (textsName, notesName) => {
  const texts = JSON.parse(readFileSync(textsName, 'utf8'));
  const notes = markdownToHtml(readFileSync(notesName, 'utf8'));
  if (!('menubar.html' in texts) || /<script/i.test(texts['menubar.html'])) fail('the menu\'s HTML is missing or holds a script');
  const filledIn = shell.replace(/\{\{html:bedienung\}\}/, () => notes)
    .replace(/\{\{html:menubar\}\}/, () => texts['menubar.html']).replace(/\{\{(css:)?([\w.]+)\}\}/g, (_, css, name) => {
      if (!(name in texts)) fail(`${shellFile} names the unknown text {{${name}}}`);
      if (css && /[<>{}]/.test(texts[name])) fail(`${name} cannot go into a style sheet`);
      return css ? texts[name] : escaped(texts[name]);
    });
  return { texts, filledIn };
};
let fromShell = fill(textsFile, notesFile).filledIn;
for (let i = 0; i + 1 < others.length; i += 2) {
  const { texts, filledIn } = fill(others[i], others[i + 1]);
  const body = /<body>([^]*)<\/body>/.exec(filledIn);
  if (!body || /<\/?template|<script/i.test(body[1])) fail(`${shellFile}'s body cannot go into a template`);
  const template = `<template id="wellen-${escaped(texts.language)}" data-title="${escaped(texts.title)}" ` +
                   `data-description="${escaped(texts.pageDescription)}">${body[1]}</template>\n`;
  fromShell = fromShell.replace('</body>', () => template + '</body>');
}
if (fromShell.includes('{{')) fail(`${shellFile} holds a placeholder that is not filled`);
const ascii = (what, text) => {
  try {
    return what(text);
  } catch (error) {
    return fail(error.message);
  }
};
const filled = fromShell.split(/(<style>[^]*?<\/style>)/)
  .map((part, i) => ascii(i % 2 ? cssAscii : htmlAscii, part)).join('');
const script = readFileSync(scriptFile, 'utf8');
if (script.includes('</script')) fail(`${scriptFile} contains "</script", which would end the element`);
const wasm = readFileSync(wasmFile);
const packed = deflateSync(wasm, { level: constants.Z_BEST_COMPRESSION, memLevel: 9 }).toString('base64');
const code = `\n${ascii(scriptAscii, script)}\n`;
const inflate = readFileSync(inflateFile).toString('base64');
const program = `<script id="wellen-inflate" type="application/octet-stream">${inflate}</script>\n` +
                `<script id="wellen-wasm" type="application/octet-stream" data-size="${wasm.length}">${packed}</script>\n` +
                `<script>${code}</script>`;
// Only this script may run: the security policy names its hash instead of allowing any inline
// script, so that nothing a link or a file puts into the page could run.
const policy = "script-src 'unsafe-inline'";
if (filled.split(policy).length !== 2) fail(`${shellFile} must hold "${policy}" exactly once`);
if (/<script(?![^>]*type="application\/octet-stream")/.test(filled)) fail(`${shellFile} holds a script of its own`);
const hash = createHash('sha256').update(code, 'utf8').digest('base64');
const page = filled.replace(policy, () => `script-src 'sha256-${hash}'`).replace(marker, () => program);
if (!isAscii(page)) fail('the page holds a character beyond ASCII');
writeFileSync(outFile, page);
