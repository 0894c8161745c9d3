// SPDX-License-Identifier: GPL-3.0-or-later
// Snapshots for worksheets: Ctrl+S saves the design area as it is on screen (the simulation or
// the info page, at the zoom) as a PNG into the user's pictures folder, Ctrl+C puts the same
// picture on the clipboard. A file is written under a temporary name and given its name once
// complete, never the name of a file that exists (another instance saving in the same second gets
// the next one), so a full disk or a folder that cannot be written leaves nothing behind; the
// outcome, and where nothing was saved the reason in the program's language, is shown in the
// window for a few seconds (Label6) and told to screen readers.
#include "ui/Unit1.h"

#include "model/appearance.h"
#include "platform/focusmark.h"
#include "platform/newfile.h"

#include <QAccessible>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace {

constexpr int MessageMilliseconds = 6000;

QString translated(const char *text)
{
    return QCoreApplication::translate("Snapshot", text);
}

// Why a file could not be written, in the program's language, from the system's error number.
QString reason(int error)
{
    switch (error) {
    case ENOSPC:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "Datenträger voll"));
    case EDQUOT:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "Speicherkontingent voll"));
    case EACCES:
    case EPERM:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "keine Schreibrechte"));
    case EROFS:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "Datenträger schreibgeschützt"));
    case EIO:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "Schreibfehler"));
    case EFBIG:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "Datei zu groß"));
    case ENAMETOOLONG:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "Pfad zu lang"));
    case EMFILE:
    case ENFILE:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "zu viele offene Dateien"));
    case ENOENT:
    case ENOTDIR:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "Ordner nimmt keine Dateien an"));
    case ENOMEM:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "kein Arbeitsspeicher frei"));
    case EEXIST:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "alle Dateinamen vergeben"));
    default:
        return translated(QT_TRANSLATE_NOOP("Snapshot", "Systemfehler %1")).arg(error);
    }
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
    // Without HOME, Qt's home is the root folder: the user's home is the password database's.
    if (qEnvironmentVariableIsEmpty("HOME"))
        if (const passwd *user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir)
            return QFile::decodeName(user->pw_dir);
    return QDir::homePath();
}

QString TForm1::saveSnapshot(const QString &folder, bool worksheet)
{
    const QImage image = worksheet ? worksheetPicture() : snapshot();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        showMessage(translated(QT_TRANSLATE_NOOP("Snapshot",
                                                 "Bild nicht gespeichert: Ordner %1 fehlt."))
                        .arg(QDir::toNativeSeparators(folder)),
                    QDir::toNativeSeparators(folder));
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
    // The picture in memory first; the file then gets the first free name of base.png, base_2.png
    // ... in one step that never replaces a file.
    QByteArray png;
    QBuffer buffer(&png);
    const bool encoded = buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
    const platform::NewFile file =
        encoded ? platform::WriteNewFile(QFile::encodeName(folder).toStdString(),
                                         base.toStdString(), ".png",
                                         std::string_view(png.constData(), std::size_t(png.size())))
                : platform::NewFile{{}, ENOMEM}; // only memory stops an encoding in memory
    if (file.path.empty()) {
        // "Bild nicht gespeichert (Datenträger voll) in /home/…/Bilder"
        showMessage(translated(QT_TRANSLATE_NOOP("Snapshot",
                                                 "Bild nicht gespeichert (%1) in %2"))
                        .arg(reason(file.error), QDir::toNativeSeparators(folder)),
                    QDir::toNativeSeparators(folder));
        return {};
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(file.path));
    showMessage(translated(QT_TRANSLATE_NOOP("Snapshot", "Bild gespeichert: %1"))
                    .arg(QDir::toNativeSeparators(path)),
                QDir::toNativeSeparators(path));
    return path;
}

void TForm1::copySnapshot()
{
    QGuiApplication::clipboard()->setImage(snapshot());
    showMessage(translated(QT_TRANSLATE_NOOP("Snapshot", "Bild in die Zwischenablage kopiert.")));
}

// Shows a message in Label6 for a few seconds; a screen reader gets it whole, as the label's name.
// Where it is longer than the label, the path in it gives way at its start, so that the folder's or
// the file's own name and the reason stay; only where that is not enough is the end cut.
void TForm1::showMessage(const QString &message, const QString &path)
{
    const QFontMetrics metrics(Label6->font());
    QString shown = message;
    const qsizetype at = path.isEmpty() ? -1 : message.indexOf(path);
    if (metrics.horizontalAdvance(shown) > Label6->width() && at >= 0) {
        const QString rest = QString(message).remove(at, path.size());
        const int room = Label6->width() - metrics.horizontalAdvance(rest);
        shown = QString(message).replace(at, path.size(),
                                         metrics.elidedText(path, Qt::ElideLeft, std::max(room, 0)));
    }
    Label6->setText(metrics.elidedText(shown, Qt::ElideRight, Label6->width()));
    Label6->setAccessibleName(message);
    Label6->show();
    Label6->raise(); // over the info screen and the key help too
    QAccessibleEvent changed(Label6, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(Label6, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    messageTimer_->start(MessageMilliseconds);
}
