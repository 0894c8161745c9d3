// Program entry: the application object, the one window, and the event loop until it closes.
// Without a display to open the window on, it says so in one line and exits with status 1.
// --help lists the options and keys (no display needed); an unknown option exits with status 2.
#include "platform/locale.h"
#include "platform/x11.h"
#include "ui/CommandLine.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr char DesktopId[] = "org.quorvanz.sichtbarkeit";

void noDisplay()
{
    std::fputs("quorvanz: keine grafische Anzeige gefunden. Starten Sie das Programm in einer "
               "grafischen Sitzung oder ohne Bildschirm mit: xvfb-run -a quorvanz\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// While the application object is created: Qt's own page of messages about a missing display
// gives way to the one line above, and its abort to exit status 1.
void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        noDisplay();
    const bool platformNoise = context.category && QByteArray(context.category).startsWith("qt.qpa");
    if (!platformNoise)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool displayNamed()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    const ui::CommandLine options = ui::ParseCommandLine({argv + 1, argv + argc});
    if (!options.error.empty()) {
        std::fprintf(stderr, "quorvanz: %s. Hilfe: quorvanz --help\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(ui::HelpText().c_str(), stdout);
        return 0;
    }
    if (!displayNamed())
        noDisplay();
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopId));
    platform::UseSystemDecimalSeparator();
    platform::UseDetectableAutoRepeat();
    TForm1 Form1;
    Form1.showMaximized();
    return application.exec();
}
