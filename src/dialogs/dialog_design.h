#pragma once

#include "dialogs/twips.h"
#include "platform/platform.h"

#include <QFont>
#include <QString>

#include <memory>

// Shared by the designs of the dialog windows, which are kept in twips as
// they were drawn and turned into pixels for the screen at hand.
namespace dialog_design {

// The dialogs' default font: 8.25 points, as all their texts are.
QFont font(bool bold = false, double points = 8.25);

// Background and text colours of the help pages and the About window.
constexpr platform::Rgb kBackground = platform::rgb(72, 72, 72);
constexpr platform::Rgb kHeading = platform::rgb(255, 255, 255);
constexpr platform::Rgb kText = platform::rgb(224, 224, 224);

class Twips
{
public:
    explicit Twips(int twipsPerPixel) : m_perPixel(twipsPerPixel < 1 ? 15 : twipsPerPixel) {}
    int operator()(int twips) const { return pixelsFromTwips(twips, m_perPixel); }

private:
    int m_perPixel;
};

// A dialog of the given client size in twips, its background filled.
std::unique_ptr<platform::Dialog> makeDialog(platform::Platform &toolkit, const Twips &px,
                                             platform::DialogFrame frame, const QString &title,
                                             int widthTwips, int heightTwips,
                                             platform::Rgb background);

// A label sized to its text at a place in twips.
std::unique_ptr<platform::Label> makeLabel(platform::Platform &toolkit, platform::Surface &parent,
                                           const Twips &px, const QString &text, int leftTwips,
                                           int topTwips, const QFont &font, platform::Rgb colour);

std::unique_ptr<platform::Button> makeButton(platform::Platform &toolkit, platform::Surface &parent,
                                             const Twips &px, const QString &caption, int leftTwips,
                                             int topTwips, int widthTwips, int heightTwips);

} // namespace dialog_design
