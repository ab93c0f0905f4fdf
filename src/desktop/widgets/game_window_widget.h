/*
 * Turns Qt's window events into calls on the owner, which is held by reference and so must outlive
 * event delivery.
 */
#pragma once

#include <QMainWindow>

namespace platform {

class QtMainWindow;

// The QMainWindow behind QtMainWindow; it passes its events on.
class GameWindowWidget : public QMainWindow
{
public:
    explicit GameWindowWidget(QtMainWindow &owner);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QtMainWindow &m_owner;
    // Set on the first show, so hiding and showing again doesn't repeat firstShown().
    bool m_shown = false;
};

} // namespace platform
