// The yardstick for the program's start: a Qt application that shows one
// empty top-level window, built with the same flags.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(400, 300);
    window.show();
    return application.exec();
}
