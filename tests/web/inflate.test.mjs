// The page's inflate against zlib's deflate: every kind of block zlib writes, and a stream that is
// not what the page expects refused instead of a program started from wrong bytes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';
import { constants, deflateRawSync, deflateSync } from 'node:zlib';
import { readModule } from '../../src/frontend/web/bundle_scripts.mjs';

const context = {};
vm.runInNewContext(readModule(new URL('../../src/frontend/web/inflate.js', import.meta.url).pathname).code +
                   '\nthis.inflate = inflate;', context);
const inflate = (bytes, size) => Buffer.from(context.inflate(new Uint8Array(bytes), size));

// Text with long and short repeats, as code has them: this file twenty times, every copy changed.
const repeats = Buffer.concat(Array.from({ length: 20 }, (_, i) =>
  Buffer.from(readFileSync(new URL(import.meta.url)).toString().replaceAll('e', String(i)))));

test('gives back what zlib deflated, in every kind of block', () => {
  const cases = [
    { name: 'nothing', data: Buffer.alloc(0), options: {} },
    { name: 'one byte', data: Buffer.from([7]), options: {} },
    { name: 'repeats, dynamic codes', data: repeats, options: { level: constants.Z_BEST_COMPRESSION, memLevel: 9 } },
    { name: 'random bytes', data: randomBytes(70000), options: { level: constants.Z_BEST_COMPRESSION } },
    { name: 'stored blocks', data: Buffer.concat([randomBytes(70000), repeats]), options: { level: 0 } },
    { name: 'fixed codes', data: repeats, options: { strategy: constants.Z_FIXED } },
    { name: 'a run of one byte (distance 1)', data: Buffer.alloc(100000, 0x41), options: {} },
  ];
  for (const { name, data, options } of cases) {
    assert.deepEqual(inflate(deflateSync(data, options), data.length), data, name);
  }
});

test('a stream that is not the expected one is refused', () => {
  const deflated = deflateSync(repeats, { level: constants.Z_BEST_COMPRESSION });
  const changed = (at, value) => Buffer.concat([deflated.subarray(0, at), Buffer.from([value]), deflated.subarray(at + 1)]);
  // A zlib stream around a raw one of a few bytes; its checksum is that of `content`.
  const wrapped = (raw, content) => {
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(deflateSync(content).readUInt32BE(deflateSync(content).length - 4));
    return Buffer.concat([Buffer.from([0x78, 0x9c]), raw, sum]);
  };
  const cases = [
    { name: 'cut short', bytes: deflated.subarray(0, deflated.length / 2), size: repeats.length },
    { name: 'fewer bytes than said', bytes: deflated, size: repeats.length + 1 },
    { name: 'more bytes than said', bytes: deflated, size: repeats.length - 1 },
    { name: 'raw deflate without zlib\'s header', bytes: deflateRawSync(repeats), size: repeats.length },
    { name: 'a preset dictionary', bytes: changed(1, 0xbb), size: repeats.length },
    { name: 'a wrong checksum', bytes: changed(deflated.length - 1, deflated[deflated.length - 1] ^ 1), size: repeats.length },
    { name: 'no checksum', bytes: deflated.subarray(0, deflated.length - 4), size: repeats.length },
    // A last block of fixed codes whose first symbol repeats 3 bytes from 1 byte back.
    { name: 'a repeat before the start', bytes: wrapped(Buffer.from([0x03, 0x02]), Buffer.alloc(3)), size: 3 },
    { name: 'block type 3', bytes: wrapped(Buffer.from([0x07]), Buffer.alloc(0)), size: 0 },
  ];
  for (const { name, bytes, size } of cases) {
    let result = null;
    assert.throws(() => {
      result = inflate(bytes, size);
    }, /^Error: inflate: /, name);
    assert.equal(result, null, name);
  }
});
