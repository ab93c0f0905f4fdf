#pragma once

#include "desktop/widgets/qt_surface.h"
#include "platform/main_window.h"

#include <QSize>

#include <memory>

class QKeyEvent;
class QMainWindow;

namespace platform {

class GameWindowWidget;

// The main window on screen: a QMainWindow whose central widget is the
// client-area surface (room is left above it for a menu bar). It sees every
// key before anything else does, arrows and Tab included, and reports every
// change of size or window state to the game.
class QtMainWindow : public MainWindow
{
public:
    QtMainWindow();
    ~QtMainWindow() override;

    Surface &client() override { return *m_client; }
    void setTitle(const QString &title) override;
    bool isActive() const override;
    bool isMinimized() const override;
    bool isMaximized() const override;
    int outerLeft() const override;
    int outerTop() const override;
    int outerWidth() const override;
    int outerHeight() const override;
    void setOuterSize(int width, int height) override;
    void setMinimumOuterSize(int width, int height) override;
    void centreOnScreen() override;
    int screenWidth() const override;
    int screenHeight() const override;
    void setMaximized() override;
    bool isFullScreen() const override;
    void setFullScreen(bool on) override;
    void show() override { showAndActivate(); }

    QMainWindow &widget();
    // Shows the window and makes it the active one: without a window
    // manager nothing else would, and the game loop ticks only while its
    // window is active.
    void showAndActivate();
    // After a modal window has closed: the game window is active again,
    // also where no window manager hands the activation back.
    void reactivate();

    // Frame and title bar the window system puts around a window of ours.
    QSize frameExtra() const;

    // From the window widget.
    void keyPressed(const QKeyEvent &event);
    void windowResized();
    void stateChanged();
    void firstShown();
    void frameMayHaveChanged();
    void closing();

private:
    void clientResized();
    void reportResize();
    void applyMinimum();
    void applyWantedOuter();
    QSize outerSize() const;

    // Declared before the window, so the window and its widgets go first
    // and the client finds its widget already gone.
    std::unique_ptr<QtSurface> m_client;
    std::unique_ptr<GameWindowWidget> m_window;
    QSize m_minimumOuter;
    // The outer size last asked for, with the frame and inner size it was
    // worked out from; empty once the window has been resized otherwise.
    QSize m_wantedOuter;
    QSize m_wantedFrame;
    QSize m_wantedInner;
    QSize m_reportedWindowSize;
    // The outer size before full screen: the size the window returns to,
    // and the size it reports (and the store keeps) while full screen.
    QSize m_outerBeforeFullScreen;
    bool m_resizeReported = false;
    bool m_closed = false;
};

} // namespace platform
