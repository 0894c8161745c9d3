// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in the browser: the desktop program's rows, read-outs, controls and light-path
// diagram, drawn from the same C++ core (web/bindings.cpp). This file wires HTML controls to the
// core and draws what the core computes; it computes no length, place or read-out text itself.
import createCore from 'quorvanz-core';
import type { Core, RunPacing } from 'quorvanz-core';
import { arg, chooseLanguage, decimalSeparator, setLanguage, setRichText, tr } from './i18n';
import { formulaElement } from './mathml';
import { drawDiagram, drawRows, loadPictures, Pictures, PrintColours, ScreenColours } from './draw';
import type { DrawOptions } from './draw';
import { fitLayout } from './layout';
import './style.css';

const PanelDesignWidth = 1000; // the rows' design width, as in draw.ts
const byId = <T extends HTMLElement = HTMLElement>(id: string) => document.getElementById(id) as T;

const core: Core = await createCore();
const language = chooseLanguage(location.search, navigator.languages ?? [navigator.language]);
setLanguage(language);
document.documentElement.lang = language;
core.setDecimalSeparator(decimalSeparator());

const pictures: Pictures = await loadPictures();

// Controls.
const speed = byId<HTMLInputElement>('speed');
const position = byId<HTMLInputElement>('position');
const pace = byId<HTMLInputElement>('pace');
const startButton = byId<HTMLButtonElement>('start');
const pauseButton = byId<HTMLButtonElement>('pause');
const resetButton = byId<HTMLButtonElement>('reset');
const infoButton = byId<HTMLButtonElement>('info-button');
const simulationButton = byId<HTMLButtonElement>('simulation-button');
const world = byId<HTMLSelectElement>('world');
const lightPaths = byId<HTMLInputElement>('light-paths');
const seenPlace = byId<HTMLInputElement>('seen-place');
const rows = byId<HTMLCanvasElement>('rows');
const diagram = byId<HTMLCanvasElement>('diagram');
const live = byId<HTMLElement>('live');
const fullScreenButton = byId<HTMLButtonElement>('fullscreen');
const largeButton = byId<HTMLButtonElement>('large');
const keysButton = byId<HTMLButtonElement>('keys-button');
const keyHelp = byId<HTMLDialogElement>('key-help');
const predictButton = byId<HTMLButtonElement>('predict');
const resetAllButton = byId<HTMLButtonElement>('reset-all');
const worksheetButton = byId<HTMLButtonElement>('worksheet');

// The object: the desktop's three pictures, chosen by radio buttons with their thumbnails.
const objectNames = [
  [tr('FormLayout', 'Balken'), tr('Keyboard', 'Das bewegte Objekt ist ein Balken.')],
  [tr('FormLayout', 'Rakete'), tr('Keyboard', 'Das bewegte Objekt ist eine Rakete.')],
  [tr('FormLayout', 'Auto'), tr('Keyboard', 'Das bewegte Objekt ist ein Auto.')],
];
let object = 0;
const objects = byId<HTMLFieldSetElement>('objects');
objectNames.forEach(([name], i) => {
  const label = document.createElement('label');
  label.className = 'object';
  const input = document.createElement('input');
  input.type = 'radio';
  input.name = 'object';
  input.checked = i === 0;
  input.addEventListener('change', () => {
    object = i;
    requestDraw();
  });
  const thumb = pictures.thumbs[i].cloneNode() as HTMLImageElement;
  thumb.alt = '';
  label.append(input, thumb, document.createTextNode(name));
  objects.append(label);
});
objects.querySelectorAll('input').forEach((input, i) => {
  input.setAttribute('aria-description', objectNames[i][1]);
});

// Captions, all from the desktop's translation source.
byId('speed-label').textContent = tr('TForm1', 'Geschwindigkeit v/c');
byId('beta-name').textContent = tr('FormLayout', 'v/c = ');
byId('lorentz-name').textContent = tr('FormLayout', 'Lorentzkontraktion');
setRichText(byId('lorentz-meaning'), tr('FormLayout', 'gemessene Länge L_K'));
byId('position-label').textContent = tr('TForm1', 'Ort des Objekts');
byId('pace-label').textContent = tr('FormLayout', 'Simulationsgeschwindigkeit');
startButton.textContent = tr('FormLayout', 'Start');
resetButton.textContent = tr('FormLayout', 'Reset');
infoButton.textContent = tr('FormLayout', 'Info');
simulationButton.textContent = tr('FormLayout', 'Simulation');
byId('world-label').textContent = tr('WebPage', 'Modell');
byId('light-paths-label').textContent = tr('FormLayout', 'Lichtwege');
byId('seen-place-label').textContent = tr('FormLayout', 'Ort wie gesehen');
diagram.setAttribute('aria-label', `${tr('Keyboard', 'Raum-Zeit-Diagramm')}: ${tr('Keyboard', 'der Weltstreifen des Objekts zwischen den Weltlinien seiner Enden, die Lichtwege zum Beobachter und die Emissionsereignisse, deren Licht er jetzt sieht')}`);
tr('FormLayout', 'Relativistisch|Ohne Längenkontraktion|Ohne Lichtlaufzeit')
  .split('|')
  .forEach((name, i) => world.add(new Option(name, String(i))));

// The diagram's legend under it, in the desktop's words: what each line is, and what the slope
// of a light line says (the last part of the desktop's legend line).
const legendWords = [
  ['observer', tr('LightPathDiagram', 'Beobachter')],
  ['strip', tr('LightPathDiagram', 'Weltstreifen')],
  ['light', tr('LightPathDiagram', 'Lichtwege')],
  ['event', tr('LightPathDiagram', 'Emissionsereignis')],
];
const slopeWords = tr('LightPathDiagram', 'Obere Reihe: Ruhelänge L_0 · untere Reihe: gesehen · hier oben: gemessen (beide Enden jetzt) · nach unten: Zeit vor jetzt; in 1 L_0/c legt Licht 1 L_0 zurück')
  .split(' · ').pop()!;
for (const [kind, words] of legendWords) {
  const item = document.createElement('li');
  const swatch = document.createElement('span');
  swatch.className = `swatch ${kind}`;
  swatch.setAttribute('aria-hidden', 'true');
  item.append(swatch, words);
  byId('diagram-legend').append(item);
}
setRichText(byId('diagram-slope'), slopeWords);
// The legend in one line of text, for a picture of the display.
const legendLine = () => `${legendWords.map(([, words]) => words).join(' · ')} · ${slopeWords}`;

// The desktop's key table (core::KeyTable in the core) in the page's language, without the keys
// only a desktop window has. The key help lists it, and the worksheet button's description is its
// row.
const keyRows = (() => {
  const list = core.keyTable((source: string) => tr('CommandLine', source));
  const rows = [];
  for (let i = 0; i < list.size(); ++i) rows.push(list.get(i));
  list.delete();
  // The browser downloads a picture where the desktop saves it in the pictures folder.
  const save = rows.find((r) => r.sourceKey === 'Strg+S');
  if (save) save.act = tr('WebPage', 'Bild der Darstellung herunterladen (PNG)');
  return rows;
})();
// The keys of a control, as the desktop's descriptions name them from the key table: "Taste S",
// "Tasten 1, 2, 3" where each is one character, else as the table names them ("Strg+R").
function keyWords(...sourceKeys: string[]): string {
  const keys = sourceKeys.map((k) => keyRows.find((r) => r.sourceKey === k)?.key ?? k);
  if (!keys.every((k) => [...k].length === 1)) return keys.join(', ');
  return arg(keys.length === 1 ? tr('Keyboard', 'Taste %1') : tr('Keyboard', 'Tasten %1'), keys.join(', '));
}
startButton.setAttribute('aria-description', `${tr('Keyboard', 'Startet einen Lauf vom Start an.')} ${keyWords('S')}`);
resetButton.setAttribute('aria-description', `${tr('Keyboard', 'Setzt das Objekt an den Start zurück.')} ${keyWords('R')}`);
infoButton.setAttribute('aria-description', `${tr('Keyboard', 'Zeigt die Informationsseite.')} ${keyWords('I')}`);
lightPaths.setAttribute('aria-description', `${tr('Keyboard', 'Zeigt oder verbirgt das Raum-Zeit-Diagramm der Lichtwege.')} ${keyWords('L')}`);
seenPlace.setAttribute('aria-description', `${tr('Keyboard', 'Stellt das gesehene Bild dorthin, wo sein Licht ausgesandt wurde.')} ${keyWords('O')}`);
function fillKeyHelp(): void {
  setRichText(byId('key-help-title'), tr('KeyHelp', 'Tastenhilfe'));
  byId('key-column').textContent = tr('KeyHelp', 'Taste');
  byId('act-column').textContent = tr('KeyHelp', 'wirkt');
  const body = keyHelp.querySelector('tbody')!;
  for (const row of keyRows) {
    const tr_ = document.createElement('tr');
    const key = document.createElement(row.key ? 'th' : 'td');
    if (row.key) key.setAttribute('scope', 'row');
    key.textContent = row.key;
    const act = document.createElement('td');
    setRichText(act, row.act);
    tr_.append(key, act);
    body.append(tr_);
  }
  byId('key-help-close').textContent = tr('KeyHelp', 'F1, Escape oder ein Klick schließt diese Hilfe.');
}
fillKeyHelp();
fullScreenButton.textContent = tr('WebPage', 'Vollbild ein und aus');
largeButton.textContent = tr('WebPage', 'Große Schrift für den Beamer ein und aus');
// A key's whole help line: its row and the rows that go on from it.
function keyHelpLine(sourceKey: string): string {
  const first = keyRows.findIndex((r) => r.sourceKey === sourceKey);
  if (first < 0) return '';
  let end = first + 1;
  while (end < keyRows.length && keyRows[end].key === '') ++end;
  return keyRows.slice(first, end).map((r) => r.act).join(' ');
}
keysButton.textContent = tr('Toolkit', 'Tasten');
predictButton.textContent = tr('FormLayout', 'Vorhersage');
predictButton.setAttribute('aria-description', `${tr('Lesson', 'Verbirgt die gesehene Reihe, bis die Klasse ihre Vorhersage gemacht hat, und zeigt sie wieder.')} ${keyWords('V')}`);
resetAllButton.textContent = tr('FormLayout', 'Alles zurück');
resetAllButton.setAttribute('aria-description', `${tr('Lesson', 'Stellt alles wie beim Start des Programms: Objekt, v/c, Tempo, Ort, Modell, Ort wie gesehen, Lichtwege, große Schrift und Vorhersage.')} ${keyWords('Strg+R')}`);
worksheetButton.textContent = tr('WebPage', 'Arbeitsblatt');
worksheetButton.setAttribute('aria-description', keyHelpLine('Strg+Umschalt+S'));
keysButton.setAttribute('aria-description', `${tr('Toolkit', 'Zeigt die Tasten des Programms.')} ${keyWords('F1, ?')}`);

// The key moments, as the desktop's "Moment" menu has them (keys 1, 2, 3); key 2 names the seen
// length of the world shown: L_K where the object contracts, L_0 without contraction.
function momentName(index: number): string {
  if (index === 0) return tr('Toolkit', 'Vorderende am Beobachter');
  if (index === 2) return tr('Toolkit', 'Hinterende am Beobachter');
  return core.diagramTexts().contracted
    ? tr('Toolkit', 'gleich lange gesehene Teile: gesehene Länge = L_K')
    : tr('Toolkit', 'gleich lange gesehene Teile: gesehene Länge = L_0');
}
const momentButtons = [0, 1, 2].map((i) => {
  const button = document.createElement('button');
  button.type = 'button';
  button.addEventListener('click', () => goToMoment(i));
  byId('moments').append(button);
  return button;
});
function describeMoments(): void {
  momentButtons.forEach((button, i) => setRichText(button, `${i + 1}: ${momentName(i)}`));
}
byId('moments').setAttribute('aria-description', `${tr('Toolkit', 'Setzt das Objekt genau an einen Schlüsselmoment.')} ${keyWords('1', '2', '3')}`);

// The read-outs with their names, as the desktop names them for screen readers.
type Readout = { value: HTMLElement; shown: string };
function addReadout(list: HTMLElement, id: string, name: string, description?: string): Readout {
  const dt = document.createElement('dt');
  setRichText(dt, name);
  const dd = document.createElement('dd');
  dd.id = id;
  if (description) dd.setAttribute('aria-description', description);
  const pair = document.createElement('div');
  pair.append(dt, dd);
  list.append(pair);
  return { value: dd, shown: '' };
}
const readoutList = byId('readouts');
const percent = tr('Keyboard', 'in Prozent der Ruhelänge');
const readouts = {
  restLength: addReadout(readoutList, 'readout-rest', tr('Keyboard', 'Ruhelänge'), tr('Keyboard', 'Ruhelänge des Objekts, 100 %')),
  realLeft: addReadout(readoutList, 'readout-real-left', tr('Keyboard', 'Ruhelänge links vom Beobachter')),
  realRight: addReadout(readoutList, 'readout-real-right', tr('Keyboard', 'Ruhelänge rechts vom Beobachter')),
  apparentLeft: addReadout(readoutList, 'readout-seen-left', tr('Keyboard', 'gesehene Länge links vom Beobachter'), percent),
  apparentRight: addReadout(readoutList, 'readout-seen-right', tr('Keyboard', 'gesehene Länge rechts vom Beobachter'), percent),
  apparentLength: addReadout(readoutList, 'readout-seen', tr('Keyboard', 'gesehene Länge'), tr('Keyboard', 'ganze gesehene Länge in Prozent der Ruhelänge')),
};
const diagramList = byId('diagram-readouts');
const diagramReadouts = {
  gamma: addReadout(diagramList, 'readout-gamma', tr('Keyboard', 'Gamma'),
    tr('Keyboard', 'Lorentzfaktor γ = 1/√(1 − β²) = L_0/L_K in der gezeigten Welt')),
  dopplerApproaching: addReadout(diagramList, 'readout-doppler-in', tr('Keyboard', 'Dopplerfaktor D des sich nähernden Teils'),
    tr('Keyboard', 'empfangene durch ausgesandte Frequenz des Lichts vom Teil links vom Beobachter; um denselben Faktor wird er gestreckt gesehen. Schwarz, solange es diesen Teil gibt')),
  dopplerReceding: addReadout(diagramList, 'readout-doppler-out', tr('Keyboard', 'Dopplerfaktor D des sich entfernenden Teils'),
    tr('Keyboard', 'empfangene durch ausgesandte Frequenz des Lichts vom Teil rechts vom Beobachter; um denselben Faktor wird er gestaucht gesehen. Schwarz, solange es diesen Teil gibt')),
  speedApproaching: addReadout(diagramList, 'readout-speed-in', tr('Keyboard', 'Geschwindigkeit des gesehenen Bildes bei Annäherung'),
    tr('Keyboard', 'β/(1 − β) · c, im Bezugssystem des Beobachters mit seiner Uhr gemessen: Das gesehene Bild eilt heran, ab v/c = 0,5 schneller als das Licht; kein Objekt und kein Signal ist so schnell')),
  speedReceding: addReadout(diagramList, 'readout-speed-out', tr('Keyboard', 'Geschwindigkeit des gesehenen Bildes beim Entfernen'),
    tr('Keyboard', 'β/(1 + β) · c, im Bezugssystem des Beobachters mit seiner Uhr gemessen: Das gesehene Bild bleibt zurück')),
};
const diagramNote = byId('diagram-note');
const beta: Readout = { value: byId('beta'), shown: '' };
const lorentz: Readout = { value: byId('lorentz'), shown: '' };
const runLength: Readout = { value: byId('run-length'), shown: '' };

function show(readout: Readout, text: string): void {
  if (readout.shown === text) return;
  readout.shown = text;
  setRichText(readout.value, text);
}

// A read-out that applies now in the read-outs' colour, one that does not (yet, or any more)
// greyed, as the desktop marks them.
function markApplies(readout: Readout, applies: boolean): void {
  readout.value.parentElement!.classList.toggle('inapplicable', !applies);
}

// The run: the desktop's pacing rule in the core, driven by the frames' timestamps. A frame
// takes every step that is due and draws once; between frames the page does nothing, and a
// paused or finished run asks for no frame at all.
let run: RunPacing | null = null;
let paused = false;
let pauseBegin = 0;
let runStart = 0;
let frameRequest = 0;

function endRun(): void {
  if (frameRequest) cancelAnimationFrame(frameRequest);
  frameRequest = 0;
  run?.delete();
  run = null;
  paused = false;
}

function frame(now: number): void {
  frameRequest = 0;
  if (!run || paused) return;
  const going = run.advanceTo(Number(pace.value), now);
  showState();
  if (going) {
    frameRequest = requestAnimationFrame(frame);
  } else {
    // The run's length from the page's own frame times: the first step's frame to the last's.
    document.body.dataset.runMs = (now - runStart).toFixed(1);
    document.body.dataset.runSteps = String(run.steps());
    endRun();
    showPauseState();
  }
}

function startRun(): void {
  endRun();
  core.setSpeed(Number(speed.value));
  core.placeAtStart();
  delete document.body.dataset.runMs;
  frameRequest = requestAnimationFrame((now) => {
    run = new core.RunPacing(now);
    runStart = now;
    showPauseState();
    frame(now);
  });
  showPauseState();
}

function pauseRun(): void {
  if (!run || paused) return;
  paused = true;
  pauseBegin = performance.now();
  if (frameRequest) cancelAnimationFrame(frameRequest);
  frameRequest = 0;
  showPauseState();
  showState();
  live.textContent = tr('FormLayout', 'Pause');
}

function continueRun(): void {
  if (!run || !paused) return;
  paused = false;
  frameRequest = requestAnimationFrame((now) => {
    run?.paused(pauseBegin, now);
    frame(now);
  });
  showPauseState();
  live.textContent = tr('FormLayout', 'Weiter');
}

function resetRun(): void {
  endRun();
  core.setSpeed(Number(speed.value));
  core.placeAtStart();
  showPauseState();
  showState();
}

function showPauseState(): void {
  const resume = run !== null && paused;
  pauseButton.textContent = resume ? tr('FormLayout', 'Weiter') : tr('FormLayout', 'Pause');
  pauseButton.setAttribute('aria-description', resume
    ? `${tr('Keyboard', 'Setzt den angehaltenen Lauf fort.')} ${keyWords('P')}`
    : `${tr('Keyboard', 'Hält den Lauf an.')} ${keyWords('P')}`);
  pauseButton.disabled = run === null;
}

function goToMoment(index: number): void {
  pauseRun();
  core.placeFront(core.momentFront(index));
  showState();
  live.textContent = momentName(index).replace(/_/g, ' ');
}

// A hidden tab pauses the run; the teacher goes on with "Weiter".
document.addEventListener('visibilitychange', () => {
  if (document.hidden) pauseRun();
});

// Drawing: only when something changed, at most once per frame.
let drawRequest = 0;
function requestDraw(): void {
  if (!drawRequest && !frameRequest)
    drawRequest = requestAnimationFrame(() => {
      drawRequest = 0;
      draw();
    });
}

// The canvases' texts as large as the page's own text, a tenth larger (capitals of 15 px on a
// 1920 × 1080 screen, of 31 px in large text, so that the smoothing of their edges still leaves
// 14 and 28), whatever the canvases' width.
function drawOptions(): DrawOptions {
  const large = document.documentElement.classList.contains('large');
  const textPx = parseFloat(getComputedStyle(document.documentElement).fontSize) * 1.1;
  return { large, answerHidden, textPx, readoutsInBands: readoutsInBands() };
}

// In large text the rows carry their read-outs in the bands over and under them, as the desktop's
// projector mode does, so that the diagram fits under them; the list stays for screen readers.
const readoutsInBands = () => document.documentElement.classList.contains('large');
function showReadoutList(): void {
  readoutList.classList.toggle('visually-hidden', readoutsInBands());
}

// The rows (and the diagram while shown) onto the given canvases. Only at the seen place do the
// guides meet the seen row's ends: pinned, none is drawn.
function drawDisplay(rowsCanvas: HTMLCanvasElement, diagramCanvas: HTMLCanvasElement,
  options: DrawOptions): void {
  const asSeen = seenPlace.checked;
  const shown = lightPaths.checked;
  drawRows(rowsCanvas, core, pictures.objects[object], asSeen, shown && asSeen, rowLabels(), options);
  if (shown) drawDiagram(diagramCanvas, core, diagramLabels(), options);
}

function draw(): void {
  drawDisplay(rows, diagram, drawOptions());
}

function rowLabels() {
  const seen = [tr('FormLayout', 'gesehen'), tr('Diagram', 'gesehen ohne Längenkontraktion'),
    tr('Diagram', 'gesehen ohne Lichtlaufzeit')][core.world()];
  const texts = core.readoutTexts();
  return { real: tr('FormLayout', 'Ruhelänge L_0'), seen, observer: tr('Keyboard', 'Beobachter'),
    seenLength: texts.apparentLength,
    readouts: {
      realLength: core.restLengthText(), realLeft: texts.realLeft, realRight: texts.realRight,
      seenLeft: texts.apparentLeft, seenRight: texts.apparentRight, seenLength: texts.apparentLength,
      restLengthName: tr('Keyboard', 'Ruhelänge'), seenLengthName: tr('Keyboard', 'gesehene Länge'),
      caption: `${tr('FormLayout', 'v/c = ')}${core.betaText()}`, seenShort: tr('FormLayout', 'gesehen'),
    } };
}

function diagramLabels() {
  const texts = core.diagramTexts();
  return {
    now: tr('LightPathDiagram', 'jetzt'),
    seen: arg(tr('LightPathDiagram', 'gesehen: %1'), core.readoutTexts().apparentLength),
    measured: arg(texts.contracted ? tr('LightPathDiagram', 'gemessen L_K: %1')
      : tr('LightPathDiagram', 'gemessen L_0: %1'), texts.measured),
  };
}

// Everything that shows the state, in line with the core.
function showState(): void {
  const texts = core.readoutTexts();
  show(readouts.restLength, core.restLengthText());
  show(readouts.realLeft, texts.realLeft);
  show(readouts.realRight, texts.realRight);
  show(readouts.apparentLeft, texts.apparentLeft);
  show(readouts.apparentRight, texts.apparentRight);
  show(readouts.apparentLength, texts.apparentLength);
  show(beta, core.betaText());
  show(lorentz, texts.lorentz);
  const d = core.diagramTexts();
  // The diagram's read-outs in the shown world, with what holds there where the desktop says it
  // in the read-out's tooltip: here written under them (a tablet has no hover).
  const notes: string[] = [];
  if (d.contracted) {
    show(diagramReadouts.gamma, arg(tr('Diagram', 'γ = %1'), d.gamma));
  } else {
    show(diagramReadouts.gamma, tr('Diagram', 'γ = 1'));
    notes.push(arg(tr('Diagram', 'Ohne Längenkontraktion gibt es keine Zeitdehnung: γ = 1; relativistisch wäre γ = %1.'), d.gamma));
  }
  if (d.hasDoppler) {
    show(diagramReadouts.dopplerApproaching, arg(tr('Diagram', 'D bei Annäherung = %1'), d.dopplerApproaching));
    show(diagramReadouts.dopplerReceding, arg(tr('Diagram', 'D beim Entfernen = %1'), d.dopplerReceding));
    if (!d.contracted) notes.push(tr('Diagram', 'Ohne Längenkontraktion (und ohne Zeitdehnung): D = 1/(1 ∓ β).'));
  } else {
    show(diagramReadouts.dopplerApproaching, tr('Diagram', 'D bei Annäherung: –'));
    show(diagramReadouts.dopplerReceding, tr('Diagram', 'D beim Entfernen: –'));
    notes.push(tr('Diagram', 'Ohne Lichtlaufzeit gibt es keinen Dopplerfaktor: Jede Welle käme im Augenblick ihres Aussendens an, ihr Abstand hinge nicht davon ab, ob sich die Quelle nähert oder entfernt.'));
  }
  show(diagramReadouts.speedApproaching, arg(tr('Diagram', 'Bild bei Annäherung: %1 c'), d.speedApproaching));
  show(diagramReadouts.speedReceding, arg(tr('Diagram', 'Bild beim Entfernen: %1 c'), d.speedReceding));
  markApplies(diagramReadouts.dopplerApproaching, d.hasDoppler && d.approachingShown);
  markApplies(diagramReadouts.dopplerReceding, d.hasDoppler && d.recedingShown);
  markApplies(diagramReadouts.speedApproaching, d.approachingShown);
  markApplies(diagramReadouts.speedReceding, d.recedingShown);
  const note = notes.join(' ');
  if (diagramNote.textContent !== note) diagramNote.textContent = note;
  diagramNote.hidden = note === '' || answerHidden;
  if (answerHidden) {
    diagram.setAttribute('aria-description', arg(tr('Lesson', 'Vorhersage: Die gesehene Länge und die Emissionsereignisse sind verborgen. %1 zeigt sie.'), keyWords('V')));
  } else if (lightPaths.checked) {
    // What the diagram shows, for screen readers, as the desktop describes it.
    const measured = d.contracted
      ? arg(tr('Diagram', 'gemessen ist das Objekt jetzt %1 lang (L_K).'), texts.lorentz)
      : arg(tr('Diagram', 'ohne Kontraktion misst das Objekt seine Ruhelänge, %1 (L_0).'), d.measured);
    diagram.setAttribute('aria-description', arg(tr('Diagram', 'Jetzt kommt beim Beobachter Licht an, das das Hinterende vor %1 px Lichtweg (ct) bei x = %2 px verlassen hat und das Vorderende vor %3 px bei x = %4 px. Ihr Abstand ist die gesehene Länge, %5 der Ruhelänge; %6'),
      d.rearCtAgo, d.rearX, d.frontCtAgo, d.frontX, texts.apparentLength, measured));
  }
  const slider = String(core.sliderPositionOfFront(core.realFront()));
  if (position.value !== slider && document.activeElement !== position) position.value = slider;
  position.setAttribute('aria-valuetext',
    arg(tr('TForm1', 'Vorderende bei x = %1 px'), core.frontTextOfSliderPosition(Number(position.value))));
  speed.setAttribute('aria-valuetext', arg(tr('TForm1', 'v/c = %1'), core.betaText()));
  const length = arg(tr('Sliders', '%1 s'), core.runLengthText(Number(pace.value)));
  show(runLength, length);
  pace.setAttribute('aria-valuetext', arg(tr('Sliders', 'ein Lauf dauert %1'), length));
  if (frameRequest) draw();
  else requestDraw();
}

// The object dragged along its row by finger, pen or mouse: it follows the pointer as the
// position slider would place it (to the slider's steps, within its range).
let dragOffset: number | null = null;
function designX(event: PointerEvent): number {
  return event.offsetX / (rows.clientWidth / PanelDesignWidth);
}
function dragTo(event: PointerEvent): void {
  if (dragOffset === null) return;
  const wanted = core.sliderPositionOfFront(designX(event) + dragOffset);
  const step = Number(position.step);
  const slider = Math.min(Number(position.max), Math.max(Number(position.min),
    Math.round(wanted / step) * step));
  position.value = String(slider);
  core.placeFront(core.frontOfSliderPosition(slider));
  showState();
}
rows.addEventListener('pointerdown', (event) => {
  dragOffset = core.realFront() - designX(event);
  rows.setPointerCapture(event.pointerId);
});
rows.addEventListener('pointermove', dragTo);
for (const type of ['pointerup', 'pointercancel'] as const)
  rows.addEventListener(type, () => (dragOffset = null));

// A picture of the display as PNG: the rows, the diagram while shown, and the read-outs with
// their names under them; saved as a download, or put on the clipboard where the browser lets.
const saveButton = byId<HTMLButtonElement>('save');
saveButton.textContent = tr('FormLayout', 'Bild speichern');
// The read-outs shown, each as "name: value", for a picture.
function readoutLines(lists: HTMLElement[]): string[] {
  return lists.flatMap((list) => [...list.querySelectorAll<HTMLElement>(':scope > div')]
    .filter((d) => !d.hidden)
    .map((d) => `${d.querySelector('dt')!.textContent}: ${d.querySelector('dd')!.textContent}`));
}

// A picture of the display: the rows, the diagram while it is shown with its legend, and the
// read-outs shown with their names under them; no control panel. On screen it is the canvases as
// the page shows them; for a worksheet they are drawn anew on white paper with dark lines and
// text.
function displayPicture(forWorksheet: boolean): Promise<Blob | null> {
  const withDiagram = lightPaths.checked;
  const colours = forWorksheet ? PrintColours : ScreenColours;
  let [rowsPicture, diagramPicture] = [rows, diagram];
  if (forWorksheet) {
    [rowsPicture, diagramPicture] = [document.createElement('canvas'), document.createElement('canvas')];
    drawDisplay(rowsPicture, diagramPicture, { ...drawOptions(), colours, cssWidth: rows.clientWidth });
  }
  const lines = [...(withDiagram ? [legendLine()] : []),
    ...readoutLines([readoutList, ...(withDiagram ? [diagramList] : [])])];
  const scale = rowsPicture.width / rows.clientWidth;
  const line = Math.round(24 * scale);
  const top = rowsPicture.height + (withDiagram ? diagramPicture.height : 0);
  const canvas = document.createElement('canvas');
  canvas.width = rowsPicture.width;
  canvas.height = top + line * (lines.length + 1);
  const ctx = canvas.getContext('2d')!;
  ctx.fillStyle = forWorksheet ? colours.panel : '#4b4b4b'; // the control panel's grey on screen
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.drawImage(rowsPicture, 0, 0);
  if (withDiagram) ctx.drawImage(diagramPicture, 0, rowsPicture.height);
  ctx.fillStyle = colours.text;
  ctx.font = `${Math.round(18 * scale)}px sans-serif`;
  lines.forEach((text, i) => ctx.fillText(text.replace(/_/g, ''), line / 2, top + line * (i + 1)));
  return new Promise((done) => canvas.toBlob(done, 'image/png'));
}

// A picture as a download, and its name for screen readers.
async function download(picture: Promise<Blob | null>, name: string): Promise<void> {
  const blob = await picture;
  if (!blob) return;
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  live.textContent = arg(tr('Snapshot', 'Bild gespeichert: %1'), link.download);
}
const saveWorksheet = () => download(displayPicture(true), `quorvanz_${tr('Snapshot', 'Arbeitsblatt')}.png`);
const savePicture = () => download(displayPicture(false), 'quorvanz.png');
worksheetButton.addEventListener('click', saveWorksheet);

async function copyPicture(): Promise<void> {
  if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return;
  try {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': displayPicture(false).then((b) => b!) })]);
    live.textContent = tr('Snapshot', 'Bild in die Zwischenablage kopiert.');
  } catch {
    // The browser keeps the clipboard to itself here (no permission, no secure context).
  }
}
saveButton.addEventListener('click', savePicture);
saveButton.setAttribute('aria-description',
  tr('WebPage', 'Lädt die Darstellung als PNG-Bild herunter. Strg+S; Strg+C kopiert sie; Strg+Umschalt+S lädt ein Bild für ein Arbeitsblatt herunter'));

// Handlers.
startButton.addEventListener('click', startRun);
pauseButton.addEventListener('click', () => (paused ? continueRun() : pauseRun()));
resetButton.addEventListener('click', resetRun);
speed.addEventListener('input', () => {
  // As on the desktop: the new speed puts the object back at the start.
  core.setSpeed(Number(speed.value));
  core.placeAtStart();
  showState();
});
position.addEventListener('input', () => {
  core.placeFront(core.frontOfSliderPosition(Number(position.value)));
  showState();
});
pace.addEventListener('input', showState);
world.addEventListener('change', () => {
  core.setWorld(Number(world.value));
  describeMoments();
  showState();
});
// Showing the diagram puts the seen row where the light left, so that the guides meet its ends,
// as on the desktop; it can be turned off again.
// The diagram's panel and the panel of its read-outs and its check box are shown together.
function showDiagramPanels(): void {
  const shown = lightPaths.checked && byId('info').hidden !== false;
  byId('diagram-panel').hidden = !shown;
  byId('diagram-side').hidden = !shown;
}
function showDiagram(): void {
  showDiagramPanels();
  if (lightPaths.checked) seenPlace.checked = true;
  showState();
}
lightPaths.addEventListener('change', showDiagram);
seenPlace.addEventListener('change', showState);
function showInfo(shown: boolean): void {
  byId('info').hidden = !shown;
  byId('simulation').hidden = shown;
  byId('controls').hidden = shown;
  showDiagramPanels();
  (shown ? simulationButton : infoButton).focus();
}
infoButton.addEventListener('click', () => showInfo(true));
simulationButton.addEventListener('click', () => showInfo(false));
new ResizeObserver(() => requestDraw()).observe(rows);
// The page fits the window again whenever the window or what the page shows changes size; in
// the next frame, after the browser has laid out the change.
let fitRequest = 0;
function requestFit(): void {
  if (!fitRequest)
    fitRequest = requestAnimationFrame(() => {
      fitRequest = 0;
      fitLayout(byId('app'), byId('simulation'), draw);
    });
}
new ResizeObserver(requestFit).observe(document.body);
window.addEventListener('resize', requestFit);
matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', requestDraw);

// Full screen by the Fullscreen API (F11 and the button; Escape leaves it, as the browser does).
// Large text for the projector follows full screen, as on the desktop, until B or its button
// chooses it.
let largeWanted: boolean | null = null;
function toggleFullScreen(): void {
  if (document.fullscreenElement) void document.exitFullscreen();
  else void document.documentElement.requestFullscreen?.().catch(() => undefined);
}
function applyLarge(): void {
  const full = document.fullscreenElement !== null;
  const on = largeWanted ?? full;
  document.documentElement.classList.toggle('large', on);
  showReadoutList();
  setControlsOpen(document.documentElement.classList.contains('controls-open'));
  largeButton.setAttribute('aria-pressed', String(on));
  fullScreenButton.setAttribute('aria-pressed', String(full));
  requestDraw();
}
// The control panel folded in large text: its button unfolds and folds it again.
const controlsFold = byId<HTMLButtonElement>('controls-fold');
controlsFold.textContent = tr('WebPage', 'Bedienfeld');
controlsFold.setAttribute('aria-description', tr('WebPage', 'Zeigt oder verbirgt das Bedienfeld, das die große Schrift zusammenlegt; die Tasten wirken immer'));
function setControlsOpen(open: boolean): void {
  document.documentElement.classList.toggle('controls-open', open);
  controlsFold.setAttribute('aria-expanded', String(open || !document.documentElement.classList.contains('large')));
}
controlsFold.addEventListener('click', () =>
  setControlsOpen(!document.documentElement.classList.contains('controls-open')));
function toggleLarge(): void {
  largeWanted = !document.documentElement.classList.contains('large');
  applyLarge();
}
document.addEventListener('fullscreenchange', applyLarge);
fullScreenButton.addEventListener('click', toggleFullScreen);
largeButton.addEventListener('click', toggleLarge);

// Predict first (V and its button): the seen row, its read-outs, the Doppler factors and the
// image's speeds, and the diagram's seen length and emission events are hidden until the class
// has made its prediction; speed, world, place and a run change the state meanwhile as always.
let answerHidden = false;
function setAnswerHidden(hidden: boolean): void {
  answerHidden = hidden;
  predictButton.setAttribute('aria-pressed', String(hidden));
  for (const r of [readouts.apparentLeft, readouts.apparentRight, readouts.apparentLength,
    diagramReadouts.dopplerApproaching, diagramReadouts.dopplerReceding,
    diagramReadouts.speedApproaching, diagramReadouts.speedReceding])
    r.value.parentElement!.hidden = hidden;
  showState();
  live.textContent = hidden
    ? arg(tr('Lesson', 'Vorhersage: Die gesehene Reihe und ihre Anzeigen sind verborgen. %1 zeigt sie.'), keyWords('V'))
    : `${tr('Keyboard', 'gesehene Länge')}: ${core.readoutTexts().apparentLength}`;
}
predictButton.addEventListener('click', () => setAnswerHidden(!answerHidden));

// Back to the start of the lesson (Ctrl+R and its button): every setting as the page started,
// the run stopped; full screen stays as it is.
function resetAll(): void {
  showKeyHelp(false);
  if (byId('info').hidden === false) showInfo(false);
  endRun();
  const first = objects.querySelector('input')!;
  first.checked = true;
  object = 0;
  for (const input of [speed, pace, position]) input.value = input.defaultValue;
  world.value = '0';
  core.setWorld(0);
  describeMoments();
  seenPlace.checked = seenPlace.defaultChecked;
  lightPaths.checked = lightPaths.defaultChecked;
  showDiagramPanels();
  largeWanted = null;
  document.documentElement.classList.remove('controls-open');
  applyLarge();
  setAnswerHidden(false);
  core.start(Number(speed.value));
  showPauseState();
  showState();
  live.textContent = tr('FormLayout', 'Alles zurück');
  startButton.focus();
}
resetAllButton.addEventListener('click', resetAll);

// The key help over the page: F1, "?" or its button open it; F1, Escape, any other key or a
// click close it, and the focus goes back where it was.
function showKeyHelp(shown: boolean): void {
  if (shown === keyHelp.open) return;
  if (shown) keyHelp.showModal();
  else keyHelp.close();
}
keysButton.addEventListener('click', () => showKeyHelp(true));
keyHelp.addEventListener('click', () => showKeyHelp(false));

// The desktop's keys. Keys typed into a control that takes them itself (a slider's arrows, a
// select's letters) stay with it.
document.addEventListener('keydown', (event) => {
  if (keyHelp.open) {
    if (!['Shift', 'Control', 'Alt', 'Meta', 'AltGraph'].includes(event.key)) {
      event.preventDefault();
      showKeyHelp(false);
    }
    return;
  }
  if (event.key === 'F1' || (event.key === '?' && !event.ctrlKey && !event.altKey && !event.metaKey)) {
    event.preventDefault();
    showKeyHelp(true);
    return;
  }
  if (event.key === 'F11' && !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey) {
    event.preventDefault();
    toggleFullScreen();
    return;
  }
  if (event.repeat) return;
  if ((event.ctrlKey || event.metaKey) && !event.altKey) {
    const key = event.key.toLowerCase();
    if (key === 's' && event.shiftKey) {
      event.preventDefault();
      saveWorksheet();
    } else if (key === 'r' && !event.shiftKey) {
      event.preventDefault(); // not the browser's reload
      resetAll();
    } else if (key === 's') {
      event.preventDefault();
      savePicture();
    } else if (key === 'c' && !window.getSelection()?.toString()) {
      event.preventDefault();
      copyPicture();
    }
    return;
  }
  if (event.ctrlKey || event.altKey || event.metaKey) return;
  const target = event.target as HTMLElement;
  if (target instanceof HTMLSelectElement) return;
  const key = event.key.toLowerCase();
  const act: Record<string, () => void> = {
    s: startRun,
    p: () => (paused ? continueRun() : pauseRun()),
    r: resetRun,
    i: () => showInfo(byId('info').hidden !== false),
    l: () => { lightPaths.checked = !lightPaths.checked; showDiagram(); },
    o: () => {
      // The check box lives on the diagram: it is shown first, which ticks the box.
      if (!lightPaths.checked) {
        lightPaths.checked = true;
        showDiagram();
        return;
      }
      seenPlace.checked = !seenPlace.checked;
      showState();
    },
    b: toggleLarge,
    v: () => {
      if (byId('info').hidden === false) showInfo(false);
      setAnswerHidden(!answerHidden);
    },
    m: () => { world.value = String((Number(world.value) + 1) % core.worldCount); world.dispatchEvent(new Event('change')); },
    '1': () => goToMoment(0),
    '2': () => goToMoment(1),
    '3': () => goToMoment(2),
  };
  if (act[key]) {
    event.preventDefault();
    act[key]();
  }
});

// The info page: the desktop's words, its formulas typeset as MathML from their text.
function fillInfo(): void {
  setRichText(byId('info-title'), tr('InfoPage', core.infoTitle()));
  for (const right of [false, true]) {
    const column = byId(right ? 'info-right' : 'info-left');
    const blocks = core.infoColumn(right);
    for (let i = 0; i < blocks.size(); ++i) {
      const block = blocks.get(i);
      const text = tr('InfoPage', block.text);
      if (block.kind === 2) {
        column.append(formulaElement(text));
      } else {
        const element = document.createElement(block.kind === 0 ? 'h2' : 'p');
        setRichText(element, text);
        column.append(element);
      }
    }
    blocks.delete();
  }
}
fillInfo();

core.start(Number(speed.value));
describeMoments();
showPauseState();
showState();
draw();
document.body.dataset.ready = 'true';
