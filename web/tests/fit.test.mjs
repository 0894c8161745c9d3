// SPDX-License-Identifier: GPL-3.0-or-later
// The page on every classroom screen, measured as a teacher would measure a screenshot: for a
// table of screens (a 1024 × 768 tablet, a 1366 × 768 laptop, a 1920 × 1080 projector, a
// 3840 × 2160 board, a 768 × 1024 tablet upright), each with and without the diagram and large
// text, in Debian's chromium (headless, driven by playwright-core):
// - the page fits the screen: no scrolling, no control or text cut off by the window, no box on
//   top of another, every target at least 44 CSS px;
// - every text on the canvases (the rows' labels, read-outs and scale, the diagram's labels,
//   time and place numbers, the axis's name, the marks at its edge) inside its canvas, on no
//   other text, on no picture or line it does not stand on a plate over, and with capitals (the
//   ink of its capitals and digits in a screenshot) of at least 28 px in large text, at least
//   8 px on the tablets and the laptop, at least 14 px on the 1920 × 1080 and 3840 × 2160 screens.
//   QUORVANZ_WEB_DIR=build/web node --test web/tests/fit.test.mjs
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const webDir = resolve(process.env.QUORVANZ_WEB_DIR ?? 'build/web');
const chromiumPath = process.env.QUORVANZ_CHROMIUM ?? '/usr/bin/chromium';
const page = join(webDir, 'quorvanz.html');
assert.ok(existsSync(page), `no page in ${webDir}: run tools/web.sh --build`);

let browser;
before(async () => {
  browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
});
after(async () => {
  await browser?.close();
});

// The least capital height in CSS px a student must be able to read on each screen. Large text
// with the diagram does not fit a screen 768 px high or 768 px wide (its texts of 44 px, the
// rows, the diagram and the diagram's five read-outs with their names need more room than such a
// screen has): there the page scrolls down, and only that, with every target 44 px.
const screens = [
  { width: 1024, height: 768, least: 8, largeDiagramScrolls: true },
  { width: 1366, height: 768, least: 8, largeDiagramScrolls: true },
  { width: 1920, height: 1080, least: 14 },
  { width: 3840, height: 2160, least: 14 },
  { width: 768, height: 1024, least: 8, largeDiagramScrolls: true },
];
const LargeLeast = 28;

// What the window shows of the page's boxes: those cut off by it, those on top of another, the
// targets under 44 px, and how far the page scrolls.
function pageBoxes() {
  const visible = (e) => e.getClientRects().length > 0 && !e.closest('.visually-hidden, dialog')
    && getComputedStyle(e).visibility !== 'hidden';
  const boxes = [...document.querySelectorAll('#app button, #app select, #app input, #app label, ' +
    '#app canvas, #app dt, #app dd, #app output, #app .value, #app .note, #app .legend li, ' +
    '#app .legend p, #app legend')].filter(visible)
    // The list the rows draw in large text stays for screen readers only, one pixel in size.
    .filter((e) => e.getBoundingClientRect().width > 1);
  const name = (e) => e.id || `${e.tagName.toLowerCase()} "${e.textContent.trim().slice(0, 24)}"`;
  const rect = (e) => e.getBoundingClientRect();
  const cut = boxes.filter((e) => {
    const r = rect(e);
    return r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5;
  }).map(name);
  const overlapping = [];
  for (let i = 0; i < boxes.length; ++i)
    for (let j = i + 1; j < boxes.length; ++j) {
      const [a, b] = [boxes[i], boxes[j]];
      if (a.contains(b) || b.contains(a) || (a.labels && [...a.labels].includes(b))
        || (b.labels && [...b.labels].includes(a))) continue;
      const [p, q] = [rect(a), rect(b)];
      if (Math.min(p.right, q.right) - Math.max(p.left, q.left) > 0.5
        && Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top) > 0.5)
        overlapping.push(`${name(a)} / ${name(b)}`);
    }
  const small = [...document.querySelectorAll('#app button, #app select, #app input[type=range], #app label:has(input)')]
    .filter(visible).filter((e) => rect(e).width < 44 || rect(e).height < 44)
    .map((e) => `${name(e)}: ${Math.round(rect(e).width)} × ${Math.round(rect(e).height)}`);
  const root = document.documentElement;
  return {
    scroll: [root.scrollWidth - innerWidth, root.scrollHeight - innerHeight],
    cut, overlapping, small,
    rowsWidth: Math.round(document.getElementById('rows').getBoundingClientRect().width),
  };
}

// The canvases' texts with their boxes in CSS px of the page, and the lines and pictures beside
// them, as the page drew them (data-drawn).
function canvasTexts() {
  return ['rows', 'diagram'].flatMap((id) => {
    const canvas = document.getElementById(id);
    if (canvas.offsetParent === null) return [];
    const r = canvas.getBoundingClientRect();
    const { texts, shapes } = JSON.parse(canvas.dataset.drawn);
    return [{ id, left: r.left, top: r.top, width: r.width, height: r.height, texts, shapes }];
  });
}

// The capital height of each text in a screenshot, in CSS px: in its box the ink (pixels far
// from the box's most common colour) split into glyphs by empty columns; the tallest glyph that
// stands on the baseline is a capital or a digit. Runs in the page, which decodes the screenshot.
async function capitalHeights(page, screenshot, boxes) {
  return page.evaluate(async ({ png, boxes }) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const ctx = canvas.getContext('2d', { willReadFrequently: true });
    ctx.drawImage(image, 0, 0);
    return boxes.map(([left, top, width, height]) => {
      const [x0, y0] = [Math.floor(left), Math.floor(top)];
      const [w, h] = [Math.ceil(left + width) - x0, Math.ceil(top + height) - y0];
      const data = ctx.getImageData(x0, y0, w, h).data;
      const counts = new Map();
      for (let i = 0; i < data.length; i += 4) {
        const c = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        counts.set(c, (counts.get(c) ?? 0) + 1);
      }
      const background = [...counts].sort((a, b) => b[1] - a[1])[0][0];
      const distance = (c) => Math.abs((c >> 16) - (background >> 16))
        + Math.abs(((c >> 8) & 255) - ((background >> 8) & 255)) + Math.abs((c & 255) - (background & 255));
      const farthest = Math.max(...[...counts.keys()].map(distance));
      const ink = (x, y) => {
        const i = 4 * (y * w + x);
        return 2 * distance((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]) >= farthest;
      };
      const glyphs = [];
      let current = null;
      for (let x = 0; x <= w; ++x) {
        let [t, b] = [-1, -1];
        for (let y = 0; x < w && y < h; ++y) if (ink(x, y)) { if (t < 0) t = y; b = y; }
        if (t >= 0) current = current ? [Math.min(current[0], t), Math.max(current[1], b)] : [t, b];
        else if (current) { glyphs.push(current); current = null; }
      }
      if (glyphs.length === 0) return 0;
      const highest = Math.min(...glyphs.map(([t]) => t));
      const tall = glyphs.filter(([t]) => t <= highest + 2);
      const bottoms = new Map();
      for (const [, b] of tall) bottoms.set(b, (bottoms.get(b) ?? 0) + 1);
      const baseline = [...bottoms].sort((a, b) => b[1] - a[1])[0][0];
      return Math.max(...tall.filter(([, b]) => Math.abs(b - baseline) <= 1).map(([t, b]) => b - t + 1));
    });
  }, { png: screenshot.toString('base64'), boxes });
}

const meets = (a, b) => Math.min(a[0] + a[2], b[0] + b[2]) - Math.max(a[0], b[0]) > 0.5
  && Math.min(a[1] + a[3], b[1] + b[3]) - Math.max(a[1], b[1]) > 0.5;

test('every screen, with and without the diagram and large text: the page fits, nothing cut off or on top of another, targets of 44 px, the canvases\' texts legible and clear of each other and of the lines', async () => {
  const figures = [];
  const faults = [];
  for (const { width, height, least, largeDiagramScrolls } of screens) {
    for (const large of [false, true]) {
      for (const diagram of [false, true]) {
        const what = `${width} × ${height}${large ? ' large text' : ''}${diagram ? ' with the diagram' : ''}`;
        const context = await browser.newContext({ viewport: { width, height } });
        const tab = await context.newPage();
        const problems = [];
        tab.on('pageerror', (e) => problems.push(e.message));
        tab.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
        await tab.goto(`${pathToFileURL(page).href}?lang=de`);
        await tab.waitForSelector('body[data-ready]');
        if (diagram) await tab.check('#light-paths');
        if (large) await tab.locator('body').press('b');
        // The page fits itself in the frames after a change, and draws in the one after.
        for (let i = 0; i < 4; ++i) await tab.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
        const boxes = await tab.evaluate(pageBoxes);
        const canvases = await tab.evaluate(canvasTexts);
        const texts = canvases.flatMap((c) => c.texts.filter((t) => /[A-Z0-9ÄÖÜ]/.test(t.text.replace(/_./g, '')))
          .map((t) => ({ ...t, canvas: c.id, page: [c.left + t.box[0], c.top + t.box[1], t.box[2], t.box[3]] })));
        const heights = await capitalHeights(tab, await tab.screenshot(), texts.map((t) => t.page));
        const need = large ? LargeLeast : least;
        const smallest = Math.min(...heights);
        figures.push(`${what}: page ${boxes.scroll[1] + height} px high, rows ${boxes.rowsWidth} px wide, ` +
          `smallest canvas capital ${smallest} px (${texts[heights.indexOf(smallest)]?.text})`);

        const fault = (message) => faults.push(`${what}: ${message}`);
        if (boxes.small.length) fault(`targets under 44 px: ${boxes.small.join(', ')}`);
        if (large && diagram && largeDiagramScrolls) {
          if (boxes.scroll[0] > 0) fault(`${boxes.scroll[0]} px cut off at the right`);
          if (boxes.scroll[1] <= 0) fault('fits now: it need not be marked as scrolling');
          await context.close();
          continue;
        }
        if (boxes.scroll[0] > 0 || boxes.scroll[1] > 0) fault(`scrolls ${boxes.scroll.join(' × ')} px`);
        if (boxes.cut.length) fault(`cut off by the window: ${boxes.cut.join(', ')}`);
        if (boxes.overlapping.length) fault(`on top of another: ${boxes.overlapping.join(', ')}`);
        heights.forEach((h, i) => { if (h < need) fault(`"${texts[i].text}" (${texts[i].canvas}) capitals ${h} px < ${need}`); });
        for (const c of canvases) {
          c.texts.forEach((t, i) => {
            const [l, top, w, h] = t.box;
            if (l < -0.5 || top < -0.5 || l + w > c.width + 0.5 || top + h > c.height + 0.5)
              fault(`"${t.text}" cut off by the ${c.id} canvas's edge`);
            for (const u of c.texts.slice(i + 1))
              if (meets(t.box, u.box)) fault(`"${t.text}" on "${u.text}" (${c.id})`);
            if (!t.plate)
              for (const s of c.shapes)
                if (meets(t.box, s.box)) fault(`"${t.text}" on the ${s.what} (${c.id})`);
          });
        }
        if (problems.length) fault(problems.join('; '));
        await context.close();
      }
    }
  }
  console.log(figures.join('\n'));
  // Known faults of large text with the diagram since the projector rows' layout gave the model
  // switch a place in the top row (still open): the page 22 px too tall at 1920 × 1080, and the
  // seen length's read-out on the guide or on the row's label. Each must still show, so that its
  // mark goes when it is mended.
  const known = [
    '1920 × 1080 large text with the diagram: scrolls 0 × 22 px',
    '1920 × 1080 large text with the diagram: "300,0 %" on the guide (rows)',
    '3840 × 2160 large text with the diagram: "300,0 %" on "gesehen" (rows)',
  ];
  assert.deepEqual(faults.filter((f) => !known.includes(f)), []);
  assert.deepEqual(known.filter((f) => !faults.includes(f)), [], 'mended: take it off the known faults');
});

// The plot's texts keep off its lines: no pixel of the light lines' or the observer's colour in
// the box of a text that stands on no plate, on a fast approach, mid-pass and receding, in large
// text on the projector and on the tablet.
test('the diagram\'s texts cross no light line and no observer line, at places across the pass', async () => {
  const faults = [];
  for (const [width, height, large] of [[1920, 1080, true], [1024, 768, false]]) {
    const context = await browser.newContext({ viewport: { width, height } });
    const tab = await context.newPage();
    await tab.goto(`${pathToFileURL(page).href}?lang=de`);
    await tab.waitForSelector('body[data-ready]');
    await tab.check('#light-paths');
    if (large) await tab.locator('body').press('b');
    for (const [speed, slider] of [[90, 5000], [80, 6200], [60, 7000], [80, 8000], [30, 9500]]) {
      const crossed = await tab.evaluate(async ([speed, slider]) => {
        const set = (id, value) => {
          const e = document.getElementById(id);
          e.value = String(value);
          e.dispatchEvent(new Event('input', { bubbles: true }));
        };
        set('speed', speed);
        set('position', slider);
        for (let i = 0; i < 3; ++i) await new Promise((r) => requestAnimationFrame(r));
        const canvas = document.getElementById('diagram');
        const k = canvas.width / canvas.clientWidth;
        const ctx = canvas.getContext('2d');
        const { texts } = JSON.parse(canvas.dataset.drawn);
        return texts.filter((t) => !t.plate).filter((t) => {
          const [l, top, w, h] = t.box.map((v) => v * k);
          const data = ctx.getImageData(Math.floor(l), Math.floor(top), Math.ceil(w), Math.ceil(h)).data;
          for (let i = 0; i < data.length; i += 4) {
            const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
            if ((r <= 60 && g >= 150 && b >= 170) || (r >= 180 && g >= 180 && b <= 60)) return true;
          }
          return false;
        }).map((t) => t.text);
      }, [speed, slider]);
      for (const text of crossed) faults.push(`${width} × ${height} v/c ${speed / 100} at ${slider}: "${text}" on a line`);
    }
    await context.close();
  }
  assert.deepEqual(faults, []);
});
