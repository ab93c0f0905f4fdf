/*
 * Keeps a Qt text widget and the game's text box equal in text and selection. Edits by the player
 * run from the widget's signals through readWidget into takeFromWidget, while changes by the game
 * run through contentChanged into the widget. m_writing is set during the second path, so that
 * signals raised by writing are not read back as input. Which widget class is used is settled
 * once, at construction.
 */
#include "desktop/widgets/qt_text_box.h"

#include "desktop/widgets/accessible_roles.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace platform {

namespace {

// A one-line box keeps Enter: the Enter that ends a typed name must not also
// press the dialog's default button.
class OneLineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The base class goes first, so Enter still has its usual effect in the box; accepting the
        // event afterwards keeps it from travelling on to the parent.
        QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }
};

QWidget *makeWidget(QWidget *parentWidget, bool multiLine)
{
    if (!multiLine)
        return new OneLineEdit(parentWidget);
    auto *edit = new QPlainTextEdit(parentWidget);
    // The selection stays visible while another control has the focus.
    QPalette palette = edit->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    edit->setPalette(palette);
    return edit;
}

} // namespace

QtTextBox::QtTextBox(Surface *parent, QWidget *parentWidget, bool multiLine)
    : TextBox(parent, multiLine), m_widget(makeWidget(parentWidget, multiLine))
{
    // textEdited fires only for edits by the user, but the selection and cursor signals also fire
    // when the program makes the change, hence the m_writing check in readWidget.
    if (QLineEdit *edit = lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { readWidget(); });
        QObject::connect(edit, &QLineEdit::selectionChanged, edit, [this] { readWidget(); });
        QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [this] { readWidget(); });
    } else if (QPlainTextEdit *edit = plainTextEdit()) {
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { readWidget(); });
        QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, [this] { readWidget(); });
    }
    contentChanged();
    geometryChanged();
    visibilityChanged();
}

QLineEdit *QtTextBox::lineEdit() const
{
    // The cast is unchecked: it relies on makeWidget having been given the same multiLine flag as
    // the base class.
    return isMultiLine() ? nullptr : static_cast<QLineEdit *>(m_widget.get());
}

QPlainTextEdit *QtTextBox::plainTextEdit() const
{
    return isMultiLine() ? static_cast<QPlainTextEdit *>(m_widget.get()) : nullptr;
}

void QtTextBox::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void QtTextBox::readWidget()
{
    if (m_writing || !m_widget)
        return;
    if (QLineEdit *edit = lineEdit()) {
        const bool selected = edit->hasSelectedText();
        // Without a selection QLineEdit's selectionStart() is -1, so the cursor position stands
        // in. With "nn" selected in "Anna" this reports 1 and 2; with the cursor at the end, 4 and
        // 0.
        takeFromWidget(edit->text(), selected ? edit->selectionStart() : edit->cursorPosition(),
                       selected ? int(edit->selectedText().size()) : 0);
    } else if (QPlainTextEdit *edit = plainTextEdit()) {
        const QTextCursor cursor = edit->textCursor();
        takeFromWidget(edit->toPlainText(), cursor.selectionStart(),
                       cursor.selectionEnd() - cursor.selectionStart());
    }
}

void QtTextBox::contentChanged()
{
    if (!m_widget)
        return;
    // Without this, setText would report its own cursor move before the game's selection has been
    // applied, and that would overwrite the selection still to be written.
    m_writing = true;
    if (QLineEdit *edit = lineEdit()) {
        // A limit of zero or less counts as none and gives QLineEdit's own default length.
        edit->setMaxLength(maxLength() > 0 ? maxLength() : 32767);
        // Equal text is left alone, because setting it again would discard the undo history.
        if (edit->text() != text())
            edit->setText(text());
        if (selectionLength() > 0)
            edit->setSelection(selectionStart(), selectionLength());
        else
            edit->setCursorPosition(selectionStart());
    } else if (QPlainTextEdit *edit = plainTextEdit()) {
        if (edit->toPlainText() != text())
            edit->setPlainText(text());
        QTextCursor cursor = edit->textCursor();
        // The first call drops the anchor and the second drags the cursor away from it: start 3
        // and length 4 select from 3 to 7. Length 0 leaves a bare cursor.
        cursor.setPosition(selectionStart());
        cursor.setPosition(selectionStart() + selectionLength(), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
    m_writing = false;
}

void QtTextBox::geometryChanged()
{
    if (m_widget)
        m_widget->setGeometry(left(), top(), width(), height());
}

void QtTextBox::visibilityChanged()
{
    if (m_widget)
        m_widget->setVisible(isVisible());
}

void QtTextBox::accessibilityChanged()
{
    if (m_widget)
        showAccessibility(*m_widget.get(), *this);
}

} // namespace platform
