/*
 * Holds the design of the status bar's labels and lays the bar out at the scene's scale.
 * LayoutStatusPanel turns the designed twips into scaled pixels, sizes the bar and the preview,
 * then walks kLabels: caption and designFont give the text and font to measure, and room_for_text
 * the width and left edge. The bar, the preview and the labels must exist before it runs.
 */
#include "render/status_panel.h"

#include "dialogs/room_for_text.h"
#include "dialogs/twips.h"

#include <QCoreApplication>

#include <algorithm>

namespace status_panel {

namespace {

using platform::Alignment;

const QString kLabelFamily = QStringLiteral("Liberation Sans");

// "High" over "Score": a language may need another word here than for the
// score of the game in play.
constexpr struct
{
    // QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment, so these two members must
    // stay in this order.
    const char *source;
    const char *comment;
} kHighScoreWord = QT_TRANSLATE_NOOP3("StatusBar", "Score", "second word of High Score");

} // namespace

const LabelDesign kLabels[10] = {
    {&FormVorn::LabelNextHead, QT_TRANSLATE_NOOP("StatusBar", "Next"), 120, 165, 705, 255, Alignment::Right, true},
    {&FormVorn::LabelScoreHead, QT_TRANSLATE_NOOP("StatusBar", "Score"), 90, 1470, 870, 255, Alignment::Centre, true},
    {&FormVorn::LabelScore, "0", 75, 1680, 765, 255, Alignment::Right, false},
    {&FormVorn::LabelLevelHead, QT_TRANSLATE_NOOP("StatusBar", "Level"), 135, 2220, 795, 255, Alignment::Centre, true},
    {&FormVorn::LabelLevel, "0", 435, 2430, 420, 255, Alignment::Right, false},
    {&FormVorn::LabelBlocksHead, QT_TRANSLATE_NOOP("StatusBar", "Blocks"), 90, 2970, 795, 255, Alignment::Centre, true},
    {&FormVorn::LabelBlocks, "0", 435, 3195, 420, 255, Alignment::Right, false},
    {&FormVorn::Label1, QT_TRANSLATE_NOOP("StatusBar", "High"), -60, 3945, 900, 255, Alignment::Right, true},
    {&FormVorn::LabelHiScoreHead, kHighScoreWord.source, 90, 4140, 900, 255, Alignment::Centre, true,
     kHighScoreWord.comment},
    {&FormVorn::LabelHiScore, "0", 0, 4365, 855, 255, Alignment::Right, false},
};

QFont designFont(double points, bool bold)
{
    QFont font(kLabelFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Lets Qt fall back to another sans-serif font where the family is not installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString caption(const LabelDesign &design)
{
    // Two rows share the source text "Score"; only the disambiguation tells their translations
    // apart. Figures are not looked up at all.
    return design.heading ? QCoreApplication::translate("StatusBar", design.caption, design.disambiguation)
                          : QString::fromLatin1(design.caption);
}

} // namespace status_panel

namespace {

// The window was designed at 15 twips per pixel.
constexpr int kDesignTwipsPerPixel = 15;
// The status bar and its preview, in twips.
constexpr int kStatusBarWidth = 990;
// 30 + 930 leaves another 30 of the bar's 990 twips, so the preview keeps the same margin on both
// sides.
constexpr int kPreviewLeft = 30, kPreviewTop = 450, kPreviewWidth = 930, kPreviewHeight = 945;

} // namespace

void FormVorn::LayoutStatusPanel()
{
    const double scale = SceneScale();
    auto px = [scale](int twips) {
        // Uses the design's density, not the screen's m_iTwipsPerPixel: 990 twips are 66 pixels,
        // or 99 at a scale of 1.5.
        return roundHalfEven(pixelsFromTwips(twips, kDesignTwipsPerPixel) * scale);
    };
    PictureStatusBar->setGeometry(PictureStatusBar->left(), PictureStatusBar->top(), px(kStatusBarWidth),
                                  PictureStatusBar->height());
    PictureNext->setGeometry(px(kPreviewLeft), px(kPreviewTop), px(kPreviewWidth), px(kPreviewHeight));

    for (const status_panel::LabelDesign &design : status_panel::kLabels) {
        platform::Label &label = *(this->*design.label);
        const double points = design.heading ? status_panel::kHeadingPoints : status_panel::kFigurePoints;
        const QFont font = status_panel::designFont(points * scale, true);
        // A translation wider than its place grows the label, never cut.
        const int width = room_for_text::width(status_panel::caption(design), QString::fromLatin1(design.caption),
                                               px(design.width), font);
        const int left = room_for_text::left(px(design.left), px(design.width), width, design.alignment);
        label.setFont(font);
        // Only a grown label is kept from starting left of the bar. One that fits is not clamped,
        // since Label1 is designed to start at -60 twips, 4 pixels outside it at scale 1.
        label.setGeometry(width > px(design.width) ? std::max(0, left) : left, px(design.top), width,
                          px(design.height));
    }
}
