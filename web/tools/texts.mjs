// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's texts from the desktop's translation source, translations/quorvanz_en.ts:
// German is the source text of every message, English its translation. The page names a text
// as the desktop does, by its context and German source (tr("FormLayout", "Start") in
// src/*.ts); every such call must find its message here, or the build stops, so that the page
// shows no text that the translators have not seen.
//   node tools/texts.mjs TS_FILE SRC_DIR OUT_FILE
import { readFileSync, readdirSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';

const [tsFile, srcDir, outFile] = process.argv.slice(2);

const entities = { quot: '"', amp: '&', lt: '<', gt: '>', apos: "'" };
const unescape = (text) =>
  text.replace(/&(quot|amp|lt|gt|apos|#x([0-9a-fA-F]+)|#(\d+));/g, (_, name, hex, dec) =>
    hex ? String.fromCodePoint(parseInt(hex, 16))
        : dec ? String.fromCodePoint(parseInt(dec, 10)) : entities[name]);

const xml = readFileSync(tsFile, 'utf8');
const english = {};
for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
  const context = unescape(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
  for (const [, message] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
    const source = message.match(/<source>([\s\S]*?)<\/source>/);
    const translation = message.match(/<translation(?:\s[^>]*)?>([\s\S]*?)<\/translation>/);
    if (!source || !translation || /type="(unfinished|vanished|obsolete)"/.test(message))
      continue;
    english[`${context}\u0004${unescape(source[1])}`] = unescape(translation[1]);
  }
}

// Every tr("Context", "source") of the page, as a JavaScript string literal pair.
const missing = [];
let used = 0;
for (const name of readdirSync(srcDir)) {
  if (!name.endsWith('.ts')) continue;
  const code = readFileSync(join(srcDir, name), 'utf8');
  for (const [, context, source] of code.matchAll(/\btr\(\s*'([^']*)',\s*'((?:[^'\\]|\\.)*)'\s*\)/g)) {
    ++used;
    const key = `${context}\u0004${JSON.parse(`"${source.replace(/\\'/g, "'").replace(/"/g, '\\"')}"`)}`;
    if (!(key in english)) missing.push(`${name}: tr('${context}', '${source}')`);
  }
}
if (missing.length) {
  console.error(`texts.mjs: not in ${tsFile}:\n  ${missing.join('\n  ')}`);
  process.exit(1);
}

mkdirSync(dirname(outFile), { recursive: true });
writeFileSync(outFile,
  '// SPDX-License-Identifier: GPL-3.0-or-later\n' +
  '// Written by tools/texts.mjs from translations/quorvanz_en.ts; do not edit.\n' +
  `export const english: Record<string, string> = ${JSON.stringify(english, null, 1)};\n`);
console.log(`texts.mjs: ${Object.keys(english).length} messages, ${used} used by the page`);
