#include "engine/form_vorn.h"

namespace {

// Int(r × n) with the product taken in single precision, as the draws are.
int scaledDraw(float r, float n)
{
    const float product = r * n;
    return int(product);
}

} // namespace

void FormVorn::MakeNextBlock(bool bAllowBomb)
{
    m_iNextFlags = cell::Present;

    // The bomb draw is made whether or not a bomb may come, so the sequence
    // of draws does not depend on the caller.
    if (scaledDraw(Rnd(), 30.0f) == 1 && bAllowBomb) {
        m_iNextFlags = cell::BombBlock;
        return;
    }

    constexpr std::int16_t pipeBits[] = {cell::PipeUpper, cell::PipeLower, cell::PipeLeft,
                                         cell::PipeRight};
    for (;;) {
        int sections = 0;
        for (std::int16_t bit : pipeBits) {
            if (Rnd() * 2.0f >= 1.0f) {
                m_iNextFlags |= bit;
                ++sections;
            } else {
                m_iNextFlags &= std::int16_t(~bit);
            }
        }
        // Single-section blocks are kept only one time in four; a block
        // without sections is never made.
        if (sections >= 2)
            return;
        if (sections == 1 && Rnd() * 4.0f < 1.0f)
            return;
    }
}
