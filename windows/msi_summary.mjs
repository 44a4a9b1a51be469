// Gives an MSI made by wixl the package code and the times that its sources name, so that
// building it again gives the same bytes: wixl writes a new random package code and the time
// of the build into the summary information (the package code is only required to differ
// between different packages, which a code made from the version does).
//   node msi_summary.mjs FILE.msi PACKAGE-CODE SOURCE_DATE_EPOCH
// The summary's values keep their sizes, so they are overwritten where they stand: the package
// code (a string of 38 characters, type VT_LPSTR) followed by the times of creation and of the
// last save (VT_FILETIME, 100 ns since 1601).
import { readFileSync, writeFileSync } from 'node:fs';

const [file, code, epoch] = process.argv.slice(2);
const fail = (message) => {
  console.error(`msi_summary: ${message}`);
  process.exit(1);
};
if (!/^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$/i.test(code ?? '')) fail(`not a GUID: ${code}`);
if (!/^[0-9]+$/.test(epoch ?? '')) fail(`not a time: ${epoch}`);
const bytes = readFileSync(file);
const text = bytes.toString('latin1');
// eslint-disable-next-line no-control-regex -- the summary's bytes, as they stand in the file
const summary = /\x1e\0\0\0\x27\0\0\0\{[0-9A-F-]{36}\}\0\0\x40\0\0\0[^]{8}\x40\0\0\0[^]{8}/g;
const found = [...text.matchAll(summary)];
if (found.length !== 1) fail(`${file}: ${found.length} summaries with a package code, not one`);
const at = found[0].index;
bytes.write(`{${code.toUpperCase()}}`, at + 8, 'latin1');
const filetime = (BigInt(epoch) + 11644473600n) * 10000000n;
bytes.writeBigUInt64LE(filetime, at + 8 + 40 + 4);
bytes.writeBigUInt64LE(filetime, at + 8 + 40 + 4 + 8 + 4);
writeFileSync(file, bytes);
