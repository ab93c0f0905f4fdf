#include "desktop/widgets/qt_main_window.h"

#include "desktop/widgets/game_window_widget.h"
#include "desktop/widgets/input_mapping.h"
#include "platform/logging.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace platform {

QtMainWindow::QtMainWindow()
{
    m_window = std::make_unique<GameWindowWidget>(*this);
    // The client area shows the frame, drawn afresh on every resize: a few
    // hundred drawings, cheaper kept as they are than as a whole-window picture.
    m_client = std::make_unique<QtSurface>(nullptr, rgb(96, 96, 96), m_window.get(),
                                           QtSurface::Placement::ByWindow,
                                           PixelCanvas::Keeping::Drawings);
    m_client->onWidgetResized = [this] { clientResized(); };
    m_window->setCentralWidget(m_client->widget());
    m_window->resize(450, 550);
}

QtMainWindow::~QtMainWindow() = default;

void QtMainWindow::setTitle(const QString &title)
{
    m_window->setWindowTitle(title);
}

bool QtMainWindow::isActive() const
{
    return QApplication::activeWindow() == m_window.get();
}

bool QtMainWindow::isMinimized() const
{
    return m_window->isMinimized();
}

bool QtMainWindow::isMaximized() const
{
    return m_window->isMaximized();
}

int QtMainWindow::outerLeft() const
{
    return m_window->frameGeometry().x();
}

int QtMainWindow::outerTop() const
{
    return m_window->frameGeometry().y();
}

int QtMainWindow::outerWidth() const
{
    return outerSize().width();
}

int QtMainWindow::outerHeight() const
{
    return outerSize().height();
}

QSize QtMainWindow::outerSize() const
{
    if (m_window->isFullScreen() && !m_outerBeforeFullScreen.isEmpty())
        return m_outerBeforeFullScreen;
    // Until the window system has framed the window, the size asked for is
    // the size it will have: a window closed that early keeps it.
    if (!m_wantedOuter.isEmpty() && m_window->windowState() == Qt::WindowNoState
        && m_window->size() == m_wantedInner)
        return m_wantedOuter;
    return m_window->frameGeometry().size();
}

void QtMainWindow::setOuterSize(int width, int height)
{
    m_wantedOuter = QSize(width, height);
    applyWantedOuter();
}

void QtMainWindow::applyWantedOuter()
{
    m_wantedFrame = frameExtra();
    m_wantedInner = (m_wantedOuter - m_wantedFrame).expandedTo(QSize(1, 1));
    m_window->resize(m_wantedInner);
}

void QtMainWindow::setMinimumOuterSize(int width, int height)
{
    m_minimumOuter = QSize(width, height);
    applyMinimum();
}

void QtMainWindow::centreOnScreen()
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    // The free part of the screen, so that a panel does not cover the window.
    const QRect area = screen->availableGeometry();
    const QSize outer = outerSize();
    m_window->move(area.x() + (area.width() - outer.width()) / 2,
                   area.y() + (area.height() - outer.height()) / 2);
}

int QtMainWindow::screenWidth() const
{
    const QScreen *screen = m_window->screen();
    return screen ? screen->geometry().width() : 0;
}

int QtMainWindow::screenHeight() const
{
    const QScreen *screen = m_window->screen();
    return screen ? screen->geometry().height() : 0;
}

void QtMainWindow::setMaximized()
{
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized)
                             | Qt::WindowMaximized);
}

bool QtMainWindow::isFullScreen() const
{
    return m_window->isFullScreen();
}

void QtMainWindow::setFullScreen(bool on)
{
    // The window state keeps maximized under full screen, so that leaving
    // it returns to the size the player had.
    if (on == m_window->isFullScreen())
        return;
    if (on)
        m_outerBeforeFullScreen = outerSize();
    const Qt::WindowStates state = m_window->windowState() & ~Qt::WindowMinimized;
    m_window->setWindowState(on ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
    qCDebug(lcWindow) << "full screen" << on;
}

QMainWindow &QtMainWindow::widget()
{
    return *m_window;
}

void QtMainWindow::showAndActivate()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    qCDebug(lcWindow) << "main window shown at" << m_window->frameGeometry();
}

void QtMainWindow::reactivate()
{
    if (m_window->isVisible() && !QApplication::activeWindow())
        m_window->activateWindow();
}

void QtMainWindow::keyPressed(const QKeyEvent &event)
{
    const int key = virtualKeyCode(event.key());
    if (key == 0 || !onKeyDown)
        return;
    onKeyDown(key, shiftState(event.modifiers()));
}

void QtMainWindow::windowResized()
{
    reportResize();
}

void QtMainWindow::clientResized()
{
    // A resize of the window is reported once the window itself hears of
    // it, after its layout has placed the client area: the game may resize
    // the window again from its handler, and a layout entered from inside
    // its own run would leave the client at the old size. From here comes
    // only a client area that changed inside an unchanged window (a menu
    // bar coming or going).
    if (m_window->size() == m_reportedWindowSize)
        reportResize();
}

void QtMainWindow::stateChanged()
{
    reportResize();
}

void QtMainWindow::firstShown()
{
    // The client's first size usually arrives with the show itself; the
    // game still hears of the first show when it did not.
    if (!m_resizeReported)
        reportResize();
}

void QtMainWindow::frameMayHaveChanged()
{
    applyMinimum();
    // A size asked for before the window system framed the window took the
    // frame as nothing; once the frame is known the outer size is made good,
    // so that the size stored at the end is the size asked for at the start.
    // Only while the window still has the size given then: a size the player
    // or the window system chose stays.
    if (m_wantedOuter.isEmpty() || frameExtra() == m_wantedFrame)
        return;
    if (m_window->windowState() != Qt::WindowNoState || m_window->size() != m_wantedInner) {
        m_wantedOuter = QSize();
        return;
    }
    qCDebug(lcWindow) << "frame now" << frameExtra() << "outer size made good" << m_wantedOuter;
    applyWantedOuter();
}

void QtMainWindow::closing()
{
    // The first closing ends the program; no second shutdown runs.
    if (m_closed)
        return;
    m_closed = true;
    qCDebug(lcWindow) << "main window closing";
    if (onClose)
        onClose();
    QCoreApplication::quit();
}

void QtMainWindow::reportResize()
{
    m_resizeReported = true;
    m_reportedWindowSize = m_window->size();
    if (const QWidget *area = m_window->centralWidget())
        m_client->setGeometry(0, 0, area->width(), area->height());
    qCDebug(lcWindow) << "client area" << m_client->width() << "x" << m_client->height()
                        << "window state" << m_window->windowState();
    if (onResize)
        onResize();
}

QSize QtMainWindow::frameExtra() const
{
    return m_window->frameGeometry().size() - m_window->size();
}

void QtMainWindow::applyMinimum()
{
    if (m_minimumOuter.isEmpty())
        return;
    // The window system knows the frame only once the window is shown, so
    // the inner minimum is worked out again whenever the frame may change.
    const QSize inner = (m_minimumOuter - frameExtra()).expandedTo(QSize(0, 0));
    if (m_window->minimumSize() != inner)
        m_window->setMinimumSize(inner);
}

} // namespace platform
