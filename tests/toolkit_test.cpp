// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's toolkit as a user meets it: the key moments by keys 1, 2, 3 and by the menu of
// "Moment" at several speeds, before a run and during one; snapshots written and read back, at
// two zooms, into a folder that cannot be written and with Ctrl+S held down; the key help opened
// and closed by each of its keys and by a click.
#include "gui_support.h"

#include "model/appearance.h"
#include "model/moments.h"
#include "model/readouts.h"
#include "platform/focusmark.h"
#include "core/numbers.h"
#include "ui/Language.h"
#include "core/ViewGeometry.h"
#include "core/Zoom.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

class ToolkitTest : public ActiveWindowTest {
protected:
    QString text(const std::string &s) const { return QString::fromStdString(s); }

    // The fields show the read-outs of the model's state as it is.
    void expectReadoutsOfTheModel() const
    {
        const model::ReadoutTextSet t = model::ReadoutTexts();
        EXPECT_EQ(form->Edit1->text(), text(t.apparentLength));
        EXPECT_EQ(form->Edit2->text(), text(t.realLeft));
        EXPECT_EQ(form->Edit3->text(), text(t.realRight));
        EXPECT_EQ(form->Edit4->text(), text(t.apparentLeft));
        EXPECT_EQ(form->Edit5->text(), text(t.apparentRight));
        EXPECT_EQ(form->Edit8->text(), text(t.lorentz));
    }
};

// ---- key moments ------------------------------------------------------------------------------

struct MomentRow {
    int speed;
    model::Moment moment;
    Qt::Key key;
};

class MomentKeys : public ToolkitTest, public ::testing::WithParamInterface<MomentRow> {};

std::vector<MomentRow> momentRows()
{
    std::vector<MomentRow> rows;
    for (int speed : {30, 67, 80, 90})
        for (int i = 0; i < 3; ++i)
            rows.push_back({speed, model::Moments[i], Qt::Key(Qt::Key_1 + i)});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Speeds, MomentKeys, ::testing::ValuesIn(momentRows()),
                         [](const auto &info) {
                             return "v" + std::to_string(info.param.speed) + "_key"
                                    + std::to_string(info.param.key - Qt::Key_0);
                         });

// From the info screen, before a run: the simulation comes to the front with the object exactly
// at the moment, the thumb at the nearest step, and the read-outs of the exact place.
TEST_P(MomentKeys, PlaceTheObjectExactly)
{
    form->ScrollBar2->setValue(GetParam().speed);
    key(GetParam().key);
    EXPECT_TRUE(form->Panel4->isHidden());
    const double front = model::MomentFront(GetParam().moment);
    EXPECT_EQ(model::RealFront, front);
    EXPECT_EQ(form->ScrollBar1->value(), core::Round(front * 10));
    expectReadoutsOfTheModel();
    if (GetParam().moment == model::Moment::EqualParts) {
        EXPECT_EQ(form->Edit4->text(), form->Edit5->text());
        EXPECT_EQ(form->Edit1->text(), form->Edit8->text());
    }
    // Held down or pressed again, it stays where it is.
    key(GetParam().key);
    EXPECT_EQ(model::RealFront, front);
}

// The menu of "Moment" does what the keys do, one action per moment in the order of a pass.
TEST_F(ToolkitTest, MomentMenu)
{
    showSimulation();
    auto *menu = form->Button9->menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Vorderende am Beobachter");
    // What a screen reader reads: the symbol by its letters (the menu draws it typeset).
    EXPECT_EQ(actions[1]->text(), "gleich lange gesehene Teile: gesehene Länge = L K");
    EXPECT_EQ(actions[2]->text(), "Hinterende am Beobachter");
    form->ScrollBar2->setValue(90);
    actions[1]->trigger();
    EXPECT_EQ(model::RealFront, model::MomentFront(model::Moment::EqualParts));
    EXPECT_EQ(form->Edit4->text(), "21,8 %");
    EXPECT_EQ(form->Edit5->text(), "21,8 %");
    EXPECT_EQ(form->Edit1->text(), "43,6 %");
    EXPECT_EQ(form->Edit8->text(), "43,6 %");
}

// The menu opened by keyboard (Space on "Moment") during a run: the run pauses while it is open,
// Return on an entry goes to that moment, Escape closes it and leaves the run paused.
// The menu shows each moment's key, and a screen reader reaches the moments under the button
// while the menu is closed, and can choose one there.
TEST_F(ToolkitTest, MomentMenuKeysAndScreenReader)
{
    showSimulation();
    const QList<QAction *> actions = form->Button9->menu()->actions();
    ASSERT_EQ(actions.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(Qt::Key_1 + i));
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form->Button9);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::ButtonMenu);
    ASSERT_EQ(button->childCount(), 1);
    QAccessibleInterface *menu = button->child(0);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    ASSERT_EQ(menu->childCount(), 3);
    const char *names[] = {"Vorderende am Beobachter",
                           "gleich lange gesehene Teile: gesehene Länge = L K",
                           "Hinterende am Beobachter"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *item = menu->child(i);
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->text(QAccessible::Name), names[i]);
        EXPECT_EQ(menu->indexOfChild(item), i);
    }
    QAccessibleActionInterface *choose = menu->child(1)->actionInterface();
    ASSERT_NE(choose, nullptr);
    choose->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_DOUBLE_EQ(model::RealFront, model::MomentFront(model::Moment::EqualParts));
}

// Each column's ink in `box` of `drawn` (its pixels unlike `background`), as its top and bottom
// row; columns inked from the box's top to its bottom (a frame) are left out.
struct InkColumn {
    int x, top, bottom;
};
std::vector<InkColumn> InkColumns(const QImage &drawn, const QRect &box, QRgb background)
{
    std::vector<InkColumn> ink;
    for (int x = box.left(); x <= box.right(); ++x) {
        int top = box.bottom() + 1, bottom = -1;
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (drawn.pixel(x, y) != background)
                top = std::min(top, y), bottom = std::max(bottom, y);
        if (bottom >= 0 && !(top == box.top() && bottom == box.bottom()))
            ink.push_back({x, top, bottom});
    }
    return ink;
}

// The text drawn in the columns ink[0, end) ends in a symbol typeset: a letter on the text's
// line, then a smaller one lowered below the line and reaching no higher than half the letters'
// height. Written plainly ("L_K") the text ends in a letter standing on the line, as tall as
// the others.
void ExpectEndsInATypesetSymbol(const std::vector<InkColumn> &ink, std::size_t end)
{
    ASSERT_GT(end, 0u);
    ASSERT_LE(end, ink.size());
    // The text's line: the bottom most columns end on; the letters' top: the highest of them.
    std::map<int, int> bottoms;
    for (std::size_t i = 0; i < end; ++i)
        ++bottoms[ink[i].bottom];
    const int line = std::max_element(bottoms.begin(), bottoms.end(), [](auto a, auto b) {
                         return a.second < b.second;
                     })->first;
    int capTop = line;
    for (std::size_t i = 0; i < end; ++i)
        if (ink[i].bottom == line)
            capTop = std::min(capTop, ink[i].top);
    ASSERT_LT(capTop, line - 3) << "no letters on the line";
    // The last tall column (the symbol's letter, "L"), and the index's columns after it: those
    // that reach below the line.
    const int half = capTop + (line - capTop) / 2;
    std::size_t tall = end;
    while (tall > 0 && ink[tall - 1].top > half)
        --tall;
    ASSERT_GT(tall, 0u) << "no tall letter";
    const int letterTop = ink[tall - 1].top;
    int indexTop = line, indexBottom = line, indexColumns = 0;
    for (std::size_t i = tall; i < end; ++i)
        if (ink[i].bottom > line) {
            ++indexColumns;
            indexTop = std::min(indexTop, ink[i].top);
            indexBottom = std::max(indexBottom, ink[i].bottom);
        }
    ASSERT_GT(indexColumns, 1) << "nothing below the line after the text's last tall letter";
    EXPECT_GT(indexTop, letterTop + 1) << "the index is not lowered";
    EXPECT_LT(indexBottom - indexTop, line - letterTop) << "the index is not smaller";
    EXPECT_GT(indexBottom - indexTop, 2) << "a flat line, not a letter";
}

// The menu draws the symbol of key 2's caption typeset, L with a subscript K (without
// contraction L_0, the same way), and nothing after it but the item's key at its right.
TEST_F(ToolkitTest, MomentMenuDrawsItsSymbolTypeset)
{
    showSimulation();
    QMenu *menu = form->Button9->menu();
    for (int world : {0, 1}) {
        SCOPED_TRACE(world);
        form->ComboBox1->setCurrentIndex(world);
        const QImage drawn = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect item = menu->actionGeometry(menu->actions().at(1));
        const std::vector<InkColumn> ink =
            InkColumns(drawn, item, drawn.pixel(item.left() + 1, item.center().y()));
        ASSERT_FALSE(ink.empty());
        // The key: the last run of columns, far right of the caption.
        std::size_t key = ink.size() - 1;
        while (key > 0 && ink[key].x - ink[key - 1].x <= 1)
            --key;
        ASSERT_GT(key, 0u);
        EXPECT_GT(ink[key].x - ink[key - 1].x, item.height()) << "no key beside the caption";
        ExpectEndsInATypesetSymbol(ink, key);
    }
    form->ComboBox1->setCurrentIndex(0);
}

TEST_F(ToolkitTest, MomentMenuByKeyboardDuringARun)
{
    showSimulation();
    form->ScrollBar3->setValue(300);
    bool pausedWhileOpen = false, movedByMenu = false, stillPaused = false;
    auto inMenu = [&](std::function<void(QMenu *)> keys) {
        // The menu runs its own event loop: the keys reach it from a timer inside it.
        QTimer::singleShot(50, [&, keys] {
            QMenu *menu = form->Button9->menu();
            pausedWhileOpen = menu->isVisible() && run::Paused;
            keys(menu);
        });
        form->Button9->setFocus();
        QTest::keyClick(form->Button9, Qt::Key_Space);
    };
    Script script({
        [&] { return model::RealFront > 520; },
        [&] {
            inMenu([](QMenu *menu) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            movedByMenu = model::RealFront == model::MomentFront(model::Moment::EqualParts);
            form->Button5->click(); // Weiter
            return true;
        },
        [&] { return model::RealFront > model::MomentFront(model::Moment::EqualParts); },
        [&] {
            inMenu([](QMenu *menu) { QTest::keyClick(menu, Qt::Key_Escape); });
            stillPaused = run::Paused && !form->Button9->menu()->isVisible();
            key(Qt::Key_Q, Qt::ControlModifier);
            return true;
        },
    });
    key(Qt::Key_S);
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(movedByMenu);
    EXPECT_TRUE(stillPaused);
}

// During a run a moment key pauses the run at the moment; Weiter goes on from there, and the
// speed slider and F11 among the keys change nothing of that.
TEST_F(ToolkitTest, MomentDuringARunPausesThere)
{
    showSimulation();
    form->ScrollBar3->setValue(300); // a slow run, 13,5 s
    const double equal = [] {
        model::SetSpeed(80);
        return model::MomentFront(model::Moment::EqualParts);
    }();
    bool pausedAtMoment = false;
    double afterWeiter = 0;
    Script script({
        [&] { return model::RealFront > 520; },
        [&] {
            key(Qt::Key_2);
            key(Qt::Key_2); // again: still there
            pausedAtMoment = run::Paused && model::RealFront == equal && form->Button5->isVisible();
            key(Qt::Key_P); // Weiter
            return true;
        },
        [&] {
            afterWeiter = model::RealFront;
            return afterWeiter > equal;
        },
        [&] {
            key(Qt::Key_Q, Qt::ControlModifier);
            return true;
        },
    });
    key(Qt::Key_S);
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(pausedAtMoment);
    EXPECT_GT(afterWeiter, equal);
    EXPECT_LT(afterWeiter, equal + 50);
}

// ---- snapshots --------------------------------------------------------------------------------

// The pictures folder that Ctrl+S finds, by XDG's user-dirs.dirs in a configuration folder of
// the test's own.
class SnapshotTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        config = qgetenv("XDG_CONFIG_HOME");
        home = qgetenv("HOME");
        QDir(root.path()).mkpath("config");
        QDir(root.path()).mkpath("home");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));
        qputenv("HOME", QFile::encodeName(root.filePath("home")));
        ToolkitTest::SetUp();
    }
    void TearDown() override
    {
        ToolkitTest::TearDown();
        qputenv("XDG_CONFIG_HOME", config);
        qputenv("HOME", home);
    }
    void picturesAt(const QString &folder)
    {
        QFile dirs(root.filePath("config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + QFile::encodeName(folder) + "\"\n");
    }
    QStringList filesIn(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir root;
    QByteArray config, home;
};

// Written and read back: the design area at the zoom, the observer line's pixels yellow, a name
// with the object, v/c and the time that needs no quoting; nothing else in the folder.
TEST_F(SnapshotTest, WrittenAndReadBack)
{
    const QString pictures = root.filePath("Bilder");
    QDir().mkpath(pictures);
    picturesAt(pictures);
    ASSERT_EQ(TForm1::snapshotFolder(), pictures);
    showSimulation();
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton); // the rocket
    for (double k : {1.0, 1.5}) {
        SCOPED_TRACE(k);
        form->resize(core::ToScreen(k, core::DesignWidth), core::ToScreen(k, core::DesignHeight));
        QApplication::processEvents();
        ASSERT_DOUBLE_EQ(form->zoom(), k);
        for (const QString &f : filesIn(pictures))
            QFile::remove(QDir(pictures).filePath(f));
        key(Qt::Key_S, Qt::ControlModifier);
        const QStringList files = filesIn(pictures);
        ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
        EXPECT_TRUE(QRegularExpression("^quorvanz_Rakete_v0\\.80_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-"
                                       "\\d\\d\\.png$")
                        .match(files[0])
                        .hasMatch())
            << files[0].toStdString();
        const QImage image(QDir(pictures).filePath(files[0]));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(),
                  QSize(core::ToScreen(k, core::DesignWidth), core::ToScreen(k, core::DesignHeight)));
        // The observer line: design x 8 + 625, from y 8 + 56 for 313 px.
        const int x = core::ToScreen(k, 8 + 625);
        for (int y : {8 + 56, 8 + 150, 8 + 368})
            EXPECT_EQ(image.pixel(x, core::ToScreen(k, y)), qRgb(255, 255, 0)) << y;
        EXPECT_NE(image.pixel(x - 3, core::ToScreen(k, 8 + 40)), qRgb(255, 255, 0));
        // The path in the window and for a screen reader.
        EXPECT_TRUE(form->Label6->isVisible());
        EXPECT_TRUE(form->Label6->accessibleName().contains(files[0]));
    }
}

// Without a pictures folder the picture goes to the home folder.
TEST_F(SnapshotTest, HomeWithoutAPicturesFolder)
{
    picturesAt(root.filePath("missing"));
    EXPECT_EQ(TForm1::snapshotFolder(), root.filePath("home"));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(filesIn(root.filePath("home")).size(), 1);
}

// A folder that is missing or cannot be written: a clear message in the window, nothing written,
// and the program goes on.
TEST_F(SnapshotTest, FolderThatCannotBeWritten)
{
    QFile plain(root.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const struct {
        QString folder;
        const char *message;
    } rows[] = {
        {root.filePath("missing"), "fehlt"},
        {root.filePath("plain/sub"), "fehlt"},
        {QStringLiteral("/proc"), "(Ordner nimmt keine Dateien an) in /proc"}, // not even for root
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.folder.toStdString());
        const QStringList before = filesIn(root.path());
        EXPECT_TRUE(form->saveSnapshot(row.folder).isEmpty());
        EXPECT_TRUE(form->Label6->isVisible());
        EXPECT_TRUE(form->Label6->accessibleName().startsWith("Bild nicht gespeichert"));
        EXPECT_TRUE(form->Label6->accessibleName().contains(row.message))
            << form->Label6->accessibleName().toStdString();
        EXPECT_EQ(filesIn(root.path()), before);
    }
    EXPECT_FALSE(QFileInfo::exists(root.filePath("plain/sub")));
    key(Qt::Key_2); // still at work
    EXPECT_EQ(model::RealFront, model::MomentFront(model::Moment::EqualParts));
}

// A folder on a file system that is full, or mounted read-only: the message gives the real
// reason in the program's language, and the folder's own name and the reason are on screen
// however long the folder's path. The file systems are small tmpfs mounts of the test's own,
// which needs root; elsewhere the test is skipped.
TEST_F(SnapshotTest, TheRealReasonInTheProgramsLanguage)
{
    const struct {
        const char *what;
        unsigned long flags;
        bool fill; // written full before the snapshot
        ui::Language language;
        const char *reason;
    } rows[] = {
        {"full", 0, true, ui::Language::German, "(Datenträger voll)"},
        {"read-only", MS_RDONLY, false, ui::Language::German, "(Datenträger schreibgeschützt)"},
        {"full, in English", 0, true, ui::Language::English, "(drive full)"},
    };
    const QString folder =
        root.filePath("Arbeitsblaetter der Klasse 10b fuer die Doppelstunde am Donnerstag/Bilder");
    QDir().mkpath(folder);
    const QByteArray mountPoint = QFile::encodeName(folder);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        if (mount("tmpfs", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV | row.flags,
                  "size=256k")
            != 0)
            GTEST_SKIP() << "mounting a tmpfs needs root: " << std::strerror(errno);
        const std::unique_ptr<const char, void (*)(const char *)> mounted(
            mountPoint.constData(), [](const char *at) { umount2(at, MNT_DETACH); });
        if (row.fill) {
            QFile filler(QDir(folder).filePath("filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        ASSERT_TRUE(ui::UseLanguage(row.language));
        const QStringList before = filesIn(folder);
        EXPECT_TRUE(form->saveSnapshot(folder).isEmpty());
        ui::UseLanguage(ui::Language::German);
        EXPECT_EQ(filesIn(folder), before) << "nothing left behind";

        const QString told = form->Label6->accessibleName(), shown = form->Label6->text();
        EXPECT_TRUE(told.contains(QString::fromUtf8(row.reason))) << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder))) << told.toStdString();
        for (const char *english : {"canceled", "No space", "Read-only"})
            EXPECT_FALSE(told.contains(QLatin1String(english))) << told.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(row.reason))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("/Bilder"))) << shown.toStdString();
        EXPECT_LE(QFontMetrics(form->Label6->font()).horizontalAdvance(shown),
                  form->Label6->width());
    }
}

// Without HOME (a service started as root, say) the home is the user's from the password
// database, never the root folder.
TEST_F(SnapshotTest, WithoutHomeTheUsersHome)
{
    qunsetenv("HOME");
    const passwd *user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(TForm1::snapshotFolder(), QFile::decodeName(user->pw_dir));
}

// Ctrl+S held down (the display repeats the press while the key is down) writes one file; a
// second press, in the same second, a second file beside it.
TEST_F(SnapshotTest, HeldDownGivesOneFile)
{
    const QString pictures = root.filePath("Bilder");
    QDir().mkpath(pictures);
    picturesAt(pictures);
    QWindow *window = form->windowHandle();
    QTest::keyPress(window, Qt::Key_S, Qt::ControlModifier);
    for (int i = 0; i < 10; ++i)
        QTest::simulateEvent(window, true, Qt::Key_S, Qt::ControlModifier, QString(), true);
    QTest::keyRelease(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(filesIn(pictures).size(), 1);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(filesIn(pictures).size(), 2);
}

// Saved from the info screen: the info page, and the message over it where the class sees it.
TEST_F(SnapshotTest, FromTheInfoScreen)
{
    const QString pictures = root.filePath("Bilder");
    QDir().mkpath(pictures);
    picturesAt(pictures);
    ASSERT_TRUE(form->Panel4->isVisible());
    key(Qt::Key_S, Qt::ControlModifier);
    const QStringList files = filesIn(pictures);
    ASSERT_EQ(files.size(), 1);
    const QImage image(QDir(pictures).filePath(files[0]));
    const QPoint page = form->Image3->mapTo(form.get(), QPoint(0, 0)) - form->designAreaOnScreen().topLeft();
    EXPECT_EQ(image.copy(QRect(page, form->Image3->size())),
              form->Image3->grab().toImage().convertToFormat(QImage::Format_RGB32));
    ASSERT_TRUE(form->Label6->isVisible());
    const QPoint message = form->Label6->mapTo(form.get(), form->Label6->rect().center());
    EXPECT_EQ(form->childAt(message), form->Label6) << "the message under the info screen";
}

// Ctrl+Shift+S: the rows (and the diagram while shown) on white, without the control panel, with
// dark text and lines, under a name that says it is for a worksheet; the screen keeps its colours.
TEST_F(SnapshotTest, WorksheetPictureOnWhite)
{
    const QString pictures = root.filePath("Bilder");
    QDir().mkpath(pictures);
    picturesAt(pictures);
    showSimulation();
    const struct {
        bool diagram;
        double k;
        int designHeight; // the simulation panel, or down to the diagram's bottom edge
    } rows[] = {{false, 1.0, 417}, {true, 1.0, 432 + 304 - 8}, {true, 1.5, 432 + 304 - 8}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "diagram " << row.diagram << " k " << row.k);
        if (form->Button8->isChecked() != row.diagram)
            key(Qt::Key_L);
        const int designHeight = row.diagram ? 657 + 311 : 657; // the design area
        form->resize(core::ToScreen(row.k, core::DesignWidth), core::ToScreen(row.k, designHeight));
        QApplication::processEvents();
        ASSERT_DOUBLE_EQ(form->zoom(), row.k);
        for (const QString &f : filesIn(pictures))
            QFile::remove(QDir(pictures).filePath(f));
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList files = filesIn(pictures);
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(QRegularExpression("^quorvanz_Balken_v0\\.80_\\d{4}-\\d\\d-\\d\\d_\\d\\d-"
                                       "\\d\\d-\\d\\d_Arbeitsblatt\\.png$")
                        .match(files[0])
                        .hasMatch())
            << files[0].toStdString();
        const QImage image =
            QImage(QDir(pictures).filePath(files[0])).convertToFormat(QImage::Format_RGB32);
        auto at = [&](int design) { return core::ToScreen(row.k, 8 + design) - core::ToScreen(row.k, 8); };
        ASSERT_EQ(image.size(), QSize(at(1000), at(row.designHeight)));
        // Mostly white; the panels' greys outside the rows' pictures (the bar is grey itself)
        // only where the edge of a letter happens to take that shade: no control panel, no grey
        // background.
        qsizetype white = 0, grey = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xffffff;
                white += c == 0xffffff;
                if (y >= at(core::ViewTop) && y < at(core::ApparentTop + 90))
                    continue;
                ++outside;
                grey += c == 0x4b4b4b || c == 0x666666;
            }
        EXPECT_GT(white, image.width() * image.height() * 7 / 10);
        EXPECT_LT(grey, outside / 1000);
        // Dark text: the upper row's label, and the diagram's legend.
        auto darkPixels = [&](QRect design) {
            int dark = 0;
            const QRect r(at(design.left()), at(design.top()), at(design.width()),
                          at(design.height()));
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 80;
            return dark;
        };
        EXPECT_GT(darkPixels(QRect(16, 92, 100, 16)), 20) << "Ruhelänge L0";
        if (row.diagram)
            EXPECT_GT(darkPixels(QRect(8, 424 + 270, 300, 34)), 50) << "the legend";
        // The observer line, dark.
        EXPECT_LT(qGray(image.pixel(at(625), at(150))), 120);
        // The screen keeps its own colours.
        EXPECT_EQ(form->Panel1->palette().color(QPalette::Window), QColor(0x66, 0x66, 0x66));
        EXPECT_EQ(form->Shape3->pen(), QColor(0xff, 0xff, 0x00));
        const QImage screen = grabWindow();
        EXPECT_EQ(screen.pixel(form->onScreen(QRect(8 + 625, 8 + 150, 1, 1)).topLeft()),
                  qRgb(0xff, 0xff, 0x00));
    }
}

// On the worksheet picture each object stands on paper: where the screen shows the simulation
// panel's grey around an object picture, the picture is white; every other pixel of the object
// is as on the screen. The object's own pixels of that grey (where the car's tyres blend into
// their hubs) stay, inside the object: none of them borders on white. For each object, before
// the observer and passing it (the seen row in two parts), at k = 1 and at k = 1.5.
TEST_F(SnapshotTest, WorksheetObjectsOnPaper)
{
    const QString pictures = root.filePath("Bilder");
    QDir().mkpath(pictures);
    picturesAt(pictures);
    showSimulation();
    const struct {
        const char *what;
        QRadioButton *TForm1::*object;
        Qt::Key place; // 0: the start
        double k;
    } rows[] = {
        {"bar", &TForm1::RadioButton1, Qt::Key(0), 1.0},
        {"rocket", &TForm1::RadioButton2, Qt::Key(0), 1.0},
        {"car, passing", &TForm1::RadioButton3, Qt::Key_2, 1.0},
        {"rocket, passing, k 1.5", &TForm1::RadioButton2, Qt::Key_2, 1.5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        form->resize(core::ToScreen(row.k, core::DesignWidth), core::ToScreen(row.k, 657));
        QApplication::processEvents();
        ASSERT_DOUBLE_EQ(form->zoom(), row.k);
        (form.get()->*row.object)->click();
        key(Qt::Key_R);
        if (row.place)
            key(row.place);
        for (const QString &f : filesIn(pictures))
            QFile::remove(QDir(pictures).filePath(f));
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList files = filesIn(pictures);
        ASSERT_EQ(files.size(), 1);
        const QImage paper =
            QImage(QDir(pictures).filePath(files[0])).convertToFormat(QImage::Format_RGB32);
        const QImage screen = grabWindow();
        const QPoint origin = form->Panel1->pos(); // the worksheet's top left corner
        int objectPixels = 0, greyShown = 0, greyPrinted = 0, greyBesideWhite = 0, unlike = 0;
        for (platform::Picture *picture : {form->Image1, form->Image2, form->Image5, form->Image6}) {
            if (!picture->isVisible())
                continue;
            const QRect place(picture->mapTo(form.get(), QPoint()), picture->size());
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x) {
                    // What lies over a picture (the observer line) takes print colours.
                    if (form->childAt(x, y) != picture)
                        continue;
                    const QPoint at = QPoint(x, y) - origin;
                    const QRgb shown = screen.pixel(x, y) & 0xffffff;
                    const QRgb printed = paper.pixel(at) & 0xffffff;
                    if (shown == 0x666666) {
                        ++greyShown;
                        unlike += printed != 0xffffff && printed != 0x666666;
                    } else {
                        ++objectPixels, unlike += printed != shown;
                    }
                    if (printed != 0x666666)
                        continue;
                    ++greyPrinted;
                    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                        if (paper.rect().contains(at + step))
                            greyBesideWhite += (paper.pixel(at + step) & 0xffffff) == 0xffffff;
                }
        }
        EXPECT_EQ(greyBesideWhite, 0) << "the panel's grey around an object";
        EXPECT_LT(greyPrinted, greyShown / 100) << "the panel's grey around an object";
        EXPECT_EQ(unlike, 0) << "pixels not white where the screen shows the panel, or not the "
                                "object's own";
        EXPECT_GT(objectPixels, core::ToScreen(row.k, 125) * core::ToScreen(row.k, 7));
    }
}

TEST_F(SnapshotTest, CopiedToTheClipboard)
{
    key(Qt::Key_C, Qt::ControlModifier);
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(core::DesignWidth, core::DesignHeight));
    EXPECT_TRUE(form->Label6->isVisible());
}

// With the light-path diagram shown the display is taller by it: the saved and the copied picture
// are the whole display, the diagram and the control panel under it too, at each zoom.
TEST_F(SnapshotTest, WithTheDiagramTheWholeDisplay)
{
    const QString pictures = root.filePath("Bilder");
    QDir().mkpath(pictures);
    picturesAt(pictures);
    showSimulation();
    key(Qt::Key_L);
    ASSERT_TRUE(form->diagramShown());
    const int height = core::DesignHeight + core::diagram::Height + core::diagram::Gap;
    ASSERT_EQ(form->designHeight(), height);
    for (double k : {1.0, 1.5}) {
        SCOPED_TRACE(k);
        form->resize(core::ToScreen(k, core::DesignWidth), core::ToScreen(k, height));
        QApplication::processEvents();
        ASSERT_DOUBLE_EQ(form->zoom(), k);
        const QSize whole(core::ToScreen(k, core::DesignWidth), core::ToScreen(k, height));
        for (const QString &f : filesIn(pictures))
            QFile::remove(QDir(pictures).filePath(f));
        key(Qt::Key_S, Qt::ControlModifier);
        const QStringList files = filesIn(pictures);
        ASSERT_EQ(files.size(), 1);
        const QImage saved(QDir(pictures).filePath(files[0]));
        EXPECT_EQ(saved.size(), whole);
        key(Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(
            QImage::Format_RGB32);
        EXPECT_EQ(copied.size(), whole);
        // The window is the display's size: both pictures are the window as shown, down to the
        // control panel under the diagram, less the focus frame and the message.
        ASSERT_EQ(form->size(), whole);
        for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (dynamic_cast<platform::FocusMark *>(child))
                child->hide();
        form->Label6->hide();
        const QImage window = grabWindow();
        EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == window);
        EXPECT_TRUE(copied == window);
    }
}

// ---- key help ---------------------------------------------------------------------------------

// Opened by F1 and "?", closed by F1, "?", Escape and a click; the focus goes back where it was.
TEST_F(ToolkitTest, KeyHelpOpensAndCloses)
{
    showSimulation();
    form->ScrollBar2->setFocus();
    const struct {
        const char *what;
        Qt::Key open;
        std::function<void()> close;
    } rows[] = {
        {"F1, F1", Qt::Key_F1, [&] { key(Qt::Key_F1); }},
        {"F1, Escape", Qt::Key_F1, [&] { key(Qt::Key_Escape); }},
        {"?, ?", Qt::Key_Question, [&] { key(Qt::Key_Question, Qt::ShiftModifier); }},
        {"F1, a click", Qt::Key_F1,
         [&] { QTest::mouseClick(form->Panel6, Qt::LeftButton, {}, QPoint(500, 600)); }},
        {"F1, a click on the table", Qt::Key_F1,
         [&] { QTest::mouseClick(form->Label10, Qt::LeftButton); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        key(row.open, row.open == Qt::Key_Question ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(form->Panel6->isVisible());
        EXPECT_EQ(form->Panel6->geometry(), form->onScreen(QRect(8, 8, 1000, 641)));
        EXPECT_FALSE(form->Panel2->isEnabled()); // nothing under it takes the focus
        row.close();
        EXPECT_FALSE(form->Panel6->isVisible());
        EXPECT_TRUE(form->Panel2->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), form->ScrollBar2);
        EXPECT_DOUBLE_EQ(model::RealFront, 500.0); // no key acted on the simulation
    }
    // With the diagram shown it covers the diagram too: the whole design area within its margins.
    key(Qt::Key_L);
    key(Qt::Key_F1);
    EXPECT_EQ(form->Panel6->geometry(), form->onScreen(QRect(8, 8, 1000, 968 - 16)));
    key(Qt::Key_F1);
    key(Qt::Key_L);
    // Any other program key closes it and acts.
    key(Qt::Key_F1);
    key(Qt::Key_3);
    EXPECT_FALSE(form->Panel6->isVisible());
    EXPECT_EQ(model::RealFront, model::MomentFront(model::Moment::RearAtObserver));
    // Over the info screen, and back to it.
    key(Qt::Key_I);
    key(Qt::Key_F1);
    EXPECT_TRUE(form->Panel6->isVisible());
    key(Qt::Key_Escape);
    EXPECT_TRUE(form->Panel4->isVisible());
    EXPECT_FALSE(form->Panel2->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form->Button7);
}

// The key help lists the keys of --help, each beside what it does, for the eye and for a screen
// reader.
TEST_F(ToolkitTest, KeyHelpListsTheKeys)
{
    const QStringList keys = form->Label9->text().split('\n');
    const QStringList acts = form->Label10->text().split('\n');
    for (const char *k : {"S", "Strg+Q", "F11", "1", "2", "3", "Strg+S", "Strg+C", "F1, ?"}) {
        SCOPED_TRACE(k);
        const qsizetype row = keys.indexOf(k);
        ASSERT_GE(row, 0);
        ASSERT_LT(row, acts.size());
        EXPECT_FALSE(acts[row].isEmpty());
        EXPECT_TRUE(form->Panel6->accessibleDescription().contains(QString(k) + ": " + acts[row]));
    }
    // A screen reader hears the symbol's letters, not an underscore.
    EXPECT_EQ(acts[keys.indexOf("2")], "gleich lange gesehene Teile: gesehene Länge = L K");
    EXPECT_TRUE(form->Panel6->accessibleDescription().contains(
        "2: gleich lange gesehene Teile: gesehene Länge = L K (ohne Längenkontraktion = L 0)"));
}

// The key help draws key 2's symbol typeset, L with a subscript K, as the menu of "Moment" does;
// each key stays level with what it does (the first letters of the two columns' lines on one
// line).
TEST_F(ToolkitTest, KeyHelpDrawsItsSymbolTypeset)
{
    showSimulation();
    key(Qt::Key_F1);
    ASSERT_TRUE(form->Panel6->isVisible());
    const QStringList keys = form->Label9->text().split('\n');
    const qsizetype row = keys.indexOf("2");
    ASSERT_GE(row, 0);
    const QImage drawn = form->Label10->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = drawn.pixel(0, 0);
    // The act's line: one line spacing down from the top of its letters (an index lowered
    // below the line may be cut at its bottom).
    const QFontMetrics metrics(form->Label10->font());
    const int baseline = form->Label10->contentsRect().top() + metrics.ascent()
                         + int(row) * metrics.lineSpacing();
    const QRect line(0, baseline - metrics.ascent(), drawn.width(), metrics.lineSpacing());
    const std::vector<InkColumn> ink = InkColumns(drawn, line, background);
    ExpectEndsInATypesetSymbol(ink, ink.size());

    // Level: the bottom of the key "2" and of its act's first letter ("g" aside: its first
    // column ends on the line too).
    const QImage keysDrawn = form->Label9->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<InkColumn> keyInk =
        InkColumns(keysDrawn, QRect(0, line.top(), keysDrawn.width(), line.height()), background);
    ASSERT_FALSE(keyInk.empty());
    int keyBottom = 0;
    for (const InkColumn &c : keyInk)
        keyBottom = std::max(keyBottom, c.bottom);
    std::map<int, int> bottoms;
    for (const InkColumn &c : ink)
        ++bottoms[c.bottom];
    const int actLine = std::max_element(bottoms.begin(), bottoms.end(), [](auto a, auto b) {
                            return a.second < b.second;
                        })->first;
    EXPECT_EQ(keyBottom + form->Label9->y(), actLine + form->Label10->y());
}

} // namespace
