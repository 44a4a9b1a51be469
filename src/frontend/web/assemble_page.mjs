// Puts the page together as one self-contained file: the HTML with the program's JavaScript
// inline and its WebAssembly as base64 in an element that is data, never run.
//   node assemble_page.mjs SHELL.html PROGRAM.js PROGRAM.wasm OUT.html
import { readFileSync, writeFileSync } from 'node:fs';

const [shellFile, scriptFile, wasmFile, outFile] = process.argv.slice(2);
const marker = '<!-- program -->';
const shell = readFileSync(shellFile, 'utf8');
if (shell.split(marker).length !== 2) {
  console.error(`assemble_page: ${shellFile} must hold ${marker} exactly once`);
  process.exit(1);
}
const script = readFileSync(scriptFile, 'utf8');
if (script.includes('</script')) {
  console.error(`assemble_page: ${scriptFile} contains "</script", which would end the element`);
  process.exit(1);
}
const wasm = readFileSync(wasmFile).toString('base64');
const program = `<script id="wellen-wasm" type="application/octet-stream">${wasm}</script>\n` +
                `<script>\n${script}\n</script>`;
writeFileSync(outFile, shell.replace(marker, () => program));
