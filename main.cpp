// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the command line, the language, the application object, the one window, and the
// event loop until it closes. Without a display to open the window on, it says so in one line and
// exits with status 1. --help lists the options and keys and --version gives the name and version
// (no display needed); an unknown option or a bad value exits with status 2. --zoom fixes the
// display's zoom; --fullscreen starts in full screen.
#include "platform/sessionbus.h"
#include "platform/x11.h"
#include "core/CommandLine.h"
#include "ui/FormLayout.h"
#include "ui/Language.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleFactory>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr char DesktopId[] = "org.quorvanz.sichtbarkeit";
// How long a session bus has to answer a greeting before the program goes on without it (a bus
// that answers does so in a few milliseconds).
constexpr std::chrono::milliseconds SessionBusTimeout{1000};
// How long a clipboard manager has to answer before the program ends without handing it the
// clipboard.
constexpr std::chrono::milliseconds ClipboardManagerTimeout{500};

ui::Language language = ui::Language::German;

QByteArray early(const char *context, const char *text)
{
    return ui::TranslateEarly(language, context, text).toLocal8Bit();
}

void noDisplay()
{
    std::fprintf(stderr, "quorvanz: %s\n",
                 early("main", QT_TRANSLATE_NOOP("main",
                                                 "keine grafische Anzeige gefunden. Starten Sie "
                                                 "das Programm in einer grafischen Sitzung oder "
                                                 "ohne Bildschirm mit: xvfb-run -a quorvanz"))
                     .constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// The platform named by -platform or QT_QPA_PLATFORM, as given; empty: none.
std::string namedPlatform;

// A platform named that Qt does not have: it says so, with those it has, and exits with status 2.
// `fatal` is Qt's message, which lists them; where it names none, this is a missing display.
void unknownPlatform(const QString &fatal)
{
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    const QRegularExpressionMatch match = available.match(fatal);
    if (namedPlatform.empty() || !match.hasMatch())
        return;
    const QStringList platforms = match.captured(1).split(QStringLiteral(", "));
    // QT_QPA_PLATFORM may name several to try in turn ("wayland;xcb").
    for (const QString &named : QString::fromStdString(namedPlatform).split(u';'))
        if (platforms.contains(named.section(u':', 0, 0), Qt::CaseInsensitive))
            return; // there, but it found no display
    std::fprintf(stderr, "quorvanz: %s %s. %s %s\n",
                 early("main", QT_TRANSLATE_NOOP("main", "unbekannte grafische Plattform:"))
                     .constData(),
                 core::ShownArgument(namedPlatform).c_str(),
                 early("main", QT_TRANSLATE_NOOP("main", "Vorhanden:")).constData(),
                 qPrintable(platforms.join(QStringLiteral(", "))));
    std::fflush(stderr);
    std::_Exit(2);
}

// While the application object is created: Qt's own page of messages about a missing display
// gives way to the one line above, and its abort to exit status 1; a platform that Qt does not
// have is named.
void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        unknownPlatform(message);
        noDisplay();
    }
    const bool platformNoise =
        context.category && QByteArray(context.category).startsWith("qt.qpa");
    if (!platformNoise)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool displayNamed()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || !namedPlatform.empty();
}

// The area a window takes where no window manager sizes it: the screen's available area (the
// whole screen in full screen), no larger than the screen's device pixels allow: at a scale
// factor of 2, a screen 657 px tall holds a window of 328 px, not the 329 that Qt gives as its
// rounded height.
QRect windowArea(QScreen *screen, bool fullScreen)
{
    const QSize pixels = platform::ScreenPixels(screen);
    const qreal ratio = screen->devicePixelRatio();
    QRect area = fullScreen ? screen->geometry() : screen->availableGeometry();
    area.setSize(area.size().boundedTo(
        QSize(int(pixels.width() / ratio), int(pixels.height() / ratio))));
    return area;
}

} // namespace

int main(int argc, char *argv[])
{
    const core::CommandLine options = core::ParseCommandLine({argv + 1, argv + argc});
    language = ui::ChooseLanguage(options.language);
    if (!options.error.empty()) {
        // "quorvanz: <what is wrong>[ <argument>]. Hilfe: quorvanz --help"
        const std::string detail = options.detail.empty() ? "" : " " + options.detail;
        std::fprintf(stderr, "quorvanz: %s%s. %s quorvanz --help\n",
                     early("CommandLine", options.error.c_str()).constData(), detail.c_str(),
                     early("main", QT_TRANSLATE_NOOP("main", "Hilfe:")).constData());
        return 2;
    }
    if (options.help) {
        std::fputs(core::HelpText([](const char *text) {
                       return early("CommandLine", text).toStdString();
                   }).c_str(),
                   stdout);
        return 0;
    }
    if (options.version) {
        std::printf("quorvanz (%s) %s\n", ui::WindowCaption, QUORVANZ_VERSION);
        return 0;
    }
    namedPlatform = !options.platform.empty() ? options.platform
                                              : qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    if (!displayNamed())
        noDisplay();
    platform::NoSessionBusAutolaunch();
    if (platform::NoSilentSessionBus(SessionBusTimeout))
        std::fprintf(stderr, "quorvanz: %s\n",
                     early("main",
                           QT_TRANSLATE_NOOP("main", "der D-Bus-Sitzungsbus antwortet nicht; das "
                                                     "Programm läuft ohne Bildschirmleser "
                                                     "(AT-SPI)."))
                         .constData());
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopId));
    ui::UseLanguage(language);
    platform::UseDetectableAutoRepeat();
    // Where no window manager sizes the window, its size is known before it is built: the
    // first frame's info page is drawn meanwhile.
    const bool windowManager = platform::WindowManagerRunning();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!windowManager && screen)
        TForm1::PrepareInfoPage(windowArea(screen, options.fullScreen).size(), options.zoom,
                                screen->devicePixelRatio());
    TForm1 Form1;
    Form1.setZoom(options.zoom);
    Form1.setProjectorMode(options.large);
    if (options.diagram)
        Form1.Button8->setChecked(true); // pressed now, shown with the simulation
    // The window opens maximised (or in full screen). Where nothing maximises it (no window
    // manager, a kiosk set-up), it takes the screen's available area itself, so that every
    // control is on the screen; the zoom then fits the design area into it. Restored from
    // maximised, it is the design size (as much of it as the screen has room for), centred.
    const QRect available = Form1.screen()->availableGeometry();
    // No smaller than the picture at the smallest zoom, but no larger than the screen either: a
    // small screen at a scale factor of 2 (800 × 600 is 400 × 300 then) has less room than that.
    Form1.setMinimumSize(
        Form1.minimumSize().boundedTo(windowArea(Form1.screen(), options.fullScreen).size()));
    if (!windowManager) {
        Form1.setGeometry(windowArea(Form1.screen(), options.fullScreen));
    } else {
        QRect normal(QPoint(), Form1.size().boundedTo(available.size()));
        normal.moveCenter(available.center());
        Form1.setGeometry(normal);
    }
    if (options.fullScreen)
        Form1.showFullScreen();
    else
        Form1.showMaximized();
    // Where no window manager gives the window the keyboard focus, it takes the focus itself:
    // Tab, the arrows and the focus mark work from the first key, without a click.
    if (!windowManager)
        Form1.activateWindow();
    const int status = application.exec();
    // Qt offers a picture copied by Ctrl+C to the desktop's clipboard manager as it ends, and
    // waits up to 5 s for it: a manager that does not answer within a moment gets nothing (it
    // would not have kept it), and the program ends at once.
    if (QGuiApplication::clipboard()->ownsClipboard()
        && !platform::ClipboardManagerAnswers(ClipboardManagerTimeout))
        QGuiApplication::clipboard()->clear();
    return status;
}
