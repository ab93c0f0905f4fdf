#include "desktop/widgets/qt_dialog.h"

#include "desktop/widgets/input_mapping.h"
#include "desktop/widgets/qt_main_window.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace platform {

// The dialog's window. Closing it (close box or Escape) asks the game first;
// a key anywhere in it reaches the game's handler before the focused control.
class QtDialog::Window : public QDialog
{
public:
    Window(QtDialog &dialog, QWidget *owner, Qt::WindowFlags flags)
        : QDialog(owner, flags), m_dialog(dialog)
    {
    }

    // The window system's window, made without marking the dialog native:
    // winId() would, and Qt then makes every other child of the dialog's
    // parent (the main window's menu bar and client area) a window as well.
    void createPlatformWindow() { create(); }

    void reject() override
    {
        if (m_dialog.onCloseBox)
            m_dialog.onCloseBox();
        QDialog::reject();
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && m_dialog.onActivate)
            m_dialog.onActivate();
        // Our dialogs have no minimize button, but some window managers
        // (openbox) offer it anyway and then minimize the whole game with
        // the dialog, leaving a player without a panel no way back. The
        // dialog and the game come back at once instead.
        if (event->type() == QEvent::WindowStateChange && isMinimized())
            QTimer::singleShot(0, this, [this] { comeBackFromMinimized(); });
        return QDialog::event(event);
    }
    void showEvent(QShowEvent *event) override
    {
        qApp->installEventFilter(this);
        QDialog::showEvent(event);
        // Without a window manager nothing else makes a new window active.
        activateWindow();
    }
    void hideEvent(QHideEvent *event) override
    {
        qApp->removeEventFilter(this);
        QDialog::hideEvent(event);
    }
    // A key press travels from the focused widget up through its parents,
    // each delivery passing here; the game hears of it once, on arrival.
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !m_dialog.onKeyDown)
            return false;
        auto *widget = qobject_cast<QWidget *>(receiver);
        if (!widget || (widget != this && !isAncestorOf(widget)))
            return false;
        const bool passedOn = event == m_pressArrived && m_arrivedAt
                              && widget != m_arrivedAt && widget->isAncestorOf(m_arrivedAt);
        m_pressArrived = event;
        m_arrivedAt = widget;
        if (passedOn)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        if (const int key = virtualKeyCode(press->key()))
            m_dialog.onKeyDown(key, shiftState(press->modifiers()));
        return false;
    }

private:
    void comeBackFromMinimized()
    {
        if (!isVisible() || !isMinimized())
            return;
        QWidget &game = m_dialog.m_owner.widget();
        if (game.isMinimized())
            game.setWindowState(game.windowState() & ~Qt::WindowMinimized);
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    }

    QtDialog &m_dialog;
    const QEvent *m_pressArrived = nullptr;
    QPointer<QWidget> m_arrivedAt;
};

namespace {

Qt::WindowFlags flagsFor(DialogFrame frame)
{
    if (frame == DialogFrame::Borderless)
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace

QtDialog::QtDialog(DialogFrame frame, QtMainWindow &owner)
    : m_frame(frame), m_owner(owner),
      m_window(std::make_unique<Window>(*this, &owner.widget(), flagsFor(frame)))
{
    m_window->setSizeGripEnabled(false);
    m_client = std::make_unique<QtSurface>(nullptr, 0, m_window.get());
    m_client->show();
}

QtDialog::~QtDialog() = default;

QWidget *QtDialog::widget() const
{
    return m_window.get();
}

void QtDialog::setTitle(const QString &title)
{
    m_window->setWindowTitle(title);
}

QString QtDialog::title() const
{
    return m_window->windowTitle();
}

void QtDialog::setClientSize(int width, int height)
{
    m_window->setFixedSize(std::max(width, 1), std::max(height, 1));
    m_client->setGeometry(0, 0, width, height);
}

QSize QtDialog::frameExtra() const
{
    if (m_frame == DialogFrame::Borderless)
        return {0, 0};
    // Before it is first shown the window system has not framed the dialog
    // yet; it will frame it as it framed the main window.
    if (m_window->isVisible())
        return m_window->frameGeometry().size() - m_window->size();
    return m_owner.frameExtra();
}

int QtDialog::outerLeft() const
{
    return m_window->frameGeometry().x();
}

int QtDialog::outerTop() const
{
    return m_window->frameGeometry().y();
}

int QtDialog::outerWidth() const
{
    return m_window->width() + frameExtra().width();
}

int QtDialog::outerHeight() const
{
    return m_window->height() + frameExtra().height();
}

void QtDialog::moveTo(int outerLeft, int outerTop)
{
    // A top-level window's position is that of its frame.
    m_window->move(outerLeft, outerTop);
}

void QtDialog::centreOnScreen()
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    moveTo(area.x() + (area.width() - outerWidth()) / 2,
           area.y() + (area.height() - outerHeight()) / 2);
}

void QtDialog::showModal()
{
    m_window->exec();
    m_owner.reactivate();
}

void QtDialog::showModeless()
{
    // Over a modal window that is open, the dialog belongs to that window:
    // otherwise the modal window would keep every key and click from it, and
    // the window system would put it behind. It stays modeless all the same.
    const QWidget *modal = QApplication::activeModalWidget();
    const QWidget *above = modal && modal != m_window.get() ? modal : &m_owner.widget();
    m_window->createPlatformWindow();
    if (QWindow *own = m_window->windowHandle()) {
        QWindow *parent = above->windowHandle();
        if (parent && own->transientParent() != parent) {
            if (m_window->isVisible())
                m_window->hide();
            own->setTransientParent(parent);
        }
    }
    m_window->setModal(false);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QtDialog::hide()
{
    m_window->hide();
}

bool QtDialog::isVisible() const
{
    return m_window->isVisible();
}

} // namespace platform
