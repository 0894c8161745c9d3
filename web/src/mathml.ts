// SPDX-License-Identifier: GPL-3.0-or-later
// The info page's formulas typeset as MathML, read from their one-line text in the core
// (core/InfoPage.cpp, translated): L_K is L with the subscript K, √(…) a root over its bracket,
// (a)/(b) and a/(b) fractions, β² a power. So the formula exists once, as the desktop's text.
const NS = 'http://www.w3.org/1998/Math/MathML';

function node(name: string, ...children: (Element | string)[]): Element {
  const e = document.createElementNS(NS, name);
  for (const c of children) e.append(c);
  return e;
}

class Reader {
  private i = 0;
  constructor(private readonly text: string) {}

  private peek(): string {
    return this.text[this.i] ?? '';
  }

  // A sequence up to a closing bracket or the end.
  sequence(): Element[] {
    const items: Element[] = [];
    for (;;) {
      while (this.peek() === ' ') ++this.i;
      const c = this.peek();
      if (c === '' || c === ')') return items;
      let item = this.atom();
      for (;;) {
        if (this.peek() === '²') {
          ++this.i;
          item = node('msup', item, node('mn', '2'));
        } else if (this.peek() === '/') {
          ++this.i;
          item = node('mfrac', unbracket(item), unbracket(this.atom()));
        } else {
          break;
        }
      }
      items.push(item);
    }
  }

  private group(): Element {
    ++this.i; // (
    const inner = this.sequence();
    if (this.peek() === ')') ++this.i;
    const row = node('mrow', node('mo', '('), ...inner, node('mo', ')'));
    row.setAttribute('data-bracket', '');
    return row;
  }

  private atom(): Element {
    const rest = this.text.slice(this.i);
    if (rest.startsWith('√(')) {
      ++this.i;
      const inner = unbracket(this.group());
      return node('msqrt', ...([...inner.childNodes] as Element[]));
    }
    if (rest.startsWith('(')) return this.group();
    let m = rest.match(/^([A-Za-zβγ])_([A-Za-z0-9]+)/);
    if (m) {
      this.i += m[0].length;
      return node('msub', node('mi', m[1]), node('mi', m[2]));
    }
    m = rest.match(/^[0-9]+(?:[.,][0-9]+)?/);
    if (m) {
      this.i += m[0].length;
      return node('mn', m[0]);
    }
    m = rest.match(/^[A-Za-zβγ]/);
    if (m) {
      this.i += 1;
      return node('mi', m[0]);
    }
    this.i += [...rest][0].length;
    return node('mo', [...rest][0]);
  }
}

// A bracketed group without its brackets, as a numerator, denominator or root takes it.
function unbracket(e: Element): Element {
  if (!e.hasAttribute('data-bracket')) return e;
  const row = node('mrow');
  const parts = [...e.childNodes].slice(1, -1);
  for (const p of parts) row.append(p);
  return row;
}

// The formula's words before a colon stay text; the rest becomes one <math> element.
export function formulaElement(text: string): HTMLElement {
  const p = document.createElement('p');
  p.className = 'formula';
  const colon = text.indexOf(': ');
  const words = colon >= 0 ? text.slice(0, colon + 1) : '';
  const formula = colon >= 0 ? text.slice(colon + 2) : text;
  if (words) p.append(`${words} `);
  const math = node('math', node('mrow', ...new Reader(formula.trim()).sequence()));
  p.append(math);
  return p;
}
