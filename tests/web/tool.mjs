// wellen-frame for the browser tests: its frames as RGBA bytes, decoded here (not in a page, so
// that no engine's image decoder and no 676 KB round trip through the driver is involved), and
// what it writes to standard output.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

const frameTool = process.env.WELLEN_FRAME ?? 'build/apps/wellen-frame/wellen-frame';
// The tests' files go to a folder of their own, removed when the tests end.
const scratch = mkdtempSync(join(tmpdir(), 'wellen-tool-'));
process.on('exit', () => rmSync(scratch, { recursive: true, force: true }));
export const scratchFile = (name) => join(scratch, name);
const kWidth = 650, kHeight = 260;

// wellen-frame's frame for the given options as RGBA, as a canvas holds it. The tool writes
// 8-bit RGB rows, each after filter byte 0 (none).
export function toolRgba(args) {
  const file = join(scratch, 'frame.png');
  execFileSync(frameTool, [...args, '--png', file]);
  const png = readFileSync(file);
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const rows = inflateSync(Buffer.concat(data));
  const stride = kWidth * 3 + 1;
  if (rows.length !== stride * kHeight) throw new Error('not a 650 x 260 RGB frame');
  const rgba = new Uint8Array(kWidth * kHeight * 4);
  for (let y = 0; y < kHeight; y++) {
    if (rows[y * stride] !== 0) throw new Error('row ' + y + ' has filter ' + rows[y * stride]);
    for (let x = 0; x < kWidth; x++) {
      const from = y * stride + 1 + x * 3;
      const to = (y * kWidth + x) * 4;
      rgba[to] = rows[from];
      rgba[to + 1] = rows[from + 1];
      rgba[to + 2] = rows[from + 2];
      rgba[to + 3] = 255;
    }
  }
  return rgba;
}

// The file wellen-frame writes for the given options and output option ('--png', ...).
export function toolFile(args, option) {
  const file = join(scratch, 'file');
  execFileSync(frameTool, [...args, option, file]);
  return readFileSync(file);
}

// What wellen-frame writes to standard output for the given options.
export function toolOutput(args) {
  return execFileSync(frameTool, args, { encoding: 'utf8' });
}
