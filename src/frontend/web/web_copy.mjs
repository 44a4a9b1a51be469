// The school's web copy: the page as index.html in a folder of its own, with what makes it
// installable and usable offline where the folder is served over https (a web app manifest,
// the icons browsers ask for, a service worker that keeps the page by version). The page is the
// same but for its head: it links these files, and its security policy allows exactly what
// installing needs (the manifest, the icons and the worker, from the same server); its one
// script, with the same hash, registers the worker when it finds the link.
//   node web_copy.mjs PAGE.html DATA_DIR VERSION OUT_DIR
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [pageFile, dataDir, version, outDir] = process.argv.slice(2);
const fail = (message) => {
  console.error('web_copy: ' + message);
  process.exit(1);
};
if (!outDir) fail('usage: node web_copy.mjs PAGE.html DATA_DIR VERSION OUT_DIR');
const here = join(dirname(fileURLToPath(import.meta.url)), 'web-copy');
const page = readFileSync(pageFile, 'utf8');
if (!page.includes(`wellen ${version}`)) fail(`${pageFile} is not the page of version ${version}`);

// Each change replaces one exact piece of the page, found exactly once.
const replaceOnce = (text, from, to) => {
  if (text.split(from).length !== 2) fail(`the page must hold ${JSON.stringify(from)} exactly once`);
  return text.replace(from, () => to);
};
const icons = ['wellen-192.png', 'wellen-512.png', 'wellen-180.png'];
let copy = page;
copy = replaceOnce(copy, "img-src blob: data:\">", "img-src blob: data: 'self'; manifest-src 'self'; worker-src 'self'\">");
copy = replaceOnce(copy, 'Everything is in this file: nothing is loaded, sent or kept. -->',
                   'The school\'s web copy: the page with its manifest, its icons and\n     a service worker that keeps them for use offline; nothing is sent. -->');
copy = replaceOnce(copy, '<!-- No icon of its own to fetch: browsers would otherwise ask for /favicon.ico. -->\n<link rel="icon" href="data:,">', [
  '<link rel="icon" href="wellen-192.png" sizes="192x192">',
  '<link rel="apple-touch-icon" href="wellen-180.png">',
  '<link rel="manifest" href="manifest.webmanifest" data-service-worker="service-worker.js">',
  '<meta name="theme-color" content="#3c5a86">',
  '<meta name="mobile-web-app-capable" content="yes">',
  '<meta name="apple-mobile-web-app-capable" content="yes">',
  '<meta name="apple-mobile-web-app-title" content="Wellen">',
].join('\n'));

// The manifest's description is the page's own (its text decoded from the character references
// that keep the page ASCII).
const description = /<meta name="description" content="wellen [^:]*: ([^"]*)">/.exec(page)?.[1];
if (!description) fail('the page has no description');
const decoded = description.replace(/&#(x[0-9a-f]+|\d+);/gi, (_, n) => String.fromCodePoint(Number('0' + n)));
const manifest = readFileSync(join(here, 'manifest.webmanifest'), 'utf8')
  .replace('@DESCRIPTION@', () => JSON.stringify(decoded).slice(1, -1));
JSON.parse(manifest);

const worker = readFileSync(join(here, 'service-worker.js'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@PAGE_SHA256@', createHash('sha256').update(copy).digest('hex'));

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
writeFileSync(join(outDir, 'index.html'), copy);
writeFileSync(join(outDir, 'manifest.webmanifest'), manifest);
writeFileSync(join(outDir, 'service-worker.js'), worker);
for (const icon of icons) copyFileSync(join(dataDir, icon), join(outDir, icon));
writeFileSync(join(outDir, 'LIESMICH.txt'), readFileSync(join(here, 'LIESMICH.txt'), 'utf8')
  .replace('@VERSION@', version));
