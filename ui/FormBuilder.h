// SPDX-License-Identifier: GPL-3.0-or-later
// General machinery that turns the layout table (FormLayout.h) into widgets. It knows nothing of
// the window's behaviour; TForm1 binds the controls it returns to its members.
#pragma once

#include "ui/FormLayout.h"

#include <QFont>
#include <QHash>
#include <QPalette>
#include <QString>

class QWidget;

namespace ui {

// Creates every control of the layout inside `window`, in creation order, and stacks them as the
// layout says. Returns them by name.
QHash<QString, QWidget *> BuildForm(QWidget *window);

// The font of a font style of the layout, at zoom k.
QFont FontFor(FontStyle style, double k = 1);

// Gives a control of the layout its font and its frame at zoom k.
void ZoomControl(QWidget *control, const ControlEntry &entry, double k);

// Sets one colour of a widget's palette.
void SetColor(QWidget *widget, QPalette::ColorRole role, QRgb color);

} // namespace ui
