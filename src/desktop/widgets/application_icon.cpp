#include "desktop/widgets/application_icon.h"

#include "platform/png_picture.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::array kBuiltInSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The pictures built into the program, read when a window asks for one and
// not kept: held as pixmaps they would cost a third of a megabyte for as
// long as the game runs, to be looked at only when a window is made.
class BuiltInIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The smallest picture that covers the size, else the largest.
        int chosen = kBuiltInSizes.back();
        for (int side : kBuiltInSizes) {
            if (side >= size.width() && side >= size.height()) {
                chosen = side;
                break;
            }
        }
        QPixmap picture = QPixmap::fromImage(
            readPngPicture(QStringLiteral(":/icons/icon-%1.png").arg(chosen)));
        if (picture.isNull() || picture.size() == size)
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kBuiltInSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), kBuiltInSizes.back()});
        return QSize(side, side);
    }
    QIconEngine *clone() const override { return new BuiltInIconEngine; }
    QString key() const override { return QStringLiteral("ZonkoFlarqBuiltIn"); }
};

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
    return QIcon::fromTheme(desktopId, QIcon(new BuiltInIconEngine));
}

void setApplicationIconAfterFirstFrame(const QString &desktopId)
{
    auto *waiter = new IconAfterFirstFrame(desktopId, QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(waiter);
}

} // namespace platform
