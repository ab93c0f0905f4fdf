/*
 * Builds and shows the About window. ShowAbout has CreateAbout build it on the first call and
 * shows the same window again afterwards, since closing it just hides it. CreateAbout lays out
 * labels, rules, logo and button at positions given in twips, which px turns into pixels, and then
 * adjusts what depends on the real size of a text or picture: the logo, the two links and the
 * Close button.
 */
#include "dialogs/dialog_design.h"
#include "dialogs/room_for_text.h"
#include "engine/form_vorn.h"
#include "platform/png_picture.h"
#include "shell/shell_windows.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

using dialog_design::Twips;

// Sizes here and the tops in CreateAbout are in twips. At 15 twips per pixel the window is 208 by
// 271 pixels.
constexpr int kWidth = 3120;
constexpr int kHeight = 4065;
constexpr int kMargin = 210; // the rules and lines keep this far from the sides
constexpr platform::Rgb kRuleColour = platform::rgb(192, 192, 192);

// A label as wide as the window between its margins, its text centred.
std::unique_ptr<platform::Label> centredLine(platform::Platform &toolkit, platform::Surface &parent,
                                             const Twips &px, const QString &text, int top,
                                             const QFont &font, platform::Rgb colour)
{
    // The label runs from 60 to 3060 twips; its width stays fixed here, and the text is centred
    // inside it.
    auto label = toolkit.createLabel(parent);
    label->setFont(font);
    label->setTextColour(colour);
    label->setAlignment(platform::Alignment::Centre);
    label->setText(text);
    // One line high, also while the text is still empty.
    label->setGeometry(px(60), px(top), px(kWidth - 120),
                       platform::textExtent(QStringLiteral("Xg"), font).height());
    return label;
}

// A horizontal line made of a surface filled with its own colour. The height of 1 does not go
// through px, so it stays one pixel at any density; the width is 3120 - 420 = 2700 twips.
std::unique_ptr<platform::Surface> rule(platform::Platform &toolkit, platform::Surface &parent,
                                        const Twips &px, int top)
{
    auto line = toolkit.createSurface(parent, kRuleColour);
    line->setGeometry(px(kMargin), px(top), px(kWidth - 2 * kMargin), 1);
    line->clear();
    return line;
}

QFont linkFont()
{
    QFont font = dialog_design::font();
    font.setUnderline(true);
    return font;
}

} // namespace

// The callbacks set below capture this and reach the window through FormAbout, so both have to
// outlive any click. Title, version and translated texts are fixed when the window is built.
void FormVorn::CreateAbout()
{
    const Twips px(m_platform.twipsPerPixel());
    FormAbout = std::make_unique<AboutWindow>();
    AboutWindow &about = *FormAbout;
    about.window = dialog_design::makeDialog(
        m_platform, px, platform::DialogFrame::Fixed,
        QCoreApplication::translate("About", "About %1 v%2").arg(ApplicationName(), CurrentVersion()),
        kWidth, kHeight, dialog_design::kBackground);
    platform::Surface &client = about.window->client();

    about.LabelVersion = centredLine(m_platform, client, px,
                                     ApplicationName() + QStringLiteral(" v") + CurrentVersion(), 120,
                                     dialog_design::font(true), dialog_design::kHeading);
    about.ImageLogo = m_platform.createImageView(client);
    about.ImageLogo->setPicture(platform::readPngPicture(QStringLiteral(":/assets/about_logo.png")));
    // The picture has to be set first, because the centring uses the width of the image view.
    about.ImageLogo->move((client.width() - about.ImageLogo->width()) / 2, px(420));

    const QFont text = dialog_design::font();
    const QString makers = QCoreApplication::translate("About", "The Zonko Flarq developers");
    // credits owns these labels and keeps them for as long as the AboutWindow exists; nothing here
    // changes them later.
    about.credits.push_back(centredLine(m_platform, client, px,
                                        QCoreApplication::translate("About", "Concept, Design and Programming"), 1410,
                                        text, dialog_design::kText));
    about.credits.push_back(centredLine(m_platform, client, px, makers, 1620, text,
                                        dialog_design::kText));
    about.credits.push_back(centredLine(m_platform, client, px,
                                        QCoreApplication::translate("About", "Music: %1").arg(makers), 1920, text,
                                        dialog_design::kText));
    about.credits.push_back(centredLine(m_platform, client, px,
                                        QCoreApplication::translate("About", "Download more games at:"), 2280,
                                        dialog_design::font(true), dialog_design::kHeading));

    // Just the host is shown, without scheme or path; a click opens the whole address.
    about.LabelWeb = centredLine(m_platform, client, px, QUrl(MakerWebAddress()).host(), 2490,
                                 linkFont(), dialog_design::kText);
    about.Rule1 = rule(m_platform, client, px, 2790);
    about.LabelMail = centredLine(m_platform, client, px,
                                  QCoreApplication::translate("About", "email: %1").arg(MakerMailAddress()), 2910, linkFont(),
                                  dialog_design::kText);
    about.Rule2 = rule(m_platform, client, px, 3210);
    for (platform::Label *link : {about.LabelWeb.get(), about.LabelMail.get()}) {
        // Only the text is the link, not the empty ends of the line.
        link->setAutoSize(true);
        // The shrunken label would stay at the left end of its line, so it is centred again by its
        // new width: a 100-pixel link in a 208-pixel client goes to (208 - 100) / 2 = 54.
        link->move((client.width() - link->width()) / 2, link->top());
        link->setLink(true);
    }
    about.LabelWeb->onMouseDown = [this](int button, int, int, int) {
        if (button == 1)
            StartDoc(MakerWebAddress(), true);
    };
    about.LabelMail->onMouseDown = [this](int button, int, int, int) {
        if (button == 1)
            StartDoc(QStringLiteral("mailto:") + MakerMailAddress(), false);
    };

    // The designed left edge is (3120 - 1125) / 2 = 997 twips, the half twip being dropped.
    about.CommandClose = dialog_design::makeButton(m_platform, client, px, QCoreApplication::translate("About", "Close"),
                                                   (kWidth - 1125) / 2, 3450, 1125, 375);
    about.CommandClose->setDefault(true);
    // The width comes from the translated caption measured against the English one. The button is
    // then set once, its new left edge worked out from the old left and width so that it stays
    // centred.
    const int closeWidth = room_for_text::width(about.CommandClose->caption(), QStringLiteral("Close"),
                                                about.CommandClose->width(), QFont(),
                                                room_for_text::kButtonPadding);
    about.CommandClose->setGeometry(
        room_for_text::left(about.CommandClose->left(), about.CommandClose->width(), closeWidth,
                            platform::Alignment::Centre),
        about.CommandClose->top(), closeWidth, about.CommandClose->height());
    // Hiding keeps FormAbout alive, so the next ShowAbout finds the window ready.
    about.CommandClose->onClick = [this] { FormAbout->window->hide(); };
}

void FormVorn::ShowAbout()
{
    if (!FormAbout)
        CreateAbout();
    // Placed before each showing, not just after the window is built.
    PlaceDialog(*FormAbout->window);
    FormAbout->window->showModal();
}
