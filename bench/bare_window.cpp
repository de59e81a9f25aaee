// The baseline of the start-up benchmark: the least a Qt Widgets program does to show a
// window.  It runs until it is closed, as a form program does.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}
