// ESLint for the page's scripts, the browser tests and the measuring scripts:
//   tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs   (from the top folder)
import js from '@eslint/js';
import globals from 'globals';

// The page's scripts share one scope (Emscripten puts them into the program's JavaScript in the
// order of src/frontend/web/CMakeLists.txt); what one defines for another is named here.
const pageShared = {
  Module: 'writable', // Emscripten's
  $: 'readonly', Input: 'writable', pendingLink: 'writable', keyBindings: 'writable', pageCommands: 'readonly',
  kWidth: 'readonly', kHeight: 'readonly', formPositions: 'readonly', formItems: 'readonly',
  bars: 'writable', busy: 'writable', context: 'writable', areaName: 'writable',
  post: 'readonly', pump: 'readonly', program: 'readonly', ScrollBar: 'readonly',
  layoutRadioGroup: 'readonly', fit: 'readonly', setUp: 'readonly', bindKeys: 'readonly',
  presentationKeys: 'writable', status: 'readonly', menuIsOpen: 'readonly', setUpMenu: 'readonly',
  pageShowOption: 'readonly', pageShowDialog: 'readonly', download: 'readonly',
  cancelled: 'writable', pageFrameShown: 'readonly', ended: 'writable', noteProblem: 'readonly',
  formZoom: 'writable', vectors: 'writable', strokePath: 'readonly', queue: 'readonly',
  warmUpVectors: 'readonly',
};

export default [
  { basePath: '../..' },
  { ignores: ['**/node_modules/**', 'build*/**'] },
  js.configs.recommended,
  {
    files: ['src/frontend/web/*.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...pageShared } },
    rules: {
      // What the program calls (EM_JS in web_front_end.cpp) or another script uses.
      'no-unused-vars': ['error', { varsIgnorePattern: '^(page[A-Z]\\w*|program|setUp|bindKeys|ScrollBar|fit|layoutRadioGroup|post|keyBindings|presentationKeys|menuIsOpen|setUpMenu|pageBeginVectors|warmUpVectors|vectorLine|vectorRectangle|vectorText|formZoom)$' }],
      'no-redeclare': ['error', { builtinGlobals: false }],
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
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node } },
  },
  {
    // Functions that the tests run inside the page.
    files: ['tests/web/*.mjs', 'bench/*.mjs', 'scripts/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
