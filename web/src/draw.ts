// SPDX-License-Identifier: GPL-3.0-or-later
// The rows and the light-path diagram on canvases, at the device's pixel ratio: every place is
// the core's, in design pixels of the desktop's panels (1000 px wide), scaled to the canvas's CSS
// width. The pictures are the desktop's, drawn without smoothing as the desktop scales them.
import type { Core, TextSize } from 'quorvanz-core';
import { arg, tr } from './i18n';
import barUrl from '../../assets/bar.bmp';
import rocketUrl from '../../assets/rocket.bmp';
import carUrl from '../../assets/car.bmp';
import barThumbUrl from '../../assets/bar_thumb.bmp';
import rocketThumbUrl from '../../assets/rocket_thumb.bmp';
import carThumbUrl from '../../assets/car_thumb.bmp';

export interface Pictures {
  objects: HTMLImageElement[];
  thumbs: HTMLImageElement[];
}

async function load(url: string): Promise<HTMLImageElement> {
  const image = new Image();
  image.src = url;
  await image.decode();
  return image;
}

export async function loadPictures(): Promise<Pictures> {
  const [objects, thumbs] = await Promise.all([
    Promise.all([barUrl, rocketUrl, carUrl].map(load)),
    Promise.all([barThumbUrl, rocketThumbUrl, carThumbUrl].map(load)),
  ]);
  return { objects, thumbs };
}

// The desktop's colours (ui/FormLayout.cpp, ui/LightPathDiagram.cpp), and those of its
// worksheet picture: white paper, dark lines and text in the same hues (ui/Worksheet.cpp).
export interface Colours {
  panel: string; text: string; observer: string; light: string; lightText: string;
  worldLine: string; worldStrip: string; measured: string; nowLine: string; edge: string;
  panelClear: string; // the panel's colour, transparent: where a fade at the edge ends
}
export const ScreenColours: Colours = {
  panel: '#666666', text: '#ffffff', observer: '#ffff00', light: '#00e5ff', lightText: '#80f0ff',
  worldLine: '#ffffff', worldStrip: 'rgba(255, 255, 255, 0.188)', measured: '#b8f5b8',
  nowLine: '#c8c8c8', edge: '#ffffff', panelClear: 'rgba(102, 102, 102, 0)',
};
export const PrintColours: Colours = {
  panel: '#ffffff', text: '#000000', observer: '#a05000', light: '#0050a0', lightText: '#0050a0',
  worldLine: '#000000', worldStrip: 'rgba(0, 0, 0, 0.157)', measured: '#1a701a',
  nowLine: '#606060', edge: '#000000', panelClear: 'rgba(255, 255, 255, 0)',
};

// How the rows and the diagram are drawn: large text for the projector; predict first (the seen
// row, the seen length and the emission events hidden); screen or print colours.
export interface DrawOptions {
  // The size of the canvases' texts in CSS px: the page's text size, so that they grow with large
  // text and with the screen as the page's other texts do.
  textPx: number;
  large?: boolean;
  // The rows' read-outs drawn in the bands over and under the rows (large text on a wide screen).
  readoutsInBands?: boolean;
  answerHidden?: boolean;
  colours?: Colours;
  cssWidth?: number; // for a canvas off the page
}

const PanelWidth = 1000;
const PanelHeight = 417;
const ObserverTop = 56;
const ObserverBottom = 369;
const GuideTop = 100;
const Family = '"Liberation Sans", Arial, sans-serif';
const font = (size: number, bold = false) => `${bold ? 'bold ' : ''}${size}px ${Family}`;

// A picture for white paper: the desktop's pictures stand on the panel's grey, which becomes the
// paper's white.
const onPaper = new WeakMap<HTMLImageElement, HTMLCanvasElement>();
function forPaper(picture: HTMLImageElement): HTMLCanvasElement {
  let canvas = onPaper.get(picture);
  if (!canvas) {
    canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    const ctx = canvas.getContext('2d')!;
    ctx.drawImage(picture, 0, 0);
    const image = ctx.getImageData(0, 0, canvas.width, canvas.height);
    const p = image.data;
    for (let i = 0; i < p.length; i += 4)
      if (p[i] === 102 && p[i + 1] === 102 && p[i + 2] === 102) p[i] = p[i + 1] = p[i + 2] = 255;
    ctx.putImageData(image, 0, 0);
    onPaper.set(picture, canvas);
  }
  return canvas;
}

// The canvas's backing store at the device's pixels, and a transform to design pixels. A canvas
// off the page (a picture to save) is drawn as wide as `cssWidth`.
function prepare(canvas: HTMLCanvasElement, designWidth: number, designHeight: number, cssWidth?: number) {
  const css = cssWidth ?? canvas.clientWidth;
  const k = css / designWidth;
  const dpr = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(css * dpr));
  const height = Math.max(1, Math.round(designHeight * k * dpr));
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  // On the page the canvas is as high as its design, at its width.
  if (cssWidth === undefined) canvas.style.aspectRatio = `${designWidth} / ${designHeight}`;
  const ctx = canvas.getContext('2d')!;
  ctx.setTransform(k * dpr, 0, 0, k * dpr, 0, 0);
  ctx.imageSmoothingEnabled = false;
  return { ctx, k };
}

// A text with L_0, L_K ... drawn with the index as a subscript.
function drawRich(ctx: CanvasRenderingContext2D, text: string, x: number, y: number, size: number,
  bold = false): number {
  for (const part of text.split(/([A-Za-zβγ]_[A-Za-z0-9]+)/)) {
    const m = part.match(/^([A-Za-zβγ])_([A-Za-z0-9]+)$/);
    ctx.font = font(size, bold);
    if (m) {
      ctx.fillText(m[1], x, y);
      x += ctx.measureText(m[1]).width;
      ctx.font = font(Math.round(size * 0.7), bold);
      ctx.fillText(m[2], x, y + size * 0.25);
      x += ctx.measureText(m[2]).width;
    } else if (part) {
      ctx.fillText(part, x, y);
      x += ctx.measureText(part).width;
    }
  }
  return x;
}

export interface RowLabels {
  real: string;
  seen: string;
  observer: string;
  seenLength: string; // written beside the arrow where the seen picture goes on past the edge
  // In large text the rows carry their read-outs in the bands over and under them, as the
  // desktop's projector mode does: the values, the names of the two centred ones, v/c, and the
  // seen row's short label where the world's long one has no room.
  readouts: {
    realLength: string; realLeft: string; realRight: string;
    seenLeft: string; seenRight: string; seenLength: string;
    restLengthName: string; seenLengthName: string; caption: string; seenShort: string;
  };
}

// Every text drawn on a canvas with its box, and the lines and pictures it must keep off, in CSS
// px of the canvas: the page's tests measure the texts' ink in a screenshot and check that no box
// meets another.
export interface Drawn {
  // plate: the text stands on a plate of the panel's colour, over any line under it
  texts: { text: string; box: number[]; plate?: boolean }[];
  shapes: { what: string; box: number[] }[];
}
function note(canvas: HTMLCanvasElement, k: number, drawn: Drawn): void {
  const css = (b: number[]) => b.map((v) => Math.round(v * k * 100) / 100);
  canvas.dataset.drawn = JSON.stringify({
    texts: drawn.texts.map((t) => ({ ...t, box: css(t.box) })),
    shapes: drawn.shapes.map((t) => ({ what: t.what, box: css(t.box) })),
  });
}
// The baseline that puts a line of text in the middle of a row `height` high: its capitals and a
// subscript's drop under the baseline (together 1.11 of the size) centred.
function rowBaseline(top: number, height: number, size: number): number {
  return Math.round(top + (height - 1.11 * size) / 2 + 0.72 * size);
}

// A text's box in design px from its left end and baseline at `size`: the capitals' height over
// the baseline (and a pixel), the descent (and a subscript's drop) under it.
function textBox(ctx: CanvasRenderingContext2D, text: string, left: number, baseline: number,
  size: number, bold = false): number[] {
  ctx.font = font(size, bold);
  const m = ctx.measureText(text.replace(/_/g, ''));
  const below = text.includes('_') ? size * 0.25 + 0.2 * size * 0.7 : m.actualBoundingBoxDescent;
  const above = m.actualBoundingBoxAscent;
  return [left, baseline - above, m.width, above + Math.max(below, 0)];
}

const measurer = document.createElement('canvas').getContext('2d')!;
function textWidth(text: string, size: number, bold = false): number {
  measurer.font = font(size, bold);
  return measurer.measureText(text.replace(/_/g, '')).width;
}

// The read-outs' places in the bands of the rows in large text (core.projectorRows).
function bandLayout(core: Core, labels: RowLabels, size: number) {
  const r = labels.readouts;
  const value = (t: string) => textWidth(t, size, true);
  const name = (t: string) => textWidth(t, size);
  return core.projectorRows(size, {
    realLength: value(r.realLength), realLeft: value(r.realLeft), realRight: value(r.realRight),
    seenLeft: value(r.seenLeft), seenRight: value(r.seenRight), seenLength: value(r.seenLength),
    caption: name(r.caption), rowLabelReal: name(labels.real), restLengthName: name(r.restLengthName),
    seenLengthName: name(r.seenLengthName),
  });
}

// The two rows: the object at rest length above, as seen below, the observer's line across, and
// at the panel's foot the scale of places in rest lengths L_0.
export function drawRows(canvas: HTMLCanvasElement, core: Core, image: HTMLImageElement,
  asSeen: boolean, guides: boolean, labels: RowLabels, options: DrawOptions): void {
  const css = options.cssWidth ?? canvas.clientWidth;
  const size = options.textPx / (css / PanelWidth); // the texts in design px
  const lineHeight = core.lineHeight(Math.ceil(size));
  const bands = options.readoutsInBands ? bandLayout(core, labels, Math.ceil(size)) : null;
  // The scale's strip under the panel, and under the bands where they reach below it.
  const scaleTop = Math.max(PanelHeight, bands ? bands.seenLength.top + bands.seenLength.height + 3 : 0);
  const height = scaleTop + core.scaleTickLength + lineHeight;
  const { ctx, k } = prepare(canvas, PanelWidth, height, options.cssWidth);
  const c = options.colours ?? ScreenColours;
  const hidden = options.answerHidden ?? false;
  const picture = c === PrintColours ? forPaper(image) : image;
  const g = core.viewGeometry(asSeen);
  const h = core.pictureHeight;
  const drawn: Drawn = { texts: [], shapes: [] };
  ctx.fillStyle = c.panel;
  ctx.fillRect(0, 0, PanelWidth, height);
  ctx.fillStyle = c.edge;
  ctx.fillRect(0, 0, 1, PanelHeight);

  ctx.fillStyle = c.text;
  ctx.textBaseline = 'alphabetic';
  const label = (text: string, baseline: number) => {
    drawRich(ctx, text, 16, baseline, size);
    drawn.texts.push({ text, box: textBox(ctx, text, 16, baseline, size) });
  };
  if (!bands) {
    label(labels.real, core.viewTop - 6);
    if (!hidden) label(labels.seen, core.apparentTop - 6);
  }

  ctx.drawImage(picture, g.realLeft, core.viewTop, g.realWidth, h);
  drawn.shapes.push({ what: 'upper picture', box: [g.realLeft, core.viewTop, g.realWidth, h] });
  const x0 = core.observerX;
  let seenLeft: number;
  let seenRight: number;
  if (hidden) {
    seenLeft = NaN;
    seenRight = NaN;
  } else if (g.split) {
    seenLeft = x0 - g.leftWidth;
    seenRight = x0 + g.rightWidth;
    if (g.leftWidth > 0 && g.cut > 0)
      ctx.drawImage(picture, 0, 0, g.cut, h, seenLeft, core.apparentTop, g.leftWidth, h);
    if (g.rightWidth > 0 && g.cut < picture.width)
      ctx.drawImage(picture, g.cut, 0, picture.width - g.cut, h, x0, core.apparentTop,
        g.rightWidth, h);
  } else {
    seenLeft = g.apparentLeft;
    seenRight = g.apparentLeft + g.apparentWidth;
    ctx.drawImage(picture, g.apparentLeft, core.apparentTop, g.apparentWidth, h);
  }
  // The seen picture, as far as it is not under the plate of the mark at the edge.
  let seenShown = seenLeft;

  // Where the seen picture goes on past the panel's left edge: a fade and an arrow at the edge,
  // with the seen length beside them, on a dark plate over the picture.
  if (seenLeft < 0) {
    const fade = ctx.createLinearGradient(0, 0, 40, 0);
    fade.addColorStop(0, c.panel);
    fade.addColorStop(1, c.panelClear);
    ctx.fillStyle = fade;
    ctx.fillRect(0, core.apparentTop, 40, h);
    const mid = core.apparentTop + h / 2;
    ctx.font = font(size, true);
    const text = `${labels.seenLength}`;
    const w = ctx.measureText(text).width;
    const arrow = Math.min(18, size);
    ctx.fillStyle = 'rgba(0, 0, 0, 0.75)';
    ctx.fillRect(4, mid - size * 0.8, arrow + 16 + w, size * 1.6);
    ctx.fillStyle = '#ffffff';
    ctx.beginPath();
    ctx.moveTo(8, mid);
    ctx.lineTo(8 + arrow, mid - arrow * 0.6);
    ctx.lineTo(8 + arrow, mid + arrow * 0.6);
    ctx.closePath();
    ctx.fill();
    ctx.fillText(text, arrow + 14, mid + size * 0.35);
    drawn.texts.push({ text, box: textBox(ctx, text, arrow + 14, mid + size * 0.35, size, true) });
    seenShown = 4 + arrow + 16 + w;
  }
  if (!hidden && seenRight > seenShown)
    drawn.shapes.push({ what: 'seen picture', box: [seenShown, core.apparentTop, seenRight - seenShown, h] });

  // Lines of meaning at least 3 CSS px wide, so that a projector shows them.
  const line = (x: number, top: number, bottom: number, colour: string, cssWidth: number, what: string) => {
    const w = Math.max(1, cssWidth / k);
    ctx.fillStyle = colour;
    ctx.fillRect(x + 0.5 - w / 2, top, w, bottom - top);
    drawn.shapes.push({ what, box: [x + 0.5 - w / 2, top, w, bottom - top] });
  };
  if (guides && !hidden) {
    // In large text every line of meaning is at least 3 px wide, for the projector.
    const guide = options.large ? 3 : 2;
    line(g.seenRear, GuideTop, PanelHeight, c.light, guide, 'guide');
    line(g.seenFront, GuideTop, PanelHeight, c.light, guide, 'guide');
  }
  line(x0, ObserverTop, ObserverBottom, c.observer, 3, 'observer');

  // In large text the read-outs in the bands, each on a plate of the panel's colour over the
  // guides, in the middle of its box; the seen ones not while the answer is hidden.
  if (bands) {
    const r = labels.readouts;
    const f = Math.ceil(size);
    const inBox = (text: string, b: { left: number; top: number; width: number; height: number },
      bold: boolean) => {
      const w = textWidth(text, f, bold);
      // No room in its box, or the box beyond the panel's edge: not drawn.
      if (w > b.width - (bold ? 2 * bands.margin : 0) + 0.5 || b.left < 0
        || b.left + (bold ? b.width : w) > PanelWidth) return false;
      const left = b.left + (bold ? bands.margin : 0);
      const baseline = rowBaseline(b.top, b.height, f);
      ctx.fillStyle = c.panel;
      ctx.fillRect(b.left, b.top, bold ? b.width : w, b.height);
      ctx.fillStyle = c.text;
      drawRich(ctx, text, left, baseline, f, bold);
      drawn.texts.push({ text, box: textBox(ctx, text, left, baseline, f, bold), plate: true });
      return true;
    };
    inBox(r.caption, bands.caption, false);
    inBox(r.realLength, bands.realLength, true);
    inBox(r.restLengthName, bands.restLengthName, false);
    inBox(labels.real, bands.rowLabelReal, false);
    inBox(r.realLeft, bands.realLeft, true);
    inBox(r.realRight, bands.realRight, true);
    if (!hidden) {
      if (!inBox(labels.seen, bands.rowLabelSeen, false)) inBox(r.seenShort, bands.rowLabelSeen, false);
      inBox(r.seenLeft, bands.seenLeft, true);
      inBox(r.seenRight, bands.seenRight, true);
      inBox(r.seenLengthName, bands.seenLengthName, false);
      inBox(r.seenLength, bands.seenLength, true);
    }
  }

  // The scale of places at the panel's foot: a tick every L_0 from the observer (tick 0 under the
  // observer line), each number beside its tick where the core finds room for it.
  const ticks = core.placeTicks();
  ctx.font = font(size);
  const widths = ticks.map((t) => ctx.measureText(t.text.replace(/_/g, '')).width);
  const lefts = core.rowScaleTexts(widths);
  const numbers: string[] = [];
  const scaleBoxes: number[][] = []; // in CSS px of the canvas, for the browser tests
  const baseline = rowBaseline(scaleTop + core.scaleTickLength, lineHeight, size);
  ticks.forEach((tick, i) => {
    ctx.fillStyle = c.nowLine;
    ctx.fillRect(tick.x, scaleTop, 1, core.scaleTickLength);
    scaleBoxes.push([tick.x - 1, scaleTop, 3, core.scaleTickLength + 1]);
    if (Number.isNaN(lefts[i])) return;
    ctx.fillStyle = c.text;
    drawRich(ctx, tick.text, lefts[i], baseline, size);
    const box = textBox(ctx, tick.text, lefts[i], baseline, size);
    numbers.push(`${tick.text}@${tick.x}`);
    drawn.texts.push({ text: tick.text, box });
    scaleBoxes.push([box[0] - 1, box[1] - 1, box[2] + 2, box[3] + 2]);
  });
  canvas.dataset.scaleNumbers = numbers.join(';');
  canvas.dataset.scaleBoxes = scaleBoxes.map((b) => b.map((v) => v * k).join(',')).join(';');
  note(canvas, k, drawn);

  // Where the pictures stand, in CSS px of the canvas, for the browser tests.
  canvas.dataset.scale = String(k);
  canvas.dataset.labelPx = String(options.textPx);
  canvas.dataset.realLeft = String(g.realLeft * k);
  canvas.dataset.realRight = String((g.realLeft + g.realWidth) * k);
  canvas.dataset.seenLeft = String(seenLeft * k);
  canvas.dataset.seenRight = String(seenRight * k);
  canvas.setAttribute('aria-label', `${labels.real}; ${labels.seen}; ${labels.observer}`);
}

export interface DiagramLabels {
  now: string;
  seen: string;
  measured: string;
}

// The light-path diagram: x as in the rows, time running down into the past from "now". Over
// "now" a row for the seen length and one for the object as measured now, each as high as a line
// of text (core.diagramPanel); every text where the core places it for its size.
export function drawDiagram(canvas: HTMLCanvasElement, core: Core, labels: DiagramLabels,
  options: DrawOptions): void {
  const css = options.cssWidth ?? canvas.clientWidth;
  const size = options.textPx / (css / core.diagramWidth); // the texts in design px
  const panel = core.diagramPanel(Math.ceil(size));
  const { ctx, k } = prepare(canvas, core.diagramWidth, panel.height, options.cssWidth);
  const c = options.colours ?? ScreenColours;
  const hidden = options.answerHidden ?? false;
  const s = core.diagramScene();
  const g = core.viewGeometry(false);
  const W = core.diagramWidth;
  const dy = panel.shift; // from the diagram's own rows to the page's
  const nowY = panel.nowY;
  const bottom = panel.plotBottom;
  const drawn: Drawn = { texts: [], shapes: [] };
  ctx.fillStyle = c.panel;
  ctx.fillRect(0, 0, W, panel.height);

  ctx.save();
  ctx.beginPath();
  ctx.rect(0, nowY, W, bottom - nowY);
  ctx.clip();
  // The world strip between the two world lines, and the lines themselves.
  ctx.fillStyle = c.worldStrip;
  ctx.beginPath();
  ctx.moveTo(s.rearFromX, s.rearFromY + dy);
  ctx.lineTo(s.frontFromX, s.frontFromY + dy);
  ctx.lineTo(s.frontToX, s.frontToY + dy);
  ctx.lineTo(s.rearToX, s.rearToY + dy);
  ctx.closePath();
  ctx.fill();
  const stroke = (x1: number, y1: number, x2: number, y2: number, colour: string, cssWidth: number) => {
    ctx.strokeStyle = colour;
    ctx.lineWidth = Math.max(1, cssWidth / k);
    ctx.beginPath();
    ctx.moveTo(x1, y1 + dy);
    ctx.lineTo(x2, y2 + dy);
    ctx.stroke();
  };
  stroke(s.rearFromX, s.rearFromY, s.rearToX, s.rearToY, c.worldLine, 3);
  stroke(s.frontFromX, s.frontFromY, s.frontToX, s.frontToY, c.worldLine, 3);
  stroke(core.observerX + 0.5, core.diagramNowY, core.observerX + 0.5, core.diagramPlotBottom, c.observer, 3);
  stroke(core.observerX, core.diagramNowY, s.lightLeftToX, s.lightLeftToY, c.light, 3);
  stroke(core.observerX, core.diagramNowY, s.lightRightToX, s.lightRightToY, c.light, 3);
  ctx.fillStyle = c.light;
  for (const [x, y, on] of [[s.rearEventX, s.rearEventY, s.rearOnPlot],
    [s.frontEventX, s.frontEventY, s.frontOnPlot]] as const) {
    if (!on || hidden) continue;
    ctx.beginPath();
    ctx.arc(x, y + dy, Math.max(3.5, 5 / k), 0, 2 * Math.PI);
    ctx.fill();
  }
  ctx.restore();

  // "now", the seen length with its end ticks, the object as measured now, each in its row.
  ctx.fillStyle = c.nowLine;
  ctx.fillRect(0, nowY, W, 1);
  const h = panel.lineHeight;
  const seenY = panel.seenRowTop + Math.floor(h / 2);
  const tick = Math.max(5, Math.floor(h / 4));
  ctx.fillStyle = c.light;
  const left = Math.max(0, Math.min(W, g.seenRear));
  const right = Math.max(0, Math.min(W, g.seenFront + 1));
  if (!hidden) {
    if (right > left) ctx.fillRect(left, seenY, right - left, 1);
    for (const x of [g.seenRear, g.seenFront])
      if (x >= 0 && x < W) ctx.fillRect(x, seenY - tick, 1, 2 * tick + 1);
  }
  const barHeight = Math.max(core.diagramMeasuredHeight, Math.floor(h / 3));
  const barTop = panel.measuredRowTop + Math.floor((h - barHeight) / 2);
  ctx.fillStyle = c.measured;
  ctx.fillRect(s.measuredRear, barTop, s.measuredFront - s.measuredRear, barHeight);
  drawn.shapes.push({ what: 'measured object', box: [s.measuredRear, barTop, s.measuredFront - s.measuredRear, barHeight] });
  if (!hidden && right > left) drawn.shapes.push({ what: 'seen length', box: [left, seenY - tick, right - left, 2 * tick + 1] });

  // The rows' texts, each in the middle of its row where the core puts it.
  const width = (text: string, bold: boolean) => {
    ctx.font = font(size, bold);
    return ctx.measureText(text.replace(/_/g, '')).width;
  };
  const at = core.diagramRowTexts(width(labels.now, false), width(labels.seen, true),
    width(labels.measured, true), hidden);
  const rowTops = [panel.seenRowTop, panel.measuredRowTop];
  const rowText = (text: string, place: { left: number; row: number; clear: boolean } | undefined,
    colour: string, bold: boolean) => {
    if (!place) return;
    const baseline = rowBaseline(rowTops[place.row], h, size);
    const box = textBox(ctx, text, place.left, baseline, size, bold);
    if (!place.clear) {
      ctx.fillStyle = c.panel;
      ctx.fillRect(box[0] - 2, rowTops[place.row], box[2] + 4, h);
    }
    ctx.fillStyle = colour;
    drawRich(ctx, text, place.left, baseline, size, bold);
    drawn.texts.push({ text, box, plate: !place.clear });
  };
  rowText(labels.now, at.now, c.text, false);
  rowText(labels.seen, at.seen, c.lightText, true);
  rowText(labels.measured, at.measured, c.measured, true);

  drawScales(ctx, core, c, hidden, size, dy, drawn);
  note(canvas, k, drawn);

  // The emission events in CSS px of the canvas, for the browser tests.
  canvas.dataset.scale = String(k);
  canvas.dataset.nowY = String(nowY);
  canvas.dataset.labelPx = String(options.textPx);
  canvas.dataset.rearEvent = hidden ? '' : `${s.rearEventX * k},${(s.rearEventY + dy) * k}`;
  canvas.dataset.frontEvent = hidden ? '' : `${s.frontEventX * k},${(s.frontEventY + dy) * k}`;
}

// The diagram's scales and the marks of emission events beyond its edge, each text where the
// core places it (core::diagram::PlaceTexts) for its size in this font: the time axis along the
// right edge in L_0/c with its name, an arrow at the edge with how long ago the light left, and
// the places in L_0 along "now" where no line is in the way. The core places them in the
// diagram's own rows; `dy` moves them to the page's.
function drawScales(ctx: CanvasRenderingContext2D, core: Core, c: Colours, hidden: boolean,
  size: number, dy: number, drawn: Drawn): void {
  const measure = (text: string, bold = false): TextSize => {
    ctx.font = font(size, bold);
    const drop = text.includes('_') ? size * 0.15 : 0;
    return { width: ctx.measureText(text.replace(/_/g, '')).width, height: size * 1.15 + drop };
  };
  const times: string[] = [];
  for (let n = 0; n <= core.diagramLastTimeTick; ++n) times.push(core.timeTickText(n));
  const ticks = core.placeTicks();
  const axisName = tr('LightPathDiagram', 'Zeit vor jetzt in L_0/c');
  const ago = core.agoTexts();
  const rear = arg(tr('LightPathDiagram', 'Hinterende: vor %1 L_0/c'), ago.rear);
  const front = arg(tr('LightPathDiagram', 'Vorderende: vor %1 L_0/c'), ago.front);
  // A mark's words may break after the end's name, onto a second line.
  const lines = (words: string): string[] => {
    const at = words.indexOf(': ');
    return at < 0 ? [words] : [words.slice(0, at + 1), words.slice(at + 2)];
  };
  const twoLines = (words: string): TextSize => {
    const sizes = lines(words).map((l) => measure(l, true));
    return { width: Math.max(...sizes.map((z) => z.width)), height: sizes.reduce((h, z) => h + z.height, 0) };
  };
  const places = core.plotTexts({
    timeNumbers: times.map((t) => measure(t)),
    placeNumbers: ticks.map((t) => measure(t.text)),
    axisName: measure(axisName),
    rearMark: measure(rear, true),
    frontMark: measure(front, true),
    rearMarkTwoLines: twoLines(rear),
    frontMarkTwoLines: twoLines(front),
    eventsShown: !hidden,
    // Each time number where it is clear of the lines and the numbers before it, or none: the
    // page's text is larger than the plot's ticks are apart on a small screen.
    fitTimeNumbers: true,
  });
  // A text on a plate of the panel's colour where the core found it no place clear of the lines.
  const put = (text: string, box: { left: number; top: number }, colour: string, bold = false,
    plate = false) => {
    const baseline = box.top + dy + size * 0.95;
    if (plate) {
      const [l, t, w, h] = textBox(ctx, text, box.left, baseline, size, bold);
      ctx.fillStyle = c.panel;
      ctx.fillRect(l - 2, t - 2, w + 4, h + 4);
    }
    ctx.fillStyle = colour;
    drawRich(ctx, text, box.left, baseline, size, bold);
    drawn.texts.push({ text, box: textBox(ctx, text, box.left, baseline, size, bold), plate });
  };
  ctx.fillStyle = c.nowLine;
  for (let n = 1; n <= core.diagramLastTimeTick; ++n)
    ctx.fillRect(core.diagramWidth - 8, Math.round(core.yOfTimeTick(n) + dy), 8, 1);
  times.forEach((t, n) => { if (places.timeNumbers[n].width > 0) put(t, places.timeNumbers[n], c.text); });
  put(axisName, places.axisName, c.text, false, !places.axisNameClear);
  const marks: string[] = [];
  for (const [mark, words] of [[places.rearMark, rear], [places.frontMark, front]] as const) {
    if (!mark.shown) continue;
    const dx = mark.tipX - mark.tailX;
    const dyArrow = mark.tipY - mark.tailY;
    const d = Math.hypot(dx, dyArrow);
    const head = core.diagramArrowHead;
    const [ux, uy] = [dx / d, dyArrow / d];
    const [tailY, tipY] = [mark.tailY + dy, mark.tipY + dy];
    ctx.strokeStyle = c.light;
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.moveTo(mark.tailX, tailY);
    ctx.lineTo(mark.tipX - ux * head, tipY - uy * head);
    ctx.stroke();
    ctx.fillStyle = c.light;
    ctx.beginPath();
    ctx.moveTo(mark.tipX, tipY);
    ctx.lineTo(mark.tipX - ux * head - uy * head, tipY - uy * head + ux * head);
    ctx.lineTo(mark.tipX - ux * head + uy * head, tipY - uy * head - ux * head);
    ctx.closePath();
    ctx.fill();
    if (mark.twoLines) {
      const parts = lines(words);
      parts.forEach((part, i) => put(part, { left: mark.words.left,
        top: mark.words.top + i * mark.words.height / parts.length }, c.lightText, true, !mark.clear));
    } else {
      put(words, mark.words, c.lightText, true, !mark.clear);
    }
    marks.push(words);
  }
  ticks.forEach((t, i) => {
    ctx.fillStyle = c.nowLine;
    ctx.fillRect(t.x, core.diagramNowY + dy, 1, core.diagramPlaceTickLength);
    if (places.placeNumbers[i].shown) put(t.text, places.placeNumbers[i], c.text);
  });
  ctx.canvas.dataset.edgeMarks = marks.join(';');
}
