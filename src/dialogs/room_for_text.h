#pragma once

#include "platform/label.h"

#include <QFont>
#include <QString>

// Fixed-size controls were designed around their English texts, some of
// them with no room to spare. The English texts keep the designed sizes; a
// translation that needs more room makes its control grow.
namespace room_for_text {

// Caption room a push button's frame takes, in pixels.
constexpr int kButtonPadding = 12;

// Room a text keeps free on each side inside its control (a button: inside
// its frame), so that no letter touches an edge.
constexpr int kSpareRoom = 2;

// The width in pixels a control designed this wide needs for text: the
// designed width for the English text itself, else the wider of the
// designed width and the text with its padding and spare room on both
// sides. Access-key markers take no room.
int width(const QString &text, const QString &english, int designedWidth, const QFont &font,
          int padding = 0);

// The same for controls of the game's own later dialogs, which no design
// fixed: every text, English too, gets its room.
int fitted(const QString &text, int smallestWidth, const QFont &font, int padding = 0);

// The left edge of a control grown from designedWidth to width, so that it
// keeps the side (or the centre) its text is aligned to.
int left(int designedLeft, int designedWidth, int width, platform::Alignment alignment);

} // namespace room_for_text
