#pragma once

#include "desktop/widgets/widget_handle.h"
#include "platform/text_box.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace platform {

// A text box on screen: a QLineEdit, or a QPlainTextEdit for several
// lines, at the control's geometry. What the player types is reported back
// to the control; what the game sets is shown.
class QtTextBox : public TextBox
{
public:
    QtTextBox(Surface *parent, QWidget *parentWidget, bool multiLine);

    QWidget *widget() const { return m_widget.get(); }
    void setFocus() override;

protected:
    void contentChanged() override;
    void geometryChanged() override;
    void visibilityChanged() override;
    void accessibilityChanged() override;

private:
    QLineEdit *lineEdit() const;
    QPlainTextEdit *plainTextEdit() const;
    void readWidget();

    WidgetHandle<QWidget> m_widget;
    bool m_writing = false;
};

} // namespace platform
