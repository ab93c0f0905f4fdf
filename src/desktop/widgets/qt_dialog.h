#pragma once

#include "desktop/widgets/qt_surface.h"
#include "platform/dialog.h"

#include <QSize>

#include <memory>

class QWidget;

namespace platform {

class QtMainWindow;

// A dialog window on screen: a QDialog owned by the main window, fixed in
// size, whose only child is the client-area surface. Keys reach the
// dialog's handler before the control with the focus.
class QtDialog : public Dialog
{
public:
    QtDialog(DialogFrame frame, QtMainWindow &owner);
    ~QtDialog() override;

    Surface &client() override { return *m_client; }
    void setTitle(const QString &title) override;
    QString title() const override;
    void setClientSize(int width, int height) override;
    int outerLeft() const override;
    int outerTop() const override;
    int outerWidth() const override;
    int outerHeight() const override;
    void moveTo(int outerLeft, int outerTop) override;
    void centreOnScreen() override;
    void showModal() override;
    void showModeless() override;
    void hide() override;
    bool isVisible() const override;

    QWidget *widget() const;

private:
    class Window;
    // Frame and title bar around the client area.
    QSize frameExtra() const;

    DialogFrame m_frame;
    QtMainWindow &m_owner;
    // Declared before the window, so the window and its widgets go first
    // and the client finds its widget already gone.
    std::unique_ptr<QtSurface> m_client;
    std::unique_ptr<Window> m_window;
};

} // namespace platform
