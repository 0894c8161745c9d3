// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing cut off in silence: where the seen picture leaves the simulation panel (the left edge
// while a fast object approaches, 500 % without contraction, the seen place), an arrow at that
// edge beside the seen row says that it goes on, with the whole seen length beside it.
#include "ui/Unit1.h"

#include "core/ViewGeometry.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <cmath>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SeenEdge", text);
}

} // namespace

// Returns whether a mark came, went or moved: the guides then leave out its new place.
bool TForm1::markSeenBeyondPanel()
{
    if (!viewsLaidOut_)
        return false;
    const core::ViewGeometry &g = shownGeometry_;
    // The seen picture's first and last design column in the panel.
    const int left = g.split ? core::ObserverLine - g.leftWidth : g.apparentLeft;
    const int right = g.split ? core::ObserverLine + g.rightWidth : g.apparentLeft + g.apparentWidth;
    const int panel = designRects_.value(Panel1).width();
    const QString length = QString::fromStdString(shownReadouts_.apparentLength);
    const bool answer = !answerHidden();
    // Under the seen row. In the projector mode, in large text in the seen row's band
    // (core/ProjectorLayout.h places it), with short words: the seen length's read-out and its name
    // stand beside it.
    const int top = rowPlaces().seenTop + core::PictureHeight + 4;
    bool changed = false;
    // As wide as its words (it covers a guide only there), at its edge of the panel.
    auto mark = [&](QLabel *label, bool beyond, const QString &words, bool atLeft) {
        const bool shown = answer && beyond;
        if ((shown || projector_) && label->text() != words) // laid out while hidden, too
            label->setText(words);
        const double k = zoom_ > 0 ? zoom_ : 1;
        const int width =
            int(std::ceil(label->fontMetrics().horizontalAdvance(label->text()) / k)) + 4;
        const QRect design(atLeft ? 2 : panel - 2 - width, top, width, 16);
        if (!projector_ && designRects_.value(label) != design) {
            place(label, design);
            changed = changed || shown || !label->isHidden();
        }
        if (shown == label->isHidden()) {
            label->setVisible(shown);
            changed = true;
        }
    };
    mark(seenBeyondLeft, left < 0,
         projector_
             ? translated(QT_TRANSLATE_NOOP("SeenEdge", "◀ geht links weiter"))
             : translated(QT_TRANSLATE_NOOP("SeenEdge",
                                            "◀ geht links weiter, ganze gesehene Länge %1"))
                   .arg(length),
         true);
    mark(seenBeyondRight, right > panel,
         projector_
             ? translated(QT_TRANSLATE_NOOP("SeenEdge", "geht rechts weiter ▶"))
             : translated(QT_TRANSLATE_NOOP("SeenEdge",
                                            "ganze gesehene Länge %1, geht rechts weiter ▶"))
                   .arg(length),
         false);
    return changed;
}
