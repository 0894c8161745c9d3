// SPDX-License-Identifier: GPL-3.0-or-later
// The light-path diagram's switches and words: "Lichtwege" shows or hides the diagram panel,
// "Ort wie gesehen" puts the seen row where the light of each end left, and the diagram's
// read-outs and its description for screen readers follow the state.
#include "ui/Unit1.h"

#include "model/appearance.h"
#include "model/lightpaths.h"
#include "model/readouts.h"
#include "core/DiagramNumbers.h"
#include "ui/LightPathDiagram.h"
#include "ui/Typeset.h"
#include "core/ProjectorLayout.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

namespace d = core::diagram;

QString translated(const char *text)
{
    return QCoreApplication::translate("Diagram", text);
}

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Writes a read-out's text where it differs, so that an unchanged one is not repainted.
void write(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

// Marks a read-out that applies now in the read-outs' black, one that does not (yet, or any
// more) in grey; writes only a change.
void markApplies(QLineEdit *field, bool applies)
{
    const QColor colour = applies ? QColor(Qt::black) : QColor(0x70, 0x70, 0x70);
    if (field->palette().color(QPalette::Text) == colour)
        return;
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, colour);
    field->setPalette(palette);
}

// The read-out's tooltip: its name and what it is (ui/Keyboard.cpp), and what holds in the world
// shown.
void explain(QLineEdit *field, const QString &note)
{
    QString tip = field->accessibleName() + QStringLiteral(": ") + ui::typeset::Description(field);
    if (!note.isEmpty())
        tip += QLatin1Char(' ') + note;
    tip = ui::typeset::Rich(tip);
    if (field->toolTip() != tip)
        field->setToolTip(tip);
}

} // namespace

void TForm1::Button8Click()
{
    layoutPanels();
}

void TForm1::CheckBox1Click()
{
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
    ShowState();
}

// The lower row's label names the world when it is not the relativistic one.
void TForm1::describeWorld()
{
    QString words;
    switch (model::ShownWorld) {
    case model::World::Relativistic:
        words = QCoreApplication::translate("FormLayout", "gesehen");
        break;
    case model::World::NoContraction:
        words = translated(QT_TRANSLATE_NOOP("Diagram", "gesehen ohne Längenkontraktion"));
        break;
    case model::World::InstantLight:
        words = translated(QT_TRANSLATE_NOOP("Diagram", "gesehen ohne Lichtlaufzeit"));
        break;
    }
    if (Label8->text() != words)
        Label8->setText(words);
}

// γ and the factors of the shown world change with the speed and the world; which part they
// apply to, and the description, also with the place.
void TForm1::describeDiagram()
{
    if (model::WorldContracts()) {
        write(Edit9,
            translated(QT_TRANSLATE_NOOP("Diagram", "γ = %1")).arg(text(d::GammaNumber(model::Gamma()))));
        explain(Edit9, QString());
    } else {
        write(Edit9, translated(QT_TRANSLATE_NOOP("Diagram", "γ = 1")));
        explain(Edit9, translated(QT_TRANSLATE_NOOP(
                           "Diagram", "Ohne Längenkontraktion gibt es keine Zeitdehnung: γ = 1; "
                                      "relativistisch wäre γ = %1."))
                           .arg(text(d::GammaNumber(model::Gamma()))));
    }
    if (model::HasDopplerFactors()) {
        write(Edit10, translated(QT_TRANSLATE_NOOP("Diagram", "D bei Annäherung = %1"))
                            .arg(text(d::FactorNumber(model::DopplerApproaching()))));
        write(Edit13, translated(QT_TRANSLATE_NOOP("Diagram", "D beim Entfernen = %1"))
                            .arg(text(d::FactorNumber(model::DopplerReceding()))));
        const QString note =
            model::WorldContracts()
                ? QString()
                : translated(QT_TRANSLATE_NOOP("Diagram", "Ohne Längenkontraktion (und ohne "
                                                          "Zeitdehnung): D = 1/(1 ∓ β)."));
        explain(Edit10, note), explain(Edit13, note);
    } else {
        write(Edit10, translated(QT_TRANSLATE_NOOP("Diagram", "D bei Annäherung: –")));
        write(Edit13, translated(QT_TRANSLATE_NOOP("Diagram", "D beim Entfernen: –")));
        const QString none = translated(QT_TRANSLATE_NOOP(
            "Diagram", "Ohne Lichtlaufzeit gibt es keinen Dopplerfaktor: Jede Welle käme im "
                       "Augenblick ihres Aussendens an, ihr Abstand hinge nicht davon ab, ob sich "
                       "die Quelle nähert oder entfernt."));
        explain(Edit10, none), explain(Edit13, none);
    }
    write(Edit11, translated(QT_TRANSLATE_NOOP("Diagram", "Bild bei Annäherung: %1 c"))
                        .arg(text(d::FactorNumber(model::ApparentSpeedApproaching()))));
    write(Edit12, translated(QT_TRANSLATE_NOOP("Diagram", "Bild beim Entfernen: %1 c"))
                        .arg(text(d::FactorNumber(model::ApparentSpeedReceding()))));
    markParts();
    if (projectorMode() && diagramShown()) // the large read-outs' boxes follow their texts
        layoutDiagramControls(core::projector::FontPixels(core::projector::DiagramDesignHeight));
    auto describe = [this](const QString &words) {
        const QString spoken = ui::typeset::Spoken(words); // "(L K)"
        if (PaintBox1->accessibleDescription() != spoken)
            PaintBox1->setAccessibleDescription(spoken);
    };
    if (!diagramShown()) {
        // Hidden, it says what it is, as when the window opened, not a state long gone.
        describe(diagramAtRestWords_);
        return;
    }
    if (answerHidden()) {
        describe(answerHiddenInDiagram()); // the rest would give the answer away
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
    describe(
        translated(
            QT_TRANSLATE_NOOP(
                "Diagram",
                "Jetzt kommt beim Beobachter Licht an, das das Hinterende vor %1 px Lichtweg (ct) "
                "bei x = %2 px verlassen hat und das Vorderende vor %3 px bei x = %4 px. Ihr "
                "Abstand "
                "ist die gesehene Länge, %5 der Ruhelänge; %6"))
            .arg(text(d::ReadableLength(rear.ctAgo)), text(d::ReadableLength(rear.x)),
                 text(d::ReadableLength(front.ctAgo)), text(d::ReadableLength(front.x)),
                 QString::fromStdString(texts.apparentLength), measured));
}

// The Doppler factors and the image's speeds of the parts there are now in black, the others
// in grey: approaching, the approaching part's; passing, both; receding, the receding part's.
// Without light travel time there are no Doppler factors, both grey.
void TForm1::markParts()
{
    const bool approaching = model::ApproachingPartShown(), receding = model::RecedingPartShown();
    const bool doppler = model::HasDopplerFactors();
    markApplies(Edit10, doppler && approaching), markApplies(Edit13, doppler && receding);
    markApplies(Edit11, approaching), markApplies(Edit12, receding);
}
