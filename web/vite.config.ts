// SPDX-License-Identifier: GPL-3.0-or-later
// The page's build: TypeScript and the core's module (built by emscripten into BUILD/wasm, the
// WebAssembly inside it) bundled into one script; the pictures and styles inlined, so that the
// folder has only index.html and its script, and tools/single-file.mjs can make one file of it.
import { defineConfig } from 'vite';
import { resolve } from 'node:path';

const core = process.env.QUORVANZ_CORE ?? resolve(__dirname, '../build/wasm/quorvanz_core.mjs');

export default defineConfig({
  base: './',
  resolve: { alias: { 'quorvanz-core': core } },
  assetsInclude: ['**/*.bmp'],
  server: { fs: { allow: [resolve(__dirname, '..')] } },
  build: {
    outDir: process.env.QUORVANZ_WEB_OUT ?? resolve(__dirname, '../build/web'),
    emptyOutDir: true,
    assetsInlineLimit: 1 << 20,
    cssCodeSplit: false,
    modulePreload: false,
    target: 'es2022',
  },
});
