// SPDX-License-Identifier: GPL-3.0-or-later
// How the position and pace sliders are worked and what they say. The position slider's value is
// ten times the object's front end in px: an arrow key moves the object 1 px, Shift with an arrow
// 0.1 px, a page key or a click on the track 10 px (the steps are in the layout table). The pace
// slider keeps its value P (a run lasts P × 45 ms) but is shown the other way round, so that
// moving it right makes the run faster; the run's length stands beside it in Label5.
#include "ui/Unit1.h"

#include "platform/sliderkeys.h"
#include "run/Schedule.h"

#include <QCoreApplication>


namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("Sliders", text);
}

} // namespace

void TForm1::setUpSliders()
{
    new platform::SliderKeys(ScrollBar1, 1); // owned by the slider
    ScrollBar1->setToolTip(translated(QT_TRANSLATE_NOOP(
        "Sliders", "Ort des Objekts, von Hand: Pfeiltasten 1 px, Umschalt+Pfeiltasten 0,1 px, "
                   "Bild auf/ab und ein Klick neben den Schieber 10 px, Pos1, Ende")));
    // The keys and a click on the track or an arrow go the way the thumb is shown (the zoom
    // style's hit test); Home is the left (slow) end, End the right (fast) one.
    ScrollBar3->setInvertedAppearance(true);
    ScrollBar3->setInvertedControls(true);
    new platform::SliderKeys(ScrollBar3, 0); // owned by the slider
    ScrollBar3->setToolTip(translated(QT_TRANSLATE_NOOP(
        "Sliders", "Simulationsgeschwindigkeit, nach rechts schneller: Pfeiltasten, "
                   "Bild auf/ab, Pos1, Ende")));
    // The pace has no handler of its own: the run reads it at every step. Its words follow.
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ShowState(); });
}

// The length of a run at the pace set, with the language's separator (the number's form in
// run::RunLengthNumber, which the web page shows as well).
QString TForm1::runLength() const
{
    return translated(QT_TRANSLATE_NOOP("Sliders", "%1 s"))
        .arg(QString::fromStdString(run::RunLengthNumber(ScrollBar3->value())));
}

// Beside the pace slider, and for screen readers on the slider and on the label alike.
void TForm1::showRunLength()
{
    const QString length = runLength();
    const QString sentence =
        translated(QT_TRANSLATE_NOOP("Sliders", "ein Lauf dauert %1")).arg(length);
    if (Label5->text() == length && ScrollBar3->accessibleDescription() == sentence)
        return;
    Label5->setText(length);
    Label5->setAccessibleName(sentence);
    ScrollBar3->setAccessibleDescription(sentence);
}
