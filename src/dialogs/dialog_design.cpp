/*
 * Builds dialogs, labels and buttons from measurements in twips. Every position and size goes
 * through the px converter on its way to the toolkit, so one design serves screens of different
 * density; at 15 twips per pixel, 1500 twips become 100 pixels. The caller owns what is returned.
 */
#include "dialogs/dialog_design.h"

namespace dialog_design {

QFont font(bool bold, double points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // The hint steers Qt to another sans-serif face where the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    // The size is fractional by default, and setPointSize would take only whole points.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

std::unique_ptr<platform::Dialog> makeDialog(platform::Platform &toolkit, const Twips &px,
                                             platform::DialogFrame frame, const QString &title,
                                             int widthTwips, int heightTwips,
                                             platform::Rgb background)
{
    auto dialog = toolkit.createDialog(frame);
    dialog->setTitle(title);
    dialog->setClientSize(px(widthTwips), px(heightTwips));
    dialog->client().setBackground(background);
    // Clearing comes last, once the size and background colour are set.
    dialog->client().clear();
    return dialog;
}

std::unique_ptr<platform::Label> makeLabel(platform::Platform &toolkit, platform::Surface &parent,
                                           const Twips &px, const QString &text, int leftTwips,
                                           int topTwips, const QFont &font, platform::Rgb colour)
{
    auto label = toolkit.createLabel(parent);
    label->setFont(font);
    label->setTextColour(colour);
    label->setAutoSize(true);
    label->setText(text);
    label->move(px(leftTwips), px(topTwips));
    return label;
}

std::unique_ptr<platform::Button> makeButton(platform::Platform &toolkit, platform::Surface &parent,
                                             const Twips &px, const QString &caption, int leftTwips,
                                             int topTwips, int widthTwips, int heightTwips)
{
    auto button = toolkit.createButton(parent);
    button->setCaption(caption);
    button->setGeometry(px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips));
    return button;
}

} // namespace dialog_design
