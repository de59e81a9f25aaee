#include "forms/program_icon.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QString>

// Q_INIT_RESOURCE declares a function and so stands outside every namespace.  Called by
// name, it also keeps the linker from dropping the resource from the static library.
static void load_program_icon_resource() { Q_INIT_RESOURCE(program_icon); }

namespace forms {

void identify_to_desktop() {
    load_program_icon_resource();
    // The sizes a window's icon is drawn at: title bar, task-bar button, window switcher, up
    // to twice the usual pixel density.  An X11 window carries every size it is given to the
    // server as it maps, so the larger drawings are left to the menu entry's icon.
    QIcon icon;
    for (int size : {EXERCISES_WINDOW_ICON_SIZES}) {
        QImageReader reader(QStringLiteral(":/program_icon/%1.png").arg(size), "png");
        // The format is known: no image-format plugin is asked to recognise the file.
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QGuiApplication::setWindowIcon(icon);
    // A Wayland compositor shows no window icon of the program's own: it takes the icon of
    // the menu entry that bears this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(EXERCISES_APP_ID ".") +
                                        QCoreApplication::applicationName());
}

}  // namespace forms
