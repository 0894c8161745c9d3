// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's lesson controls: predict first ("Vorhersage", key V), which hides the answer, the
// seen row and what gives it away, so that the class writes its prediction before it sees it
// (while it is hidden, the speed, the world, the position and a run change the state as always;
// revealing shows the state as it is then); and back to the start of the lesson ("Alles zurück",
// Ctrl+R), every setting as the program started.
#include "ui/Unit1.h"

#include "run/RunState.h"
#include "ui/FormBuilder.h"
#include "ui/FormLayout.h"
#include "ui/LightPathDiagram.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("Lesson", text);
}

} // namespace

void TForm1::setUpLesson()
{
    diagramAtRestWords_ = PaintBox1->accessibleDescription(); // what the keyboard set-up says
    fitReadoutNames();
    for (QLabel *edge : {seenBeyondLeft, seenBeyondRight}) {
        edge->setAutoFillBackground(true); // a guide never crosses its words
        edge->hide();
    }
    seenBeyondLeft->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    seenBeyondRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    predictButton->setAutoDefault(true);
    const QString name = translated(QT_TRANSLATE_NOOP("Lesson", "Vorhersage"));
    const QString description =
        translated(QT_TRANSLATE_NOOP("Lesson", "Verbirgt die gesehene Reihe, bis die Klasse ihre "
                                               "Vorhersage gemacht hat, und zeigt sie wieder."))
        + QLatin1Char(' ') + keyWords({core::KeyAction::Predict});
    predictButton->setAccessibleName(name);
    predictButton->setAccessibleDescription(description);
    predictButton->setToolTip(name + QStringLiteral(": ") + description);
    // What comes back is the state as it is now: the views are laid out afresh.
    connect(predictButton, &QPushButton::toggled, this, [this] { ShowState(); });
    resetAllButton->setAutoDefault(true);
    const QString resetName = translated(QT_TRANSLATE_NOOP("Lesson", "Alles zurück"));
    const QString resetDescription =
        translated(QT_TRANSLATE_NOOP("Lesson", "Stellt alles wie beim Start des Programms: Objekt, "
                                               "v/c, Tempo, Ort, Modell, Ort wie gesehen, "
                                               "Lichtwege, große Schrift und Vorhersage."))
        + QLatin1Char(' ') + keyWords({core::KeyAction::ResetAll});
    resetAllButton->setAccessibleName(resetName);
    resetAllButton->setAccessibleDescription(resetDescription);
    resetAllButton->setToolTip(resetName + QStringLiteral(": ") + resetDescription);
    connect(resetAllButton, &QPushButton::clicked, this, &TForm1::resetAll);
    // Row by row: Pause, Ende, Vorhersage; Reset and the pace; Alles zurück under them.
    setTabOrder(Button2, predictButton);
    setTabOrder(predictButton, Button4);
    setTabOrder(ScrollBar3, resetAllButton);
    setTabOrder(resetAllButton, ComboBox1);
}

bool TForm1::answerHidden() const
{
    return predictButton->isChecked();
}

// V: the simulation to the front first, so the key never acts on what the class cannot see.
void TForm1::togglePredict()
{
    if (!Panel4->isHidden())
        Button7->click();
    predictButton->toggle();
}

// What predict hides while it is pressed (ShowState): the seen row's read-outs, label and names,
// the diagram's seen length, emission events and the read-outs of the seen image; a screen reader
// hears in the simulation panel's description that the answer is hidden.
void TForm1::showAnswerHidden()
{
    const bool hidden = answerHidden();
    for (QWidget *answer : std::initializer_list<QWidget *>{Label8, Edit1, Edit4, Edit5, Edit10,
                                                             Edit13, Edit11, Edit12})
        if (answer->isHidden() != hidden)
            answer->setVisible(!hidden);
    showReadoutNames();
    PaintBox1->setAnswerHidden(hidden);
    const QString words =
        hidden ? translated(QT_TRANSLATE_NOOP("Lesson", "Vorhersage: Die gesehene Reihe und ihre "
                                                        "Anzeigen sind verborgen. %1 zeigt sie."))
                     .arg(keyWords({core::KeyAction::Predict}))
               : QString();
    if (Panel1->accessibleDescription() != words) {
        Panel1->setAccessibleDescription(words);
        QAccessibleEvent changed(Panel1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// The diagram's description while the answer is hidden: the rest of it would give it away.
QString TForm1::answerHiddenInDiagram()
{
    return translated(QT_TRANSLATE_NOOP("Lesson", "Vorhersage: Die gesehene Länge und die "
                                                  "Emissionsereignisse sind verborgen. %1 "
                                                  "zeigt sie."))
        .arg(keyWords({core::KeyAction::Predict}));
}

namespace {

// The value a slider starts with, from the layout table.
int startPosition(const std::vector<std::pair<QWidget *, const ui::ControlEntry *>> &controls,
                  const QWidget *slider)
{
    for (const auto &[control, entry] : controls)
        if (control == slider)
            return entry->position;
    Q_ASSERT(false);
    return 0;
}

} // namespace

void TForm1::resetAll()
{
    if (run::Closing)
        return;
    const StartSettings start = startSettings_.value_or(StartSettings{});
    showKeyHelp(false);
    if (!Panel4->isHidden())
        Button7->click(); // the simulation to the front, as every key of the simulation does
    Button4Click();       // a run or a pause stops, as Reset stops it
    RadioButton1->setChecked(true);
    chooseObject(Image4);
    predictButton->setChecked(false);
    ComboBox1->setCurrentIndex(0);
    ScrollBar3->setValue(startPosition(layoutControls_, ScrollBar3));
    ScrollBar2->setValue(startPosition(layoutControls_, ScrollBar2));
    CheckBox1->setChecked(false);
    Button8->setChecked(start.diagram);
    setProjectorMode(start.projectorWanted);
    layoutPanels();
    Button4Click(); // the object at the start for the speed set, the read-outs with it
    Button1->setFocus(); // where it is when the simulation first comes to the front
}

// Each name as wide as its words at k = 1, with room for the zoomed font's rounding, on the side
// of its read-out away from the observer line: it covers a guide only where it has words. Opaque
// (the panel's colour), so a guide never crosses its words.
void TForm1::fitReadoutNames()
{
    const QFontMetrics metrics(ui::FontFor(ui::FontStyle::Size10, 1));
    for (QLabel *name : {restLengthName, restLeftName, restRightName, seenLeftName, seenRightName,
                         seenLengthName}) {
        const bool leftOfItsBox = name != restRightName && name != seenRightName;
        name->setAutoFillBackground(true);
        name->setAlignment((leftOfItsBox ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        QRect design = designRects_.value(name);
        const int width = metrics.horizontalAdvance(name->text()) + 6;
        if (leftOfItsBox)
            design.setLeft(design.right() + 1 - width);
        else
            design.setWidth(width);
        designRects_.insert(name, design);
    }
}

// The names stand beside the read-outs, and while the answer is hidden the seen row's names go
// with it.
void TForm1::showReadoutNames()
{
    // The projector mode names the read-outs centred on the observer line in large text; the
    // others stand in a row whose label names it.
    auto show = [](QLabel *name, bool shown) {
        if (name->isHidden() == shown)
            name->setVisible(shown);
    };
    for (QLabel *name : {restLeftName, restRightName})
        show(name, !projector_);
    show(restLengthName, true);
    for (QLabel *name : {seenLeftName, seenRightName})
        show(name, !projector_ && !answerHidden());
    show(seenLengthName, !answerHidden());
}
