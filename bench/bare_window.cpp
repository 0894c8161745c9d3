// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark (bench/first_frame.sh): an empty Qt Widgets window,
// started the way the program starts its window (the Fusion style; sized to the screen's
// available area and shown maximised), so that the two first frames compare like for like.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return application.exec();
}
