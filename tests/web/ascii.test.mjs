// The page is written in ASCII alone: each other character as an escape that means the same.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { cssAscii, htmlAscii, scriptAscii } from '../../src/frontend/web/ascii.mjs';

const ascii = (text) => !/[^\0-\x7f]/.test(text);

test('a script escaped runs as before: strings, templates, regular expressions, names, comments', () => {
  const script = [
    "const größe = 'Größe – 10 Hz · λ/2 😀';  // „Kommentar“ …",
    'const note = `${größe} → ✓`;',
    "const matched = /[ä-ü]+ß/.test('fläche straße') && /λ/.test(größe);",
    'this.result = [größe, note, matched, größe.length];',
  ].join('\n');
  const expected = {};
  vm.runInNewContext(script, expected);
  const escaped = scriptAscii(script);
  assert.ok(ascii(escaped), escaped);
  const context = {};
  vm.runInNewContext(escaped, context);
  assert.deepEqual([...context.result], [...expected.result]);
});

test('HTML and style sheets get character references and CSS escapes, whole code points', () => {
  assert.equal(htmlAscii('<p title="Größe">λ/2 😀</p>'), '<p title="Gr&#xf6;&#xdf;e">&#x3bb;/2 &#x1f600;</p>');
  assert.equal(cssAscii('b::before { content: "✓"; } /* ü */'), 'b::before { content: "\\2713 "; } /* \\fc  */');
});

test('what an escape would change stops the build', () => {
  for (const [what, text, message] of [
    [scriptAscii, "'\\ä'", /backslash/], [cssAscii, 'content: "\\✓"', /backslash/],
    [scriptAscii, '// a\u2028b();', /separator/], [scriptAscii, "'a\u2029'", /separator/]]) {
    assert.throws(() => what(text), message, text);
  }
});
