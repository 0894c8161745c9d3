// SPDX-License-Identifier: GPL-3.0-or-later
// Makes one self-contained page of the built folder: the script (with the core's WebAssembly
// inside it) and the styles inlined into the HTML, the pictures already inlined by the build.
// A page opened from file:// cannot load a module script or fetch a .wasm beside it; this one
// needs nothing beside it. Its Content Security Policy allows exactly the inlined script and
// styles by their hashes, WebAssembly, and pictures from data: URLs: no host at all.
//   node tools/single-file.mjs BUILD_WEB_DIR OUT_FILE
import { readFileSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { join } from 'node:path';

const [dir, outFile] = process.argv.slice(2);
let html = readFileSync(join(dir, 'index.html'), 'utf8');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const scripts = [];
html = html.replace(/<script type="module" crossorigin src="\.\/([^"]+)"><\/script>/g, (_, file) => {
  const code = readFileSync(join(dir, file), 'utf8');
  if (/<\/script|<!--/i.test(code)) throw new Error(`${file} cannot be inlined as it is`);
  scripts.push(hash(code));
  return `<script type="module">${code}</script>`;
});
const styles = [];
html = html.replace(/<link rel="stylesheet" crossorigin href="\.\/([^"]+)">/g, (_, file) => {
  const css = readFileSync(join(dir, file), 'utf8');
  if (/<\/style/i.test(css)) throw new Error(`${file} cannot be inlined as it is`);
  styles.push(hash(css));
  return `<style>${css}</style>`;
});
if (scripts.length !== 1 || styles.length !== 1)
  throw new Error(`expected one script and one style sheet in ${dir}/index.html`);

const policy = [
  "default-src 'none'",
  `script-src ${scripts.join(' ')} 'wasm-unsafe-eval'`,
  `style-src ${styles.join(' ')}`,
  'img-src data: blob:',
  "connect-src data:",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');
const before = html;
html = html.replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/,
  `<meta http-equiv="Content-Security-Policy" content="${policy}">`);
if (html === before) throw new Error('no Content Security Policy in index.html');
writeFileSync(outFile, html);
console.log(`single-file.mjs: ${outFile}, ${html.length} bytes`);
