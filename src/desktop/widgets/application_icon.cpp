#include "desktop/widgets/application_icon.h"

#include "platform/png_picture.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace platform {

namespace {

// Waits for the first window to be exposed. The exposure draws the window
// before the events queued meanwhile run, so the icon is set after it.
class IconAfterFirstFrame : public QObject
{
public:
    IconAfterFirstFrame(QString desktopId, QObject *parent)
        : QObject(parent), m_desktopId(std::move(desktopId))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed() && !m_due) {
            m_due = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(applicationIcon(m_desktopId));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_desktopId;
    bool m_due = false;
};

} // namespace

QIcon applicationIcon(const QString &desktopId)
{
    QIcon builtIn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        builtIn.addPixmap(QPixmap::fromImage(
            readPngPicture(QStringLiteral(":/icons/icon-%1.png").arg(size))));
    }
    return QIcon::fromTheme(desktopId, builtIn);
}

void setApplicationIconAfterFirstFrame(const QString &desktopId)
{
    auto *waiter = new IconAfterFirstFrame(desktopId, QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(waiter);
}

} // namespace platform
