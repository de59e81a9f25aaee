#include "forms/program_icon.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QSize>
#include <QString>

// Q_INIT_RESOURCE declares a function and so stands outside every namespace.  Called by
// name, it also keeps the linker from dropping the resource from the static library.
static void load_program_icon_resource() { Q_INIT_RESOURCE(program_icon); }

namespace forms {

void show_program_icon() {
    load_program_icon_resource();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/program_icon/%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
    // A Wayland compositor shows no window icon of the program's own: it takes the icon of
    // the menu entry that bears this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(EXERCISES_APP_ID ".") +
                                        QCoreApplication::applicationName());
}

}  // namespace forms
