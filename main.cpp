// Program entry: the application object, the one window, and the event loop until it closes.
#include "platform/locale.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::UseSystemDecimalSeparator();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Sichtbarkeit der Quorvanz"));
    window.showMaximized();
    return application.exec();
}
