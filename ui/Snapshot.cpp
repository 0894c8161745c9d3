// SPDX-License-Identifier: GPL-3.0-or-later
// Snapshots for worksheets: Ctrl+S saves the design area as it is on screen (the simulation or
// the info page, at the zoom) as a PNG into the user's pictures folder, Ctrl+C puts the same
// picture on the clipboard. A file is written under a temporary name and renamed once complete,
// so a full disk or a folder that cannot be written leaves nothing behind; the outcome is shown
// in the window for a few seconds (Label6) and told to screen readers.
#include "ui/Unit1.h"

#include "model/appearance.h"
#include "platform/focusmark.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr int MessageMilliseconds = 6000;

QString translated(const char *text)
{
    return QCoreApplication::translate("Snapshot", text);
}

// Letters, digits, '.', '-' and '_' only: a name no shell or file manager needs to quote.
QString plainName(QString name)
{
    for (QChar &c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'_')
            c = u'_';
    return name;
}

} // namespace

// The picture as the class sees it, without the program's own marks over it: the focus frame
// and the message of an earlier snapshot.
QImage TForm1::snapshot()
{
    const bool markShown = focusMark_ && focusMark_->isVisible();
    const bool messageShown = Label6->isVisible();
    if (markShown)
        focusMark_->hide();
    Label6->hide();
    const QImage image = grab(designAreaOnScreen()).toImage().convertToFormat(QImage::Format_RGB32);
    if (markShown)
        focusMark_->show();
    Label6->setVisible(messageShown);
    return image;
}

QString TForm1::snapshotFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

QString TForm1::saveSnapshot(const QString &folder, bool worksheet)
{
    const QImage image = worksheet ? worksheetPicture() : snapshot();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        showMessage(translated(QT_TRANSLATE_NOOP("Snapshot",
                                                 "Bild nicht gespeichert: Ordner %1 fehlt."))
                        .arg(QDir::toNativeSeparators(folder)));
        return {};
    }
    // quorvanz_<object>_v<v/c>_<date>_<time>.png, e.g. quorvanz_Rakete_v0.80_2026-12-15_15-52-07
    const QRadioButton *chosen = RadioButton1->isChecked()   ? RadioButton1
                                 : RadioButton2->isChecked() ? RadioButton2
                                                             : RadioButton3;
    // A worksheet picture's name ends in "_Arbeitsblatt" ("_worksheet").
    const QString base = plainName(
        QStringLiteral("quorvanz_%1_v%2_%3")
            .arg(chosen->text(), QString::number(model::Beta, 'f', 2),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")))
        + (worksheet ? QStringLiteral("_")
                           + translated(QT_TRANSLATE_NOOP("Snapshot", "Arbeitsblatt"))
                     : QString()));
    const QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".png"));
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1_%2.png").arg(base).arg(n));

    QSaveFile file(path); // a temporary file beside it, renamed to `path` by commit()
    const bool saved = file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
    if (!saved) {
        file.cancelWriting();
        showMessage(translated(QT_TRANSLATE_NOOP(
                                   "Snapshot", "Bild nicht gespeichert: In %1 kann nicht "
                                               "geschrieben werden (%2)."))
                        .arg(QDir::toNativeSeparators(folder), file.errorString()));
        return {};
    }
    showMessage(translated(QT_TRANSLATE_NOOP("Snapshot", "Bild gespeichert: %1"))
                    .arg(QDir::toNativeSeparators(path)));
    return path;
}

void TForm1::copySnapshot()
{
    QGuiApplication::clipboard()->setImage(snapshot());
    showMessage(translated(QT_TRANSLATE_NOOP("Snapshot", "Bild in die Zwischenablage kopiert.")));
}

// Shows a message in Label6 for a few seconds, shortened in the middle where it is longer than
// the label; a screen reader gets it whole, as the label's name.
void TForm1::showMessage(const QString &message)
{
    Label6->setText(
        QFontMetrics(Label6->font()).elidedText(message, Qt::ElideMiddle, Label6->width()));
    Label6->setAccessibleName(message);
    Label6->show();
    Label6->raise(); // over the info screen and the key help too
    QAccessibleEvent changed(Label6, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(Label6, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    messageTimer_->start(MessageMilliseconds);
}
