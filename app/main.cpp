// Tirasol: starting the program creates the main menu and shows it.
#include <QApplication>

#include "app/font_configuration.h"
#include "app/qt_translation.h"
#include "app/window_registry.h"
#include "windows/common/qt_text.h"

int main(int argc, char** argv) {
    tirasol::FontConfigurationLoader fonts;
    QApplication application(argc, argv);
    tirasol::installSpanishQtTexts(application);
    fonts.wait();
    QApplication::setApplicationName(tirasol::fromUtf8(tirasol::applicationTitle));
    // The installed desktop entry's name (data/CMakeLists.txt), by which a
    // Wayland desktop finds the program's name and icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(TIRASOL_APP_ID));
    // Windows are hidden and shown by the registry; only "Salir" ends the run.
    QApplication::setQuitOnLastWindowClosed(false);

    tirasol::QtMessageBoxes messages;
    tirasol::WindowRegistry registry(messages, tirasol::createProgramWindow, [] { QCoreApplication::exit(0); });
    registry.showWindow(tirasol::WindowId::Form1);
    return QApplication::exec();
}
