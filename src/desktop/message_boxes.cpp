/*
 * Builds ready-to-run message boxes and hands each to the caller, who owns it and decides when to
 * run it. One shared builder sets the text format and button captions.
 */
#include "desktop/message_boxes.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace platform {

namespace {

struct Caption
{
    QMessageBox::StandardButton button;
    const char *text;
};

// The texts are only marked here and are translated when a box is made, so they follow the
// language of that moment. A button without a row keeps the toolkit's caption.
constexpr Caption kCaptions[] = {
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("Messages", "&Yes")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("Messages", "&No")},
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("Messages", "OK")},
};

std::unique_ptr<QMessageBox> makeBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                     const QString &text, QMessageBox::StandardButtons buttons)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    // Without this, Qt could take text that looks like markup for rich text.
    box->setTextFormat(Qt::PlainText);
    // button() gives null for a button the box lacks, so an error box skips Yes and No.
    for (const Caption &caption : kCaptions)
        if (QAbstractButton *button = box->button(caption.button))
            button->setText(QCoreApplication::translate("Messages", caption.text));
    return box;
}

} // namespace

std::unique_ptr<QMessageBox> makeQuestionBox(QWidget *parent, const QString &title, const QString &question)
{
    auto box = makeBox(parent, QMessageBox::NoIcon, title, question, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

std::unique_ptr<QMessageBox> makeErrorBox(QWidget *parent, const QString &title, const QString &message)
{
    return makeBox(parent, QMessageBox::Critical, title, message, QMessageBox::Ok);
}

} // namespace platform
