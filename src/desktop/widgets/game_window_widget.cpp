#include "desktop/widgets/game_window_widget.h"

#include "desktop/widgets/qt_main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWindow>

namespace platform {

GameWindowWidget::GameWindowWidget(QtMainWindow &owner) : m_owner(owner)
{
    // With no widget inside ever taking the focus, keys come here.
    setFocusPolicy(Qt::StrongFocus);
}

bool GameWindowWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Taken here, before QWidget::event() would spend Tab on moving
        // the focus; the arrows and Tab are the game's keys.
        m_owner.keyPressed(*static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::WindowStateChange: {
        const bool handled = QMainWindow::event(event);
        m_owner.stateChanged();
        return handled;
    }
    default:
        return QMainWindow::event(event);
    }
}

void GameWindowWidget::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_owner.frameMayHaveChanged();
    if (!m_shown) {
        m_shown = true;
        // A window manager frames the window before it first shows it on
        // screen, and tells no widget: the exposure is the first sign.
        if (QWindow *window = windowHandle())
            window->installEventFilter(this);
        m_owner.firstShown();
    }
}

bool GameWindowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle())
        m_owner.frameMayHaveChanged();
    return QMainWindow::eventFilter(watched, event);
}

void GameWindowWidget::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    m_owner.frameMayHaveChanged();
}

void GameWindowWidget::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_owner.frameMayHaveChanged();
    m_owner.windowResized();
}

void GameWindowWidget::closeEvent(QCloseEvent *event)
{
    m_owner.closing();
    event->accept();
}

} // namespace platform
