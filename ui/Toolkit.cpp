// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's toolkit: its controls and keys, and the key moments. Keys 1, 2, 3 (and the menu
// of "Moment") place the object exactly at the front end reaching the observer, the two seen
// parts equally long, and the rear end reaching the observer (model/moments.h). A run that is
// going on is paused there, so the class looks at the moment; Weiter goes on from it.
// Ctrl+S saves and Ctrl+C copies a snapshot (Snapshot.cpp); F1 and "?" show the key help
// (KeyHelp.cpp).
#include "ui/Unit1.h"

#include "model/appearance.h"
#include "run/RunState.h"
#include "ui/FormBuilder.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

namespace {

const char *const MomentCaptions[] = {
    QT_TRANSLATE_NOOP("Toolkit", "Vorderende am Beobachter"),
    QT_TRANSLATE_NOOP("Toolkit", "gleich lange gesehene Teile"),
    QT_TRANSLATE_NOOP("Toolkit", "Hinterende am Beobachter"),
};

// The button "Moment" for screen readers: a menu button whose menu, with the three moments, is
// its child, also while it is closed. Qt's button has no children, and a closed menu is in no
// window's tree, so a screen reader would find the button but none of its moments.
class MomentButtonAccessible : public QAccessibleWidget {
public:
    explicit MomentButtonAccessible(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::ButtonMenu)
    {
    }
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
    QAccessibleInterface *menu() const
    {
        return button()->menu() ? QAccessible::queryAccessibleInterface(button()->menu())
                                : nullptr;
    }
    int childCount() const override { return menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? menu() : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child == menu() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() || action == showMenuAction())
            button()->showMenu();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *momentButtonInterface(const QString &, QObject *object)
{
    auto *button = qobject_cast<QPushButton *>(object);
    if (button && button->objectName() == QLatin1String("Button9"))
        return new MomentButtonAccessible(button);
    return nullptr;
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
           || key == Qt::Key_AltGr || key == Qt::Key_Meta;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("Toolkit", text);
}

} // namespace

// Before any control is built. Qt keeps the first interface made for a control, and may make one
// while the control is being built, before it has its name: the button's is made anew once it
// has its name and menu (setUpToolkit).
void TForm1::installAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(momentButtonInterface), true);
    Q_UNUSED(installed);
}

void TForm1::setUpToolkit()
{
    auto *menu = new QMenu(Button9); // owned by the button
    menu->setObjectName(QStringLiteral("MomentMenu"));
    for (std::size_t i = 0; i < std::size(model::Moments); ++i) {
        const model::Moment moment = model::Moments[i];
        QAction *action = menu->addAction(translated(MomentCaptions[i]));
        // Its key beside it, as in any menu; it acts only while the menu is open (the window's
        // keys 1, 2, 3 are taken in toolkitKey).
        action->setShortcut(QKeySequence(Qt::Key_1 + int(i)));
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, moment] { goToMoment(moment); });
    }
    // The menu opens at the zoom of the window it belongs to. While it is open the run stands
    // still (the menu has its own event loop), so a run going on is paused first, as a moment
    // would pause it.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->setFont(ui::FontFor(ui::FontStyle::Size10, zoom_ > 0 ? zoom_ : 1));
        if (run::ActiveRuns > 0 && !run::Paused && !run::Closing)
            Button3Click(); // Pause
    });
    Button9->setMenu(menu);
    describeMoments();
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(Button9);
    if (made && !dynamic_cast<MomentButtonAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    connect(Button10, &QPushButton::clicked, this,
            [this] { saveSnapshot(snapshotFolder()); });
    connect(Button11, &QPushButton::clicked, this, [this] { showKeyHelp(true); });

    const char *const words[][2] = {
        {QT_TRANSLATE_NOOP("Toolkit", "Moment"),
         QT_TRANSLATE_NOOP("Toolkit",
                           "Setzt das Objekt genau an einen Schlüsselmoment. Tasten 1, 2, 3")},
        {QT_TRANSLATE_NOOP("Toolkit", "Bild speichern"),
         QT_TRANSLATE_NOOP("Toolkit", "Speichert die Darstellung als PNG-Bild im Bilder-Ordner. "
                                      "Strg+S; Strg+C kopiert sie; Strg+Umschalt+S speichert "
                                      "ein Bild für ein Arbeitsblatt")},
        {QT_TRANSLATE_NOOP("Toolkit", "Tasten"),
         QT_TRANSLATE_NOOP("Toolkit", "Zeigt die Tasten des Programms. F1")},
    };
    QPushButton *buttons[] = {Button9, Button10, Button11};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        buttons[i]->setAutoDefault(true);
        const QString name = translated(words[i][0]), description = translated(words[i][1]);
        buttons[i]->setAccessibleName(name);
        buttons[i]->setAccessibleDescription(description);
        buttons[i]->setToolTip(name + QStringLiteral(": ") + description);
    }
    // In reading order, the column between the object choice and the position slider.
    setTabOrder(RadioButton3, Button9);
    setTabOrder(Button9, Button10);
    setTabOrder(Button10, Button11);
    setTabOrder(Button11, ScrollBar1);

    // The message's own background, the simulation panel's grey, so it reads on the white info
    // page too.
    Label6->setAutoFillBackground(true);
    ui::SetColor(Label6, QPalette::Window, 0x666666);
    messageTimer_ = new QTimer(this); // owned by the window
    messageTimer_->setSingleShot(true);
    connect(messageTimer_, &QTimer::timeout, Label6, &QWidget::hide);
    setUpKeyHelp();
}

// The toolkit's keys; the first check of the program's keys, so that Escape closes the key help
// before it does anything else. Returns whether the key was taken.
bool TForm1::toolkitKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    const bool help = key.key() == Qt::Key_F1 || (key.key() == Qt::Key_Question && plain);
    if (keyHelpShown()) {
        // F1, "?" and Escape close it and do nothing else. The keys with Ctrl (a snapshot of
        // the key help, the zoom) and F11 leave it open; any other key closes it, then acts.
        if (help || key.key() == Qt::Key_Escape) {
            showKeyHelp(false);
            return true;
        }
        const bool keepsHelp = mods.testFlag(Qt::ControlModifier) || key.key() == Qt::Key_F11
                               || isModifierKey(key.key());
        if (!keepsHelp)
            showKeyHelp(false);
    }
    if (help) {
        showKeyHelp(true);
        return true;
    }
    if (mods == Qt::ControlModifier && key.key() == Qt::Key_S) {
        saveSnapshot(snapshotFolder());
        return true;
    }
    if (mods == Qt::ControlModifier && key.key() == Qt::Key_C) {
        copySnapshot();
        return true;
    }
    if (mods == Qt::NoModifier && key.key() >= Qt::Key_1 && key.key() <= Qt::Key_3) {
        goToMoment(model::Moments[key.key() - Qt::Key_1]);
        return true;
    }
    return false;
}

// Key 2 says what the seen length is at equal seen parts in the world shown: L_K where the object
// contracts, its rest length L_0 without contraction. Light from both ends left them at the same
// moment, so the eye sees the object as it was measured then.
void TForm1::describeMoments()
{
    QAction *equal = Button9->menu()->actions().at(1);
    equal->setText(model::WorldContracts()
                       ? translated(QT_TRANSLATE_NOOP(
                             "Toolkit", "gleich lange gesehene Teile: gesehene Länge = L_K"))
                       : translated(QT_TRANSLATE_NOOP(
                             "Toolkit", "gleich lange gesehene Teile: gesehene Länge = L_0")));
}

void TForm1::goToMoment(model::Moment moment)
{
    if (run::Closing)
        return;
    if (!Panel4->isHidden())
        Button7->click(); // the simulation to the front first
    if (run::ActiveRuns > 0 && !run::Paused)
        Button3Click(); // Pause
    SetSpeedFromSlider();
    const double front = model::MomentFront(moment);
    model::UpdateApparentPosition(front);
    // A paused run goes on from here.
    run::StepCounter = front;
    showPositionOnSlider(); // the nearest step, without moving the object again
    describeSliders();
    ShowState(); // the rows, the read-outs and the diagram of the exact moment
}
