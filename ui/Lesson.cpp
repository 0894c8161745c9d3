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
    const QString description = translated(QT_TRANSLATE_NOOP(
        "Lesson", "Verbirgt die gesehene Reihe, bis die Klasse ihre Vorhersage gemacht hat, "
                  "und zeigt sie wieder. Taste V"));
    predictButton->setAccessibleName(name);
    predictButton->setAccessibleDescription(description);
    predictButton->setToolTip(name + QStringLiteral(": ") + description);
    connect(predictButton, &QPushButton::toggled, this, [this] { showAnswerHidden(); });
    resetAllButton->setAutoDefault(true);
    const QString resetName = translated(QT_TRANSLATE_NOOP("Lesson", "Alles zurück"));
    const QString resetDescription = translated(QT_TRANSLATE_NOOP(
        "Lesson", "Stellt alles wie beim Start des Programms: Objekt, v/c, Tempo, Ort, Modell, "
                  "Ort wie gesehen, Lichtwege, große Schrift und Vorhersage. Strg+R"));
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

// The lesson's keys, after the toolkit's. Returns whether the key was taken.
bool TForm1::lessonKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_V && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        togglePredict();
        return true;
    }
    if (key.key() == Qt::Key_S && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        saveSnapshot(snapshotFolder(), /*worksheet=*/true);
        return true;
    }
    if (key.key() == Qt::Key_R && mods == Qt::ControlModifier) {
        resetAll();
        return true;
    }
    return false;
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

// Hides or shows the answer. The views are laid out afresh, so that what comes back is the
// state as it is now, and the guides follow.
void TForm1::showAnswerHidden()
{
    const bool hidden = answerHidden();
    for (QWidget *answer : std::initializer_list<QWidget *>{Label8, Edit1, Edit4, Edit5, Edit10,
                                                             Edit13, Edit11, Edit12})
        answer->setVisible(!hidden);
    showReadoutNames();
    PaintBox1->setAnswerHidden(hidden);
    viewsLaidOut_ = false;
    ShowState();
    describeAnswerHidden();
}

// A screen reader hears that the answer is hidden: in the simulation panel's description and,
// while the diagram is shown, in the diagram's (the rest of its description gives it away).
void TForm1::describeAnswerHidden()
{
    const QString hidden = translated(QT_TRANSLATE_NOOP(
        "Lesson", "Vorhersage: Die gesehene Reihe und ihre Anzeigen sind verborgen. Taste V "
                  "zeigt sie."));
    Panel1->setAccessibleDescription(answerHidden() ? hidden : QString());
    if (answerHidden()) {
        PaintBox1->setAccessibleDescription(
            translated(QT_TRANSLATE_NOOP("Lesson", "Vorhersage: Die gesehene Länge und die "
                                                   "Emissionsereignisse sind verborgen. Taste V "
                                                   "zeigt sie.")));
        QAccessibleEvent changed(Panel1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    } else {
        describeDiagram();
    }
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
    describeSliders();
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
    showReadoutNames();
}

// The names stand beside the read-outs, and while the answer is hidden the seen row's names go
// with it.
void TForm1::showReadoutNames()
{
    // The projector mode names the read-outs centred on the observer line in large text; the
    // others stand in a row whose label names it.
    for (QLabel *name : {restLeftName, restRightName})
        name->setVisible(!projector_);
    restLengthName->setVisible(true);
    for (QLabel *name : {seenLeftName, seenRightName})
        name->setVisible(!projector_ && !answerHidden());
    seenLengthName->setVisible(!answerHidden());
}
