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
  large?: boolean;
  answerHidden?: boolean;
  colours?: Colours;
  cssWidth?: number; // for a canvas off the page
}

const PanelWidth = 1000;
const PanelHeight = 417;
const ObserverTop = 56;
const ObserverBottom = 369;
const GuideTop = 100;
const LabelFont = 20; // design px: a capital of about 14 CSS px at the panel's natural width
// Large text for the projector: labels of at least 40 CSS px, a capital of 28 px or more.
const LargeLabelCss = 40;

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

// The labels' size in design px: LabelFont, or in large text at least LargeLabelCss on screen.
function labelFont(k: number, large: boolean, base = LabelFont): number {
  return large ? Math.max(base, LargeLabelCss / k) : base;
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
  const ctx = canvas.getContext('2d')!;
  ctx.setTransform(k * dpr, 0, 0, k * dpr, 0, 0);
  ctx.imageSmoothingEnabled = false;
  return { ctx, k };
}

// A text with L_0, L_K ... drawn with the index as a subscript.
function drawRich(ctx: CanvasRenderingContext2D, text: string, x: number, y: number, size: number,
  bold = false): number {
  const weight = bold ? 'bold ' : '';
  for (const part of text.split(/([A-Za-zβγ]_[A-Za-z0-9]+)/)) {
    const m = part.match(/^([A-Za-zβγ])_([A-Za-z0-9]+)$/);
    ctx.font = `${weight}${size}px sans-serif`;
    if (m) {
      ctx.fillText(m[1], x, y);
      x += ctx.measureText(m[1]).width;
      ctx.font = `${weight}${Math.round(size * 0.7)}px sans-serif`;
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
}

// The two rows: the object at rest length above, as seen below, the observer's line across.
export function drawRows(canvas: HTMLCanvasElement, core: Core, image: HTMLImageElement,
  asSeen: boolean, guides: boolean, labels: RowLabels, options: DrawOptions = {}): void {
  const { ctx, k } = prepare(canvas, PanelWidth, PanelHeight, options.cssWidth);
  const c = options.colours ?? ScreenColours;
  const hidden = options.answerHidden ?? false;
  const font = labelFont(k, options.large ?? false);
  const picture = c === PrintColours ? forPaper(image) : image;
  const g = core.viewGeometry(asSeen);
  const h = core.pictureHeight;
  ctx.fillStyle = c.panel;
  ctx.fillRect(0, 0, PanelWidth, PanelHeight);
  ctx.fillStyle = c.edge;
  ctx.fillRect(0, 0, 1, PanelHeight);

  ctx.fillStyle = c.text;
  ctx.textBaseline = 'alphabetic';
  drawRich(ctx, labels.real, 16, core.viewTop - 6, font);
  const seenLabelEnd = hidden ? 0 : drawRich(ctx, labels.seen, 16, core.apparentTop - 6, font);

  ctx.drawImage(picture, g.realLeft, core.viewTop, g.realWidth, h);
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

  // Where the seen picture goes on past the panel's left edge: a fade and an arrow at the edge,
  // with the seen length beside them.
  if (seenLeft < 0) {
    const fade = ctx.createLinearGradient(0, 0, 40, 0);
    fade.addColorStop(0, c.panel);
    fade.addColorStop(1, c.panelClear);
    ctx.fillStyle = fade;
    ctx.fillRect(0, core.apparentTop, 40, h);
    const mid = core.apparentTop + h / 2;
    ctx.font = `bold ${font}px sans-serif`;
    const text = `${labels.seenLength}`;
    const w = ctx.measureText(text).width;
    ctx.fillStyle = 'rgba(0, 0, 0, 0.75)';
    ctx.fillRect(4, mid - font * 0.8, 34 + w, font * 1.6);
    ctx.fillStyle = '#ffffff';
    ctx.beginPath();
    ctx.moveTo(8, mid);
    ctx.lineTo(26, mid - 11);
    ctx.lineTo(26, mid + 11);
    ctx.closePath();
    ctx.fill();
    ctx.fillText(text, 32, mid + font * 0.35);
  }

  // Lines of meaning at least 3 CSS px wide, so that a projector shows them.
  const line = (x: number, top: number, bottom: number, colour: string, cssWidth: number) => {
    const w = Math.max(1, cssWidth / k);
    ctx.fillStyle = colour;
    ctx.fillRect(x + 0.5 - w / 2, top, w, bottom - top);
  };
  if (guides && !hidden) {
    // In large text every line of meaning is at least 3 px wide, for the projector.
    const guide = options.large ? 3 : 2;
    line(g.seenRear, GuideTop, PanelHeight, c.light, guide);
    line(g.seenFront, GuideTop, PanelHeight, c.light, guide);
  }
  line(x0, ObserverTop, ObserverBottom, c.observer, 3);

  // The scale of places between the rows: a tick every L_0 from the observer (the observer line
  // is tick 0), each number on a patch of the panel over the guides, none over the seen row's
  // label.
  const scaleFont = LabelFont - 6;
  const labelEnd = hidden ? 0 : seenLabelEnd;
  const numbers: string[] = [];
  const scaleBoxes: number[][] = []; // in CSS px of the canvas, for the browser tests
  for (const tick of core.placeTicks()) {
    if (tick.n !== 0) {
      ctx.fillStyle = c.nowLine;
      ctx.fillRect(tick.x, core.scaleTop, 1, core.scaleTickLength);
      scaleBoxes.push([tick.x - 1, core.scaleTop, 3, core.scaleTickLength + 1]);
    }
    ctx.font = `${scaleFont}px sans-serif`;
    const left = tick.x + 1 + core.scaleLabelGap;
    const width = ctx.measureText(tick.text.replace(/_/g, '')).width + 2;
    if (left < labelEnd + 4 || left + width > PanelWidth) continue;
    ctx.fillStyle = c.panel;
    ctx.fillRect(left, core.scaleTop + 3, width, scaleFont * 1.2);
    ctx.fillStyle = c.text;
    drawRich(ctx, tick.text, left + 1, core.scaleTop + 3 + scaleFont, scaleFont);
    numbers.push(`${tick.text}@${tick.x}`);
    scaleBoxes.push([left - 1, core.scaleTop + 2, width + 2, scaleFont * 1.2 + 2]);
  }
  canvas.dataset.scaleNumbers = numbers.join(';');
  canvas.dataset.scaleBoxes = scaleBoxes.map((b) => b.map((v) => v * k).join(',')).join(';');

  // Where the pictures stand, in CSS px of the canvas, for the browser tests.
  canvas.dataset.scale = String(k);
  canvas.dataset.labelPx = String(font * k);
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

// The light-path diagram: x as in the rows, time running down into the past from "now".
// In large text the labels of the seen and the measured length are left to the read-outs, which
// show both numbers with their names: at that size they would cover the plot.
export function drawDiagram(canvas: HTMLCanvasElement, core: Core, labels: DiagramLabels,
  options: DrawOptions = {}): void {
  const { ctx, k } = prepare(canvas, core.diagramWidth, core.diagramHeight, options.cssWidth);
  const c = options.colours ?? ScreenColours;
  const large = options.large ?? false;
  const hidden = options.answerHidden ?? false;
  const s = core.diagramScene();
  const g = core.viewGeometry(false);
  const W = core.diagramWidth;
  const nowY = core.diagramNowY;
  const bottom = core.diagramPlotBottom;
  ctx.fillStyle = c.panel;
  ctx.fillRect(0, 0, W, core.diagramHeight);

  ctx.save();
  ctx.beginPath();
  ctx.rect(0, nowY, W, bottom - nowY);
  ctx.clip();
  // The world strip between the two world lines, and the lines themselves.
  ctx.fillStyle = c.worldStrip;
  ctx.beginPath();
  ctx.moveTo(s.rearFromX, s.rearFromY);
  ctx.lineTo(s.frontFromX, s.frontFromY);
  ctx.lineTo(s.frontToX, s.frontToY);
  ctx.lineTo(s.rearToX, s.rearToY);
  ctx.closePath();
  ctx.fill();
  const stroke = (x1: number, y1: number, x2: number, y2: number, colour: string, css: number) => {
    ctx.strokeStyle = colour;
    ctx.lineWidth = Math.max(1, css / k);
    ctx.beginPath();
    ctx.moveTo(x1, y1);
    ctx.lineTo(x2, y2);
    ctx.stroke();
  };
  stroke(s.rearFromX, s.rearFromY, s.rearToX, s.rearToY, c.worldLine, 3);
  stroke(s.frontFromX, s.frontFromY, s.frontToX, s.frontToY, c.worldLine, 3);
  stroke(core.observerX + 0.5, nowY, core.observerX + 0.5, bottom, c.observer, 3);
  stroke(core.observerX, nowY, s.lightLeftToX, s.lightLeftToY, c.light, 3);
  stroke(core.observerX, nowY, s.lightRightToX, s.lightRightToY, c.light, 3);
  ctx.fillStyle = c.light;
  for (const [x, y, on] of [[s.rearEventX, s.rearEventY, s.rearOnPlot],
    [s.frontEventX, s.frontEventY, s.frontOnPlot]] as const) {
    if (!on || hidden) continue;
    ctx.beginPath();
    ctx.arc(x, y, Math.max(3.5, 5 / k), 0, 2 * Math.PI);
    ctx.fill();
  }
  ctx.restore();

  // "now", the seen length with its end ticks, the object as measured now.
  ctx.fillStyle = c.nowLine;
  ctx.fillRect(0, nowY, W, 1);
  const nowFont = labelFont(k, large, LabelFont - 4);
  ctx.font = `${nowFont}px sans-serif`;
  ctx.fillStyle = c.text; // in the text's colour, as the desktop writes it: black on paper
  ctx.fillText(labels.now, 8, nowY - (large ? 3 : 4));
  ctx.fillStyle = c.light;
  const left = Math.max(0, Math.min(W, g.seenRear));
  const right = Math.max(0, Math.min(W, g.seenFront + 1));
  if (!hidden) {
    if (right > left) ctx.fillRect(left, core.diagramSeenRowY, right - left, 1);
    for (const x of [g.seenRear, g.seenFront])
      if (x >= 0 && x < W) ctx.fillRect(x, core.diagramSeenRowY - 5, 1, 11);
  }
  ctx.fillStyle = c.measured;
  ctx.fillRect(s.measuredRear, core.diagramMeasuredTop, s.measuredFront - s.measuredRear,
    core.diagramMeasuredHeight);
  // Labels beside their segments: right of the segment where there is room, else left of it.
  const label = (text: string, l: number, r: number, baseline: number, colour: string) => {
    ctx.font = `bold ${LabelFont - 6}px sans-serif`;
    const w = ctx.measureText(text.replace(/_/g, '')).width;
    let x = Math.max(r, 0) + 6;
    if (x + w > W - 40) x = Math.min(l, W) - 6 - w;
    x = Math.max(x, 40);
    ctx.fillStyle = colour;
    drawRich(ctx, text, x, baseline, LabelFont - 6, true);
  };
  if (!large) {
    if (!hidden) label(labels.seen, g.seenRear, g.seenFront, core.diagramSeenRowY + 5, c.lightText);
    label(labels.measured, s.measuredRear, s.measuredFront,
      core.diagramMeasuredTop + core.diagramMeasuredHeight - 1, c.measured);
  }

  drawScales(ctx, core, c, hidden);

  // The emission events in CSS px of the canvas, for the browser tests.
  canvas.dataset.scale = String(k);
  canvas.dataset.labelPx = String(nowFont * k);
  canvas.dataset.rearEvent = hidden ? '' : `${s.rearEventX * k},${s.rearEventY * k}`;
  canvas.dataset.frontEvent = hidden ? '' : `${s.frontEventX * k},${s.frontEventY * k}`;
}

// The diagram's scales and the marks of emission events beyond its edge, each text where the
// core places it (core::diagram::PlaceTexts) for its size in this font: the time axis along the
// right edge in L_0/c with its name, an arrow at the edge with how long ago the light left, and
// the places in L_0 along "now" where no line is in the way.
function drawScales(ctx: CanvasRenderingContext2D, core: Core, c: Colours, hidden: boolean): void {
  const small = LabelFont - 6;
  const measure = (text: string, size: number, bold = false): TextSize => {
    ctx.font = `${bold ? 'bold ' : ''}${size}px sans-serif`;
    return { width: ctx.measureText(text.replace(/_/g, '')).width, height: size * 1.15 };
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
    const sizes = lines(words).map((l) => measure(l, small, true));
    return { width: Math.max(...sizes.map((z) => z.width)), height: sizes.reduce((h, z) => h + z.height, 0) };
  };
  const places = core.plotTexts({
    timeNumbers: times.map((t) => measure(t, small)),
    placeNumbers: ticks.map((t) => measure(t.text, small)),
    axisName: measure(axisName, small),
    rearMark: measure(rear, small, true),
    frontMark: measure(front, small, true),
    rearMarkTwoLines: twoLines(rear),
    frontMarkTwoLines: twoLines(front),
    eventsShown: !hidden,
  });
  const put = (text: string, box: { left: number; top: number }, colour: string, bold = false) => {
    ctx.fillStyle = colour;
    drawRich(ctx, text, box.left, box.top + small * 0.9, small, bold);
  };
  ctx.fillStyle = c.nowLine;
  for (let n = 1; n <= core.diagramLastTimeTick; ++n)
    ctx.fillRect(core.diagramWidth - 8, Math.round(core.yOfTimeTick(n)), 8, 1);
  times.forEach((t, n) => put(t, places.timeNumbers[n], c.text));
  put(axisName, places.axisName, c.text);
  const marks: string[] = [];
  for (const [mark, words] of [[places.rearMark, rear], [places.frontMark, front]] as const) {
    if (!mark.shown) continue;
    const dx = mark.tipX - mark.tailX;
    const dy = mark.tipY - mark.tailY;
    const d = Math.hypot(dx, dy);
    const head = core.diagramArrowHead;
    const [ux, uy] = [dx / d, dy / d];
    ctx.strokeStyle = c.light;
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.moveTo(mark.tailX, mark.tailY);
    ctx.lineTo(mark.tipX - ux * head, mark.tipY - uy * head);
    ctx.stroke();
    ctx.fillStyle = c.light;
    ctx.beginPath();
    ctx.moveTo(mark.tipX, mark.tipY);
    ctx.lineTo(mark.tipX - ux * head - uy * head, mark.tipY - uy * head + ux * head);
    ctx.lineTo(mark.tipX - ux * head + uy * head, mark.tipY - uy * head - ux * head);
    ctx.closePath();
    ctx.fill();
    if (mark.twoLines) {
      const parts = lines(words);
      parts.forEach((part, i) => put(part, { left: mark.words.left,
        top: mark.words.top + i * mark.words.height / parts.length }, c.lightText, true));
    } else {
      put(words, mark.words, c.lightText, true);
    }
    marks.push(words);
  }
  ctx.fillStyle = c.nowLine;
  ticks.forEach((t, i) => {
    ctx.fillStyle = c.nowLine;
    ctx.fillRect(t.x, core.diagramNowY, 1, core.diagramPlaceTickLength);
    if (places.placeNumbers[i].shown) put(t.text, places.placeNumbers[i], c.text);
  });
  ctx.canvas.dataset.edgeMarks = marks.join(';');
}
