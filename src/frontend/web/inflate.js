// The program's WebAssembly travels deflated in zlib's format (RFC 1950 and 1951): its base64 is
// then less than half as long, and a browser reads that text before the program can start.
// Browsers unpack it themselves (DecompressionStream); this inflate is for those without, before
// 2023.

// Length and distance codes: the base value and the number of extra bits.
const kLengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99,
  115, 131, 163, 195, 227, 258];
const kLengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
const kDistanceBase = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769,
  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
const kDistanceExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12,
  12, 13, 13];
// The order in which a dynamic block gives the code lengths of its code-length code.
const kCodeLengthOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

// A canonical Huffman code as a table indexed by the next `bits` bits of the stream (which holds
// each code with its first bit lowest): each entry is symbol << 4 | code length, 0 where no code
// begins with those bits.
function huffmanTable(lengths) {
  const counts = new Uint16Array(16);
  let bits = 1;
  for (const length of lengths) {
    counts[length]++;
    if (length > bits) bits = length;
  }
  counts[0] = 0;
  const next = new Uint16Array(16);
  for (let length = 1, code = 0; length < 16; length++) {
    code = (code + counts[length - 1]) << 1;
    next[length] = code;
  }
  const entries = new Int32Array(1 << bits);
  for (let symbol = 0; symbol < lengths.length; symbol++) {
    const length = lengths[symbol];
    if (length === 0) continue;
    const code = next[length]++;
    let reversed = 0;
    for (let i = 0; i < length; i++) reversed |= ((code >> i) & 1) << (length - 1 - i);
    for (let i = reversed; i < entries.length; i += 1 << length) entries[i] = (symbol << 4) | length;
  }
  return { entries, bits, mask: (1 << bits) - 1 };
}

function fixedTables() {
  const lengths = new Uint8Array(288);
  lengths.fill(8, 0, 144);
  lengths.fill(9, 144, 256);
  lengths.fill(7, 256, 280);
  lengths.fill(8, 280, 288);
  return [huffmanTable(lengths), huffmanTable(new Uint8Array(30).fill(5))];
}

// Adler-32 of `bytes`, as zlib's format ends with it.
function adler32(bytes) {
  let a = 1;
  let b = 0;
  for (let i = 0; i < bytes.length;) {
    // 3800 bytes at most between the reductions keep b below 2^31.
    for (const end = Math.min(i + 3800, bytes.length); i < end; i++) {
      a += bytes[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return ((b << 16) | a) >>> 0;
}

// The `size` bytes that the zlib stream `input` holds; an Error for anything else.
export function inflate(input, size) {
  const broken = (why) => new Error('inflate: ' + why);
  // The header: deflate with a window of at most 32 kB, no preset dictionary, its check.
  if (input.length < 6 || (input[0] & 0x8f) !== 0x08 || (input[0] << 8 | input[1]) % 31 !== 0 || input[1] & 0x20)
    throw broken('not a zlib stream');
  const out = new Uint8Array(size);
  let at = 0;
  // The stream's bits, read a byte at a time into `bits` (at most 31 held); past its end, zeros,
  // which a complete stream never takes.
  let pos = 2;
  let bits = 0;
  let count = 0;
  const need = (n) => {
    while (count < n) {
      bits |= (pos < input.length ? input[pos] : 0) << count;
      pos++;
      count += 8;
    }
  };
  const take = (n) => {
    need(n);
    const value = bits & ((1 << n) - 1);
    bits >>>= n;
    count -= n;
    return value;
  };
  const decode = (table) => {
    need(table.bits);
    const entry = table.entries[bits & table.mask];
    if (entry === 0) throw broken('no such code');
    bits >>>= entry & 15;
    count -= entry & 15;
    return entry >> 4;
  };

  let fixed = null;
  let last = 0;
  do {
    last = take(1);
    const type = take(2);
    if (type === 0) {
      // Stored: from the next byte on, its length, the length's complement, the bytes.
      take(count & 7);
      const length = take(16);
      if ((length ^ 0xffff) !== take(16)) throw broken('a stored block\'s length');
      if (at + length > size) throw broken('more bytes than expected');
      for (let i = 0; i < length; i++) out[at++] = take(8);
      continue;
    }
    let literals;
    let distances;
    if (type === 1) {
      fixed = fixed || fixedTables();
      [literals, distances] = fixed;
    } else if (type === 2) {
      const literalCount = take(5) + 257;
      const distanceCount = take(5) + 1;
      const codeLengthCount = take(4) + 4;
      const codeLengths = new Uint8Array(19);
      for (let i = 0; i < codeLengthCount; i++) codeLengths[kCodeLengthOrder[i]] = take(3);
      const codeLengthTable = huffmanTable(codeLengths);
      const lengths = new Uint8Array(literalCount + distanceCount);
      for (let i = 0; i < lengths.length;) {
        const symbol = decode(codeLengthTable);
        if (symbol < 16) {
          lengths[i++] = symbol;
          continue;
        }
        let repeat;
        let value = 0;
        if (symbol === 16) {
          if (i === 0) throw broken('a repeat before any length');
          value = lengths[i - 1];
          repeat = 3 + take(2);
        } else if (symbol === 17) {
          repeat = 3 + take(3);
        } else {
          repeat = 11 + take(7);
        }
        if (i + repeat > lengths.length) throw broken('too many code lengths');
        lengths.fill(value, i, i + repeat);
        i += repeat;
      }
      literals = huffmanTable(lengths.subarray(0, literalCount));
      distances = huffmanTable(lengths.subarray(literalCount));
    } else {
      throw broken('block type 3');
    }
    for (;;) {
      const symbol = decode(literals);
      if (symbol < 256) {
        if (at >= size) throw broken('more bytes than expected');
        out[at++] = symbol;
      } else if (symbol === 256) {
        break;
      } else {
        const l = symbol - 257;
        if (l >= 29) throw broken('no such length');
        const length = kLengthBase[l] + take(kLengthExtra[l]);
        const d = decode(distances);
        if (d >= 30) throw broken('no such distance');
        const distance = kDistanceBase[d] + take(kDistanceExtra[d]);
        if (distance > at) throw broken('a distance before the start');
        if (at + length > size) throw broken('more bytes than expected');
        for (let i = 0; i < length; i++, at++) out[at] = out[at - distance];
      }
    }
  } while (!last);
  if (at !== size) throw broken(`${at} bytes instead of ${size}`);
  // The checksum follows in the next whole bytes (the bits held beyond this byte are its own).
  pos -= count >> 3;
  if (pos + 4 > input.length) throw broken('the checksum is missing');
  const sum = ((input[pos] << 24) | (input[pos + 1] << 16) | (input[pos + 2] << 8) | input[pos + 3]) >>> 0;
  if (sum !== adler32(out)) throw broken('the checksum does not match');
  return out;
}
