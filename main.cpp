// Program entry: the application object, the one window, and the event loop until it closes.
#include "platform/locale.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    platform::UseSystemDecimalSeparator();
    TForm1 Form1;
    Form1.showMaximized();
    return application.exec();
}
