// The page's scripts are modules of one concern each, importing by name what they use. The page
// is one file whose script shares its scope with Emscripten's runtime, so they are put together
// here into one script for the program's --pre-js: each module's code runs in a function of its
// own (its other names stay its own, in strict mode as a module's), in the order its imports
// ask, and its exports stand as the script's names for the modules after it and for the
// program, which calls the page's side by name (EM_JS): every page* and vector* function that
// the program's sources call must be exported by a module.
//   node bundle_scripts.mjs OUT.js MODULE.js ... -- PROGRAM.cpp ...
// Only the plain forms are taken: `import { a, b } from './x.js';` and `export` before a
// function, class or const of one name (a module's binding that changes would not reach the
// others this way). Anything else, an import that names what its module does not export, or a
// name exported twice, stops the build.
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';

const fail = (message) => {
  throw new Error('bundle_scripts: ' + message);
};

const importPattern = /^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w-]+\.js)';[ \t]*$/gm;
const exportPattern = /^export (?:async function\*?|function\*?|class|const) ([\w$]+)/gm;

export function readModule(file) {
  const source = readFileSync(file, 'utf8');
  const imports = [...source.matchAll(importPattern)].map((m) => ({
    names: m[1].split(',').map((n) => n.trim()).filter((n) => n !== ''),
    from: m[2],
  }));
  const exports = [...source.matchAll(exportPattern)].map((m) => m[1]);
  const code = source.replace(importPattern, '').replace(/^export (?=async |function|class|const)/gm, '');
  const name = basename(file);
  if (/^\s*(import|export)\b/m.test(code)) fail(`${name}: an import or export of a form not taken here`);
  for (const m of code.matchAll(/^const ([\w$]+)\s*=[^;]*,\s*[\w$]+\s*=/gm)) {
    if (exports.includes(m[1])) fail(`${name}: export one name per const (${m[1]})`);
  }
  return { name, imports, exports, code };
}

// The modules, each after those it imports (a cycle is allowed: its modules may use each other's
// names only once all have run, inside functions); `called` are the names the program calls.
export function bundle(files, called) {
  const folder = dirname(files[0]);
  const modules = new Map();
  const order = [];
  const visit = (name) => {
    if (modules.has(name)) return;
    const module = readModule(join(folder, name));
    modules.set(name, module);
    for (const i of module.imports) visit(i.from);
    order.push(module);
  };
  for (const file of files) {
    if (dirname(file) !== folder) fail(`${file}: the modules must share one folder`);
    visit(basename(file));
  }
  const owner = new Map();
  for (const module of order) {
    for (const name of module.exports) {
      if (owner.has(name)) fail(`${name} is exported by ${owner.get(name)} and ${module.name}`);
      owner.set(name, module.name);
    }
  }
  for (const module of order) {
    for (const i of module.imports) {
      for (const name of i.names) {
        if (owner.get(name) !== i.from) fail(`${module.name} imports ${name} from ${i.from}, which does not export it`);
      }
    }
  }
  for (const name of called) {
    if (!owner.has(name)) fail(`the program calls ${name}, which no module exports`);
  }
  const parts = order.map((m) => {
    const body = `(() => {\n'use strict';\n${m.code.trim()}\n${m.exports.length ? `return { ${m.exports.join(', ')} };\n` : ''}})();`;
    return `// ${m.name}\n` + (m.exports.length ? `const { ${m.exports.join(', ')} } = ${body}` : body);
  });
  return parts.join('\n\n') + '\n';
}

if (process.argv[1] && basename(process.argv[1]) === 'bundle_scripts.mjs') {
  const [out, ...rest] = process.argv.slice(2);
  const split = rest.indexOf('--');
  const files = split < 0 ? rest : rest.slice(0, split);
  const sources = split < 0 ? [] : rest.slice(split + 1);
  if (!out || files.length === 0) {
    console.error('usage: node bundle_scripts.mjs OUT.js MODULE.js ... -- PROGRAM.cpp ...');
    process.exit(2);
  }
  // The page's side as the program's EM_JS bodies call it.
  const called = new Set();
  for (const source of sources) {
    for (const m of readFileSync(source, 'utf8').matchAll(/(?<![\w:.])((?:page|vector)[A-Z]\w*)\(/g)) called.add(m[1]);
  }
  try {
    writeFileSync(out, bundle(files, [...called]));
  } catch (e) {
    console.error(e.message);
    process.exit(1);
  }
}
