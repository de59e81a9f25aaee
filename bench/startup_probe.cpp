// A Qt generic plugin that ends a program as soon as its first window has been shown and
// drawn, with an exit status of its own.  The start-up benchmark loads it into a program from
// outside, through Qt's own environment variables, so that the programs need no hook:
//
//     QT_PLUGIN_PATH=<build>/bench/plugins QT_QPA_GENERIC_PLUGINS=startupprobe <program>
//
// Qt creates the probe while it constructs the application object.  The probe watches the
// events of the whole application; at the first expose event of a window it asks the event
// loop, through a zero timer, to end once the expose (and so the first painting) is done.
// The program then returns from its event loop and ends the ordinary way.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>

#include "bench/startup_probe.h"

namespace {

class FirstExposeQuits : public QObject {
public:
    FirstExposeQuits() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!quitting_ && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            quitting_ = true;
            QTimer::singleShot(0, this, [] { QCoreApplication::exit(kStartupProbeShownStatus); });
        }
        return false;
    }

private:
    bool quitting_ = false;
};

}  // namespace

class StartupProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startup_probe.json")

public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("startupprobe"), Qt::CaseInsensitive) != 0) return nullptr;
        return new FirstExposeQuits;  // Qt deletes it with the application
    }
};

#include "startup_probe.moc"
