// SPDX-License-Identifier: GPL-3.0-or-later
// The light-path diagram's switches and words: "Lichtwege" shows or hides the diagram panel,
// "Ort wie gesehen" puts the seen row where the light of each end left, and the diagram's
// read-outs and its description for screen readers follow the state.
#include "ui/Unit1.h"

#include "model/appearance.h"
#include "model/lightpaths.h"
#include "model/readouts.h"
#include "platform/numbers.h"
#include "ui/LightPathDiagram.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

QString translated(const char *text)
{
    return QCoreApplication::translate("Diagram", text);
}

// A value with `digits` decimals in the program's number form.
QString fixed(double value, int digits)
{
    return QString::fromStdString(platform::FormatFixed(value, 6, digits));
}

} // namespace

void TForm1::Button8Click()
{
    layoutPanels();
}

void TForm1::CheckBox1Click()
{
    viewsLaidOut_ = false; // the seen row moves as a whole
    ShowState();
}

// The model switch: the seen row, its read-outs and the diagram show another world at once,
// also in a run or a pause (the loop's next step keeps it).
void TForm1::ComboBox1Change()
{
    static constexpr model::World worlds[] = {
        model::World::Relativistic, model::World::NoContraction, model::World::InstantLight};
    const int index = std::clamp(ComboBox1->currentIndex(), 0, 2);
    model::SetWorld(worlds[index]);
    describeWorld();
    layoutProjector(); // the large caption names L_K only in a world that contracts
    viewsLaidOut_ = false;
    ShowState();
}

// The lower row's label names the world when it is not the relativistic one.
void TForm1::describeWorld()
{
    switch (model::ShownWorld) {
    case model::World::Relativistic:
        Label8->setText(QCoreApplication::translate("FormLayout", "gesehen"));
        break;
    case model::World::NoContraction:
        Label8->setText(translated(QT_TRANSLATE_NOOP("Diagram", "gesehen ohne Längenkontraktion")));
        break;
    case model::World::InstantLight:
        Label8->setText(translated(QT_TRANSLATE_NOOP("Diagram", "gesehen ohne Lichtlaufzeit")));
        break;
    }
}

// The read-outs change with the speed only; the description also with the place.
void TForm1::describeDiagram()
{
    Edit9->setText(
        translated(QT_TRANSLATE_NOOP("Diagram", "γ = %1")).arg(fixed(model::Gamma(), 3)));
    Edit10->setText(
        translated(QT_TRANSLATE_NOOP("Diagram", "D = %1")).arg(fixed(model::DopplerFactor(), 2)));
    Edit11->setText(translated(QT_TRANSLATE_NOOP("Diagram", "v_an = %1 c"))
                        .arg(fixed(model::ApparentSpeedApproaching(), 2)));
    Edit12->setText(translated(QT_TRANSLATE_NOOP("Diagram", "v_ab = %1 c"))
                        .arg(fixed(model::ApparentSpeedReceding(), 2)));
    if (!diagramShown()) {
        // Hidden, it says what it is, as when the window opened, not a state long gone.
        if (!diagramAtRestWords_.isEmpty())
            PaintBox1->setAccessibleDescription(diagramAtRestWords_);
        return;
    }
    if (answerHidden()) {
        describeAnswerHidden(); // the description would give the answer away
        return;
    }
    const model::ReadoutTextSet texts = model::ReadoutTexts();
    const model::Emission rear = model::EmissionOf(model::RealRear);
    const model::Emission front = model::EmissionOf(model::RealFront);
    // Measured, the object is L_K long, or its rest length in the world without contraction.
    const QString measured =
        model::WorldContracts()
            ? translated(QT_TRANSLATE_NOOP("Diagram", "gemessen ist das Objekt jetzt %1 lang (L_K)."))
                  .arg(QString::fromStdString(texts.lorentz))
            : translated(QT_TRANSLATE_NOOP("Diagram", "ohne Kontraktion misst das Objekt seine "
                                                      "Ruhelänge, %1 (L_0)."))
                  .arg(QString::fromStdString(model::FormatPercent(100)));
    PaintBox1->setAccessibleDescription(
        translated(
            QT_TRANSLATE_NOOP(
                "Diagram",
                "Jetzt kommt beim Beobachter Licht an, das das Hinterende vor %1 px Lichtweg (ct) "
                "bei x = %2 px verlassen hat und das Vorderende vor %3 px bei x = %4 px. Ihr "
                "Abstand "
                "ist die gesehene Länge, %5 der Ruhelänge; %6"))
            .arg(fixed(rear.ctAgo, 0), fixed(rear.x, 0), fixed(front.ctAgo, 0), fixed(front.x, 0),
                 QString::fromStdString(texts.apparentLength), measured));
}
