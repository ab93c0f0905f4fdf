#pragma once

#include "engine/form_vorn.h"
#include "platform/label.h"

#include <QFont>

#include <memory>

// The status bar's labels as the window was designed: places in twips at 15
// twips per pixel, the fonts in points. The shell makes the labels from this
// table; the layout places them, grown by the scene's scale.
namespace status_panel {

struct LabelDesign
{
    std::unique_ptr<platform::Label> FormVorn::*label;
    const char *caption;
    int left, top, width, height; // twips
    platform::Alignment alignment;
    bool heading;
    const char *disambiguation = nullptr;
};

extern const LabelDesign kLabels[10];

// The designed font of the window's own texts, at the given size.
QFont designFont(double points, bool bold);
// The caption a label shows in the player's language (a heading), or as
// designed (a figure).
QString caption(const LabelDesign &design);

constexpr double kHeadingPoints = 9.75;
constexpr double kFigurePoints = 12;
constexpr double kBottomLinePoints = 8.25;

} // namespace status_panel
