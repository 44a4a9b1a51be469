// ESLint for the page's scripts, the browser tests and the measuring scripts:
//   tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs   (from the top folder)
import js from '@eslint/js';
import globals from 'globals';

// The browser's globals, but for those a module would use unawares in place of its own import
// (window.status for the page's status).
const browser = { ...globals.browser };
delete browser.status;
delete browser.name;

export default [
  { basePath: '../..' },
  { ignores: ['**/node_modules/**', 'build*/**'] },
  js.configs.recommended,
  {
    // The page's modules (put together for the program by bundle_scripts.mjs): each imports what
    // it uses; the program calls what they export.
    files: ['src/frontend/web/*.js'],
    languageOptions: { sourceType: 'module', globals: browser },
    rules: {
      // Debian 12's Emscripten (3.1.6) minifies `(a ?? b) + c` to `a ?? b + c`: no ?? where
      // its parentheses matter.
      'no-restricted-syntax': ['error',
        { selector: "BinaryExpression > LogicalExpression[operator='??']",
          message: "Emscripten 3.1.6's minifier drops the parentheses around ?? here" },
        { selector: "LogicalExpression[operator!='??'] > LogicalExpression[operator='??']",
          message: "Emscripten 3.1.6's minifier drops the parentheses around ?? here" },
        { selector: "UnaryExpression > LogicalExpression[operator='??']",
          message: "Emscripten 3.1.6's minifier drops the parentheses around ?? here" }],
    },
  },
  {
    // The school's web copy's service worker.
    files: ['src/frontend/web/web-copy/*.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node } },
  },
  {
    // Functions that the tests run inside the page.
    files: ['tests/web/*.mjs', 'bench/*.mjs', 'scripts/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
