#include "engine/form_vorn.h"
#include "render/colour_table.h"
#include "render/painter_block_body.h"
#include "render/painter_placement.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t kPlainTube = 1;
constexpr std::int32_t kLitBar = 2;
constexpr std::int32_t kWholeSection = 3;

struct BlockLook
{
    painter::BodyColours body;
    std::int32_t pipeStyle; // for a whole block; quarters follow the laser masks
};

BlockLook chooseLook(std::int16_t flags, std::int32_t target, std::int32_t shade,
                     std::int16_t scheme)
{
    using namespace colours;
    const int shadeIndex = std::clamp(shade, 1, kShadeCount) - 1;
    if (flags & cell::Bomb) {
        // The bomb tile is the dim phase of a falling bomb's flicker over the
        // bright bomb on the falling tile.
        const ShadeColours &k = kShades[target == target::BombTile ? 1 : shadeIndex][kBomb];
        return {{k.face, k.light, k.dark, k.outline, k.outline}, kLitBar};
    }
    if (flags & cell::Wall) {
        // Walls look the same in every scheme and never dim.
        const ShadeColours &k = kShades[0][kGrey];
        return {{k.face, k.light, k.dark, k.outline, k.outline}, kLitBar};
    }
    const int column = std::clamp<int>(scheme, 1, kSchemeCount) - 1;
    const ShadeColours &k = kShades[shadeIndex][column];
    const platform::Rgb mitre = shadeIndex == 0 ? kCornerMitre[column] : k.outline;
    return {{k.face, k.light, k.dark, k.outline, mitre}, kPlainTube};
}

struct PipeHalf
{
    std::int16_t pipe;
    std::int32_t half;
};

struct QuarterPipes
{
    std::int32_t part;
    std::array<PipeHalf, 2> halves;
};

// The two pipe halves that cross each quarter, in drawing order.
constexpr std::array<QuarterPipes, 4> kQuarterPipes{{
    {quarter::TopLeft, {{{cell::PipeUpper, 1}, {cell::PipeLeft, 1}}}},
    {quarter::TopRight, {{{cell::PipeUpper, 2}, {cell::PipeRight, 1}}}},
    {quarter::BottomLeft, {{{cell::PipeLeft, 2}, {cell::PipeLower, 1}}}},
    {quarter::BottomRight, {{{cell::PipeRight, 2}, {cell::PipeLower, 2}}}},
}};

bool insideBoardArrays(std::int16_t col, std::int16_t row)
{
    return col >= 0 && col <= kColumns + 1 && row >= 0 && row <= kRows + 1;
}

// The arguments that place a cell, passed on unchanged to the pipe painter.
struct CellCall
{
    std::int16_t col;
    std::int16_t row;
    float fraction;
    std::int32_t target;
    std::int16_t offsetX;
    std::int16_t offsetY;
};

void paintWholeSections(FormVorn &form, const CellCall &at, std::int16_t flags,
                        std::int32_t style)
{
    const bool upper = flags & cell::PipeUpper;
    const bool lower = flags & cell::PipeLower;
    for (std::int16_t pipe : {cell::PipeLeft, cell::PipeRight, cell::PipeUpper, cell::PipeLower}) {
        if (flags & pipe)
            form.PaintPipe(at.col, at.row, at.fraction, pipe, kWholeSection, at.target, style,
                           upper, lower, at.offsetX, at.offsetY);
    }
}

// Each half is lit exactly while the laser mask of that half holds its bit.
void paintQuarterSections(FormVorn &form, const CellCall &at, std::int16_t flags,
                          std::int32_t part)
{
    const bool upper = flags & cell::PipeUpper;
    const bool lower = flags & cell::PipeLower;
    for (const QuarterPipes &q : kQuarterPipes) {
        if (q.part != part)
            continue;
        for (const PipeHalf &p : q.halves) {
            if (!(flags & p.pipe))
                continue;
            const BoardArray &mask = p.half == 1 ? form.m_aLaser1 : form.m_aLaser2;
            const bool lit = insideBoardArrays(at.col, at.row) && (mask[at.col][at.row] & p.pipe);
            form.PaintPipe(at.col, at.row, at.fraction, p.pipe, p.half, at.target,
                           lit ? kLitBar : kPlainTube, upper, lower, at.offsetX, at.offsetY);
        }
    }
}

} // namespace

void FormVorn::PaintBlock(std::int16_t col, std::int16_t row, float fraction, std::int16_t flags,
                          std::int32_t target, std::int32_t part, std::int32_t shade,
                          std::int16_t offsetX, std::int16_t offsetY)
{
    // A falling block is drawn into its tile once; every later step only
    // moves the tile, leaving the board beneath untouched.
    const bool tileHoldsBlock = target == target::FallingTile && m_bBlockDrawn;
    if (!tileHoldsBlock) {
        const painter::Placement at = painter::placeCell(*this, target, col, row, fraction,
                                                         offsetX, offsetY);
        painter::CellPen pen(*at.surface, at.x, at.y);
        const painter::CellMetrics m = painter::cellMetrics(at.cell);

        if (!(flags & cell::Present)) {
            pen.fill(0, 0, m.cell - 1, m.cell - 1, colours::kEmptyCell);
        } else {
            const BlockLook look = chooseLook(flags, target, shade, m_iBlockColour);
            const CellCall call{col, row, fraction, target, offsetX, offsetY};
            if (part == quarter::Whole) {
                painter::drawWholeBody(pen, m, look.body);
                paintWholeSections(*this, call, flags, look.pipeStyle);
            } else {
                painter::drawQuarterBody(pen, m, look.body, part);
                paintQuarterSections(*this, call, flags, part);
            }
        }
    }

    if (target == target::FallingTile) {
        m_bBlockDrawn = true;
        PictureBlock->move(painter::boardCellLeft(m_iCellSize, col, offsetX),
                           painter::boardCellTop(m_iCellSize, row, fraction, offsetY));
        PictureBlock->show();
    }
}
