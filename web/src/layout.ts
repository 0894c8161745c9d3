// SPDX-License-Identifier: GPL-3.0-or-later
// The page fills the screen without scrolling, from a tablet to a 4K board: the rows and the
// diagram (whose heights follow their width) are made as wide as they can be while the whole page
// still fits the window; the control panel takes the rest of the width, or the rest of the height
// where the panels stand one under the other. The diagram's read-outs stand under the control
// panel or under the diagram, wherever that lets the rows be wider. Widths are CSS px.

// The narrowest rows in CSS px: their pictures stay large enough to see and their texts (as large
// as the page's, draw.ts) find their places beside the pictures; in large text, the read-outs in
// the bands over and under the rows.
const NarrowestPanel = 420;
const NarrowestLargePanel = 700;
// Where the diagram's read-outs go: a class of the page (style.css).
const Arrangements = ['', 'side-left', 'side-beside'];

let fitting = false;

const fitsAcross = () => document.documentElement.scrollWidth <= window.innerWidth;
const fitsWindow = () => fitsAcross() && document.documentElement.scrollHeight <= window.innerHeight;

// The canvases' heights follow their width and the size of their texts in it (draw.ts): they are
// drawn anew at each width tried, so that the page is measured as it will be.
let redraw = () => {};

function setWidth(page: HTMLElement, width: number): void {
  page.style.setProperty('--sim-width', `${Math.floor(width)}px`);
  redraw();
}

// The widest panel in [narrowest, widest] with which the page fits, by halving the interval: the
// page grows with the panel's width, in height (the canvases keep their proportions, and a
// narrower control panel wraps into more lines) and in width (the control panel keeps its
// minimum width beside it). 0 where not even the narrowest fits.
function widestFitting(page: HTMLElement, narrowest: number, widest: number, fits: () => boolean): number {
  setWidth(page, widest);
  if (fits()) return widest;
  setWidth(page, narrowest);
  if (!fits()) return 0;
  let lo = narrowest;
  let hi = widest;
  while (hi - lo > 2) {
    const mid = (lo + hi) / 2;
    setWidth(page, mid);
    if (fits()) lo = mid;
    else hi = mid;
  }
  return lo;
}

// Lays the page out to fit the window: of the arrangements, the one that lets the rows be widest.
// Where none fits, the page scrolls down: the panels one under the other are as wide as the
// window; side by side, the rows are as wide as they may be up to their narrowest, in the
// arrangement that is the least high.
export function fitLayout(page: HTMLElement, simulation: HTMLElement, draw: () => void): void {
  if (fitting || simulation.hidden) return;
  fitting = true;
  redraw = draw;
  const large = document.documentElement.classList.contains('large');
  const widest = window.innerWidth;
  const narrowest = Math.min(widest, large ? NarrowestLargePanel : NarrowestPanel);
  let best = { arrangement: Arrangements[0], width: 0, height: Infinity };
  for (const arrangement of Arrangements) {
    page.className = arrangement;
    const width = widestFitting(page, narrowest, widest, fitsWindow);
    if (width > best.width) best = { arrangement, width, height: 0 };
  }
  if (best.width === 0) {
    for (const arrangement of Arrangements) {
      page.className = arrangement;
      if (getComputedStyle(page).gridTemplateColumns.split(' ').length < 2) {
        best = { arrangement, width: widest, height: 0 };
        break;
      }
      const width = widestFitting(page, 1, narrowest, fitsAcross);
      setWidth(page, width);
      const height = document.documentElement.scrollHeight;
      if (width > 0 && height < best.height) best = { arrangement, width, height };
    }
  }
  page.className = best.arrangement;
  setWidth(page, best.width || narrowest);
  fitting = false;
}
