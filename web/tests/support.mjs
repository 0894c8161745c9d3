// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: Debian's chromium started as this machine needs it, the built
// folder served as a school's web server would serve it, a page opened with its errors, its
// requests and its animation frames counted, and a tab that can really go to the background.
import { createServer } from 'node:http';
import { readFileSync, existsSync } from 'node:fs';
import { join, extname } from 'node:path';
import { chromium } from 'playwright-core';

// Debian's chromium, headless, never a downloaded browser. As root it needs --no-sandbox; the
// other flags keep it from reaching the outside at every start. Playwright gives it a fresh
// profile folder of its own each time.
export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.QUORVANZ_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// The folder on 127.0.0.1 at a free port: its files by name, nothing outside it, no listing.
export async function serveFolder(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
  const server = createServer((request, response) => {
    const path = join(folder, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!path.startsWith(folder) || !existsSync(path) || !extname(path)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
    response.end(readFileSync(path));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

// Run in the page before its own script: every call of requestAnimationFrame is counted in
// window.frameRequests, every frame callback that runs in window.frameCallbacks, and the
// frames' times (each frame's once) are kept in window.frameTimes.
function countFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.frameRequests = 0;
  window.frameCallbacks = 0;
  window.frameTimes = [];
  window.requestAnimationFrame = (callback) => (++window.frameRequests, request((now) => {
    ++window.frameCallbacks;
    if (window.frameTimes.at(-1) !== now) window.frameTimes.push(now);
    callback(now);
  }));
}

// A page in a context of its own (options as for browser.newContext; 1280 × 900 unless said),
// ready when the page says so (body[data-ready]). problems: its console errors and uncaught
// exceptions, for the test to find empty; requests: every URL it asked for.
export async function openPage(browser, url, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, ...options });
  const page = await context.newPage();
  await page.addInitScript(countFrames);
  const problems = [];
  const requests = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { timeout: 20000 });
  return { context, page, problems, requests };
}

// Resolves after `count` animation frames of the page: the page draws in the frame after a change.
export function nextFrames(page, count = 2) {
  return page.evaluate((n) => new Promise((done) => {
    const step = () => (--n > 0 ? requestAnimationFrame(step) : done());
    requestAnimationFrame(step);
  }), count);
}

// Waits until condition() (sync or async) is true, asking every 50 ms; fails after `ms` with `what`.
export async function waitUntil(condition, what, ms = 10000) {
  const end = Date.now() + ms;
  while (!(await condition())) {
    if (Date.now() > end) throw new Error(`waited ${ms} ms for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A tab that can go to the background, behind a second tab of its own window. Playwright keeps
// every page it drives visible (its focus emulation counts as a capture of the page, and a
// captured page never hides), so this tab is opened and driven through a DevTools session of the
// test's own, in a browser context Playwright does not know. The session is the protocol's
// session by messages (Target.sendMessageToTarget): Playwright's CDP sessions do not carry the
// flat sessions' ids.
//   evaluate(fn, arg)  fn(arg) in the page (a promise is awaited), its value back
//   hide() / show()    the second tab brought to the front / this one again, and the page's
//                      document.visibilityState waited for
//   problems           console errors and uncaught exceptions
//   close()            both tabs and their context gone
export async function openTab(browser, url) {
  const cdp = await browser.newBrowserCDPSession();
  const { browserContextId } = await cdp.send('Target.createBrowserContext', {});
  const tab = async (newWindow) => (await cdp.send('Target.createTarget',
    { url: 'about:blank', browserContextId, newWindow })).targetId;
  const targetId = await tab(true);
  const { sessionId } = await cdp.send('Target.attachToTarget', { targetId, flatten: false });
  const waiting = new Map();
  const problems = [];
  let lastId = 0;
  cdp.on('Target.receivedMessageFromTarget', (event) => {
    if (event.sessionId !== sessionId) return;
    const message = JSON.parse(event.message);
    const answer = waiting.get(message.id);
    if (answer) {
      waiting.delete(message.id);
      if (message.error) answer.reject(new Error(`${answer.method}: ${message.error.message}`));
      else answer.resolve(message.result);
    } else if (message.method === 'Runtime.exceptionThrown') {
      const details = message.params.exceptionDetails;
      problems.push(details.exception?.description ?? details.text);
    } else if (message.method === 'Runtime.consoleAPICalled' && message.params.type === 'error') {
      problems.push(message.params.args.map((a) => a.value ?? a.description).join(' '));
    }
  });
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = ++lastId;
    waiting.set(id, { method, resolve, reject });
    cdp.send('Target.sendMessageToTarget', { sessionId, message: JSON.stringify({ id, method, params }) })
      .catch(reject);
  });
  const evaluate = async (fn, arg) => {
    const { result, exceptionDetails } = await send('Runtime.evaluate', {
      expression: `(${fn})(${JSON.stringify(arg) ?? ''})`, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  };
  await send('Runtime.enable');
  await send('Page.enable');
  await send('Page.addScriptToEvaluateOnNewDocument', { source: `(${countFrames})()` });
  await send('Page.navigate', { url });
  // Between navigation and the new document an evaluation may find no context: ask again.
  await waitUntil(() => evaluate(() => document.body?.dataset.ready === 'true').catch(() => false),
    'the page to be ready', 20000);
  const visibility = (state) => waitUntil(
    () => evaluate(() => document.visibilityState).then((s) => s === state), `the tab to be ${state}`);
  let other = null;
  return {
    evaluate,
    problems,
    async hide() {
      other ??= await tab(false);
      await cdp.send('Target.activateTarget', { targetId: other });
      await visibility('hidden');
    },
    async show() {
      await cdp.send('Target.activateTarget', { targetId });
      await visibility('visible');
    },
    async close() {
      await cdp.send('Target.disposeBrowserContext', { browserContextId });
      await cdp.detach();
    },
  };
}

// A PNG file (a Buffer) opened again by the page's browser: its pixels in window.picture
// ({ width, height, pixels: RGBA bytes row by row }) for the test's own page.evaluate to look
// at. Returns { width, height }.
export function pictureInPage(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const ctx = c.getContext('2d');
    ctx.drawImage(image, 0, 0);
    window.picture = { width: c.width, height: c.height, pixels: ctx.getImageData(0, 0, c.width, c.height).data };
    return { width: c.width, height: c.height };
  }, png.toString('base64'));
}
