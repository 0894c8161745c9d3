// SPDX-License-Identifier: GPL-3.0-or-later
// The key help: F1 or "?" shows the table of the program's keys over the whole window, in the
// program's language and at the zoom (Panel6 and its labels are controls of the layout); F1,
// Escape, any other key or a click close it. Its rows are the program's key table (core::Keys,
// core/CommandLine.cpp), as --help, the key handler and the web page have them.
#include "ui/Unit1.h"

#include "core/CommandLine.h"
#include "ui/Typeset.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <functional>

namespace {

// Closes the key help on a click anywhere on it.
class ClickCloses : public QObject {
public:
    ClickCloses(QObject *parent, std::function<void()> close)
        : QObject(parent), close_(std::move(close))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        close_();
        return true;
    }

private:
    std::function<void()> close_;
};

QString translated(const char *text)
{
    return QCoreApplication::translate("KeyHelp", text);
}

} // namespace

void TForm1::setUpKeyHelp()
{
    struct {
        QStringList keys, acts;
    } table;
    for (const core::KeyRow &row : core::KeyTable([](const char *text) {
             return QCoreApplication::translate("CommandLine", text).toStdString();
         })) {
        table.keys << QString::fromStdString(row.key);
        table.acts << QString::fromStdString(row.act);
    }
    QStringList keys{translated(QT_TRANSLATE_NOOP("KeyHelp", "Taste")), QString()};
    QStringList acts{translated(QT_TRANSLATE_NOOP("KeyHelp", "wirkt")), QString()};
    keys << table.keys;
    acts << table.acts;
    // Under the table, in the room of the line that keeps it apart from the closing words.
    acts << translated(QT_TRANSLATE_NOOP(
                "KeyHelp", "Große Schrift mit Lichtwegen: Diagramm statt Bedienfeld; L zeigt es."))
         << translated(QT_TRANSLATE_NOOP("KeyHelp",
                                         "F1, Escape oder ein Klick schließt diese Hilfe."));
    // Both columns drawn the same way, so that each key stays level with what it does; the
    // symbols typeset (L with a subscript K), as the menu of "Moment" draws them.
    ui::typeset::SetLabelText(Label9, keys.join(QLatin1Char('\n')));
    ui::typeset::SetLabelText(Label10, acts.join(QLatin1Char('\n')));

    // A screen reader reads the whole table as the panel's description, one key a line, the
    // symbols by their letters ("L K").
    QStringList rows;
    for (qsizetype i = 0; i < table.keys.size(); ++i) {
        const QString act = ui::typeset::Spoken(table.acts[i]);
        if (table.keys[i].isEmpty() && !rows.isEmpty())
            rows.last() += QLatin1Char(' ') + act;
        else
            rows << table.keys[i] + QStringLiteral(": ") + act;
    }
    Panel6->setAccessibleName(translated(QT_TRANSLATE_NOOP("KeyHelp", "Tastenhilfe")));
    Panel6->setAccessibleDescription(rows.join(QLatin1Char('\n')));
    auto *closer = new ClickCloses(Panel6, [this] { showKeyHelp(false); }); // owned by the panel
    for (QWidget *w : {Panel6, static_cast<QWidget *>(Label9), static_cast<QWidget *>(Label10)})
        w->installEventFilter(closer);
}

bool TForm1::keyHelpShown() const
{
    return !Panel6->isHidden();
}

// While the key help is shown, nothing under it takes the focus; when it closes, the focus goes
// back where it was, and the panels are as the info screen switch left them.
void TForm1::showKeyHelp(bool shown)
{
    if (shown == keyHelpShown())
        return;
    if (shown) {
        focusBeforeHelp_ = QApplication::focusWidget();
        Panel6->raise();
        Panel6->show();
        Panel2->setEnabled(false);
        Panel4->setEnabled(false);
        QAccessibleEvent event(Panel6, QAccessible::DialogStart);
        QAccessible::updateAccessibility(&event);
    } else {
        Panel6->hide();
        Panel4->setEnabled(true);
        Panel2->setEnabled(Panel4->isHidden());
        if (focusBeforeHelp_ && focusBeforeHelp_->isEnabled() && focusBeforeHelp_->isVisible())
            focusBeforeHelp_->setFocus();
        else
            FormActivate();
    }
}
