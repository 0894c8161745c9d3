// SPDX-License-Identifier: GPL-3.0-or-later
// The info page as a picture, drawn from its words in the program's language.
#pragma once

#include <QImage>
#include <QString>

namespace ui {

inline constexpr int PageWidth = 980, PageHeight = 570;

struct InfoPageDrawing {
    QImage image;      // PageWidth × PageHeight at scale 1, black on white
    qreal leftBottom;  // where each column's text ends, in page px from the top
    qreal rightBottom;
    qreal widestFormula; // the widest formula, against a column of 454 px
};

// The page at `scale` pixels per page pixel, into an image of `pixels` (by default the page's
// size times the scale). The layout is the same at every scale: only the drawing is finer.
InfoPageDrawing DrawInfoPage(qreal scale = 1, QSize pixels = {});

namespace info {
// A text of the page (InfoPage.h) in the program's language.
QString Translated(const char *text);
} // namespace info

} // namespace ui
