// Tirasol: starting the program creates the main menu and shows it.
#include <QApplication>
#include <QImage>
#include <thread>

#ifdef TIRASOL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "app/window_registry.h"

int main(int argc, char** argv) {
    // After the connection to the window system, the largest parts of the
    // start are reading the font configuration (some forty small files and
    // the font caches) and finding the image readers for the menu's pictures.
    // Neither needs the connection, so both run on another thread meanwhile.
    std::thread warmUp([] {
#ifdef TIRASOL_HAVE_FONTCONFIG
        FcInit();
#endif
        QImage(QStringLiteral(":/assets/globe-16.png"));
    });
    QApplication application(argc, argv);
    warmUp.join();
    QApplication::setApplicationName(QString::fromLatin1(tirasol::applicationTitle));
    // Windows are hidden and shown by the registry; only "Salir" ends the run.
    QApplication::setQuitOnLastWindowClosed(false);

    tirasol::QtMessageBoxes messages;
    tirasol::WindowRegistry registry(messages, tirasol::createProgramWindow, [] { QCoreApplication::exit(0); });
    registry.showWindow(tirasol::WindowId::Form1);
    return QApplication::exec();
}
