// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language and texts. Every text is the desktop's: tr(context, German source) looks
// it up in the table that tools/texts.mjs writes at build time from translations/quorvanz_en.ts
// (German is the source language, so German needs no table). The build stops on a tr() whose
// message the translation file lacks.
import { english } from './generated/texts';

export type Language = 'de' | 'en';

// ?lang=de|en, else the browser's first language: German for any German locale, English
// otherwise, as the desktop follows the system's locale.
export function chooseLanguage(search: string, languages: readonly string[]): Language {
  const asked = new URLSearchParams(search).get('lang');
  if (asked === 'de' || asked === 'en') return asked;
  return (languages[0] ?? '').toLowerCase().split(/[-_]/)[0] === 'de' ? 'de' : 'en';
}

let language: Language = 'de';

export function setLanguage(l: Language): void {
  language = l;
}

export function currentLanguage(): Language {
  return language;
}

// The desktop's decimal separator for the language: German a comma, English a point.
export function decimalSeparator(): string {
  return language === 'de' ? ',' : '.';
}

export function tr(context: string, source: string): string {
  if (language === 'de') return source;
  return english[`${context}\u0004${source}`] ?? source;
}

// "%1", "%2" ... replaced in order, as QString::arg does.
export function arg(text: string, ...values: string[]): string {
  return values.reduce((t, v, i) => t.split(`%${i + 1}`).join(v), text);
}

// A text with L_0, L_K, v_an ... as nodes, the index as a subscript: symbols are typeset, never
// written with an underscore.
export function setRichText(element: HTMLElement, text: string): void {
  element.replaceChildren();
  const parts = text.split(/([A-Za-zβγ]_[A-Za-z0-9]+)/);
  for (const part of parts) {
    const m = part.match(/^([A-Za-zβγ])_([A-Za-z0-9]+)$/);
    if (m) {
      const sub = document.createElement('sub');
      sub.textContent = m[2];
      element.append(m[1], sub);
    } else if (part) {
      element.append(part);
    }
  }
}
