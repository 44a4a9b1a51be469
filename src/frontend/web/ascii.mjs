// The page in ASCII alone, each other character written as an escape in the language of its
// part: Chromium decodes a page that holds any other character into wide strings, which for this
// page (250 kB) costs 20 to 30 ms more before its script runs, and its parser and script compiler
// then work on those. The browser shows the same texts.
const hex = (c) => c.codePointAt(0).toString(16);

// Whether the text is ASCII alone: what the build checks of the whole page.
export const isAscii = (text) => !/[^\0-\x7f]/.test(text);

// HTML's text and attribute values (not its style sheet): character references.
export const htmlAscii = (html) => html.replace(/[^\0-\x7f]/gu, (c) => `&#x${hex(c)};`);

// A style sheet: CSS's escape, ended by a space, which the escape takes as its end.
export const cssAscii = (css) => unescaped(css, 'style sheet').replace(/[^\0-\x7f]/gu, (c) => `\\${hex(c)} `);

// A script: \u escapes of its UTF-16 units, which mean the same in strings, templates, regular
// expressions and names. A line or paragraph separator would end a comment where its escape does
// not: the build stops instead.
export function scriptAscii(code) {
  if (/[\u2028\u2029]/.test(code)) throw new Error('the script holds a line or paragraph separator');
  return unescaped(code, 'script').replace(/[^\0-\x7f]/g, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
}

// A backslash before the character would escape the escape's first character instead.
function unescaped(text, what) {
  if (/\\[^\0-\x7f]/u.test(text)) throw new Error(`the ${what} holds a backslash before a character beyond ASCII`);
  return text;
}
