// The page's modules put together into one script: what runs is what the modules say, and what
// would break the page at run time stops the build instead.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import vm from 'node:vm';
import { bundle } from '../../src/frontend/web/bundle_scripts.mjs';

function withModules(modules, body) {
  const folder = mkdtempSync(join(tmpdir(), 'wellen-bundle-'));
  try {
    const files = Object.entries(modules).map(([name, source]) => {
      writeFileSync(join(folder, name), source);
      return join(folder, name);
    });
    return body(files);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test('modules run in the order their imports ask, each name its own, a cycle through functions allowed', () => {
  const script = withModules({
    'main.js': "import { twice } from './maths.js';\nimport { log } from './log.js';\nconst k = 'main';\nlog(k + ' ' + twice(21));\n",
    'maths.js': "import { log } from './log.js';\nconst k = 'maths';\nexport function twice(x) { log(k); return 2 * x; }\n",
    'log.js': "import { twice } from './maths.js';\nexport const lines = [];\nexport function log(line) { lines.push(line); }\nexport function check() { return twice(1); }\n",
  }, (files) => bundle(files, ['log']));
  const context = {};
  vm.runInNewContext(script + '\nthis.result = { lines, two: check() };', context);
  assert.deepEqual([...context.result.lines], ['maths', 'main 42', 'maths']);
  assert.equal(context.result.two, 2);
});

test('what would break the page stops the build', () => {
  const cases = [
    { why: 'an import of a name not exported',
      modules: { 'a.js': "import { missing } from './b.js';\nmissing();\n", 'b.js': 'export function there() {}\n' },
      message: /imports missing from b\.js/ },
    { why: 'a name exported twice',
      modules: { 'a.js': 'export function same() {}\n', 'b.js': 'export const same = 1;\n' },
      message: /same is exported by/ },
    { why: 'a function the program calls that no module exports',
      modules: { 'a.js': 'export function pageShown() {}\n' }, called: ['pageShow'],
      message: /program calls pageShow/ },
    { why: 'an export that another module would not see change',
      modules: { 'a.js': 'export let count = 0;\n' },
      message: /form not taken/ },
    { why: 'two names in one exported const',
      modules: { 'a.js': 'export const a = 1, b = 2;\n' },
      message: /one name per const/ },
  ];
  for (const c of cases) {
    assert.throws(() => withModules(c.modules, (files) => bundle(files, c.called || [])), c.message, c.why);
  }
});
