// SPDX-License-Identifier: GPL-3.0-or-later
// Symbols in the program's texts: a text names a symbol with an underscore before its index
// ("L_K", "L_0", "v_an"). A student never reads that underscore: drawn, the index is smaller and
// lowered below the line (L with a subscript K); a screen reader hears the letter and the index
// apart ("L K"). The menu of "Moment", the key help, the controls' tooltips and descriptions, and
// the labels of the layout all go through here.
#pragma once

#include <QString>

class QFont;
class QLabel;
class QPainter;
class QWidget;

namespace ui::typeset {

// The text as a screen reader speaks it: "L_K" becomes "L K".
QString Spoken(const QString &text);

// The text as Qt's rich text (a tooltip, a label): "L_K" becomes L<sub>K</sub>.
QString Rich(const QString &text);

// The width of one line drawn typeset in `font`.
int LineWidth(const QFont &font, const QString &line);

// Draws one line typeset, from `left` on the text's `baseline`, in the painter's pen: each
// symbol's index in a font of 0.7 times the size, lowered by 0.3 of the font's ascent.
void DrawLine(QPainter &painter, const QFont &font, int left, int baseline, const QString &line);

// Shows `text` (lines apart by '\n') in `label` typeset: the label draws it line by line from
// its top left corner, in its font and its text colour, one line spacing of its font apart;
// label->text() is the spoken text, for screen readers. Labels given their texts this way keep
// their lines at the same heights, whatever their symbols.
void SetLabelText(QLabel *label, const QString &text);

// The text a label was given by SetLabelText, with its symbols as written ("L_K").
QString LabelText(const QLabel *label);

// Names a control for screen readers and for the eye: its accessible name and description
// spoken, its tooltip "name: description" typeset. The description as written stays with the
// control (Description), for a tooltip that adds to it later.
void Describe(QWidget *control, const QString &name, const QString &description);

// The description a control was given by Describe, with its symbols as written.
QString Description(const QWidget *control);

} // namespace ui::typeset
