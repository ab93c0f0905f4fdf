/*
 * Turns the state of the game into translated words for a screen reader. DescribeBoard composes
 * the full account from the board, the falling block and the puzzle's target;
 * UpdateBoardDescription stores it on PictureBg, and ReadBoard also sends it through Announce.
 * BlockInWords words the falling and the next block alike, and FigureInWords words the counters.
 * The code reads the game's fields and writes only accessible texts and LabelAnnounce, so it can
 * be called at any step of play.
 */
#include "engine/form_vorn.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The text must be a literal marked with QT_TRANSLATE_NOOP under "Speech": the translation tools
// cannot find it through this variable, and an unmarked one would stay untranslated.
QString spoken(const char *text)
{
    return QCoreApplication::translate("Speech", text);
}

// A block's pipe sections in words, by its number of horizontal sections
// (the row) and of vertical ones (the column).
constexpr const char *kSectionWords[3][3] = {
    {QT_TRANSLATE_NOOP("Speech", "a block without pipes"), QT_TRANSLATE_NOOP("Speech", "one vertical pipe"),
     QT_TRANSLATE_NOOP("Speech", "two vertical pipes")},
    {QT_TRANSLATE_NOOP("Speech", "one horizontal pipe"),
     QT_TRANSLATE_NOOP("Speech", "one horizontal pipe and one vertical"),
     QT_TRANSLATE_NOOP("Speech", "one horizontal pipe and two vertical")},
    {QT_TRANSLATE_NOOP("Speech", "two horizontal pipes"),
     QT_TRANSLATE_NOOP("Speech", "two horizontal pipes and one vertical"),
     QT_TRANSLATE_NOOP("Speech", "two horizontal pipes and two vertical")},
};

// The result is 0, 1 or 2, so it always fits an index of kSectionWords.
int sections(std::int16_t flags, std::int16_t first, std::int16_t second)
{
    return ((flags & first) != 0 ? 1 : 0) + ((flags & second) != 0 ? 1 : 0);
}

// Rows filled from the bottom of the column up to its highest block.
int columnHeight(const BoardArray &board, int col)
{
    // Row 1 is the top, so the first filled cell met is the highest. Gaps beneath it count too: a
    // block in row kRows - 2 gives 3 even over empty cells.
    for (int row = 1; row <= kRows; ++row) {
        if (board[col][row] != 0)
            return kRows - row + 1;
    }
    return 0;
}

// Unlike columnHeight this skips gaps, and it leaves out the cell at row itself.
int blocksAbove(const BoardArray &board, int col, int row)
{
    int count = 0;
    for (int above = 1; above < row; ++above)
        count += board[col][above] != 0 ? 1 : 0;
    return count;
}

} // namespace

QString FormVorn::BlockInWords(std::int16_t flags)
{
    if (flags == 0)
        return spoken(QT_TRANSLATE_NOOP("Speech", "none"));
    // Bomb and wall are tested before the pipes, so a value with either bit is named for it
    // whatever section bits it also carries.
    if (flags & cell::Bomb)
        return spoken(QT_TRANSLATE_NOOP("Speech", "a bomb"));
    if (flags & cell::Wall)
        return spoken(QT_TRANSLATE_NOOP("Speech", "a concrete wall"));
    // PipeUpper with both PipeLeft and PipeRight picks [1][2]: "one horizontal pipe and two
    // vertical".
    return spoken(kSectionWords[sections(flags, cell::PipeUpper, cell::PipeLower)]
                               [sections(flags, cell::PipeLeft, cell::PipeRight)]);
}

QString FormVorn::DescribeBoard() const
{
    // A paused board is hidden from sight, and so from hearing.
    if (m_bPaused)
        return spoken(QT_TRANSLATE_NOOP("Speech", "The game is paused."));
    QStringList sentences;
    // The falling block is not in the board until SettleBlock writes it there, so the heights
    // below leave it out. Once landed it counts among them and is not named again.
    if (m_iState == state::Falling) {
        sentences << spoken(QT_TRANSLATE_NOOP("Speech", "Falling block: %1, column %2"))
                         .arg(BlockInWords(m_iFallFlags))
                         .arg(m_iFallCol);
    }
    QStringList heights;
    for (int col = 1; col <= kColumns; ++col)
        heights << QString::number(columnHeight(m_aBoard, col));
    sentences << spoken(QT_TRANSLATE_NOOP("Speech", "Column heights from left to right: %1"))
                     .arg(heights.join(QStringLiteral(", ")));
    // InitGarbage sets the target column to 0, and it stays so until EndFill picks one.
    if (GameMode == mode::Puzzle && m_iTargetCol != 0 && IsLevelAnnounced()) {
        const int above = blocksAbove(m_aBoard, m_iTargetCol, m_iTargetRow);
        const char *target = above == 0   ? QT_TRANSLATE_NOOP("Speech", "Target: column %1, row %2, uncovered")
                             : above == 1 ? QT_TRANSLATE_NOOP("Speech", "Target: column %1, row %2, under 1 block")
                                          : QT_TRANSLATE_NOOP("Speech", "Target: column %1, row %2, under %3 blocks");
        QString sentence = spoken(target).arg(m_iTargetCol).arg(m_iTargetRow);
        // Only the third wording has a %3; giving the others a third argument would make Qt warn
        // of a missing placeholder.
        if (above > 1)
            sentence = sentence.arg(above);
        sentences << sentence;
    }
    return sentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void FormVorn::UpdateBoardDescription()
{
    PictureBg->setAccessibleDescription(DescribeBoard());
}

void FormVorn::ReadBoard()
{
    const QString description = DescribeBoard();
    PictureBg->setAccessibleDescription(description);
    Announce(description);
}

void FormVorn::Announce(const QString &text)
{
    LabelAnnounce->setText(text);
}

QString FormVorn::SpokenMessage(const QString &caption)
{
    // Captions use empty lines for spacing. Skipping them turns "Level 2", an empty line and
    // "Press Enter to Start" into "Level 2. Press Enter to Start", without stray full stops.
    QStringList lines = caption.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines.join(QStringLiteral(". "));
}

void FormVorn::NameNextBlock(std::int16_t flags)
{
    PictureNext->setAccessibleName(spoken(QT_TRANSLATE_NOOP("Speech", "Next block: %1")).arg(BlockInWords(flags)));
}

QString FormVorn::FigureInWords(const platform::Label &label, std::int32_t value) const
{
    // Pointers to members let the table be constant although the labels belong to each form. A
    // label is recognised by its address, and one not listed is read as a bare number.
    static constexpr struct
    {
        std::unique_ptr<platform::Label> FormVorn::*label;
        const char *name;
    } kFigures[] = {
        {&FormVorn::LabelScore, QT_TRANSLATE_NOOP("Speech", "Score %1")},
        {&FormVorn::LabelLevel, QT_TRANSLATE_NOOP("Speech", "Level %1")},
        {&FormVorn::LabelBlocks, QT_TRANSLATE_NOOP("Speech", "Blocks %1")},
        {&FormVorn::LabelHiScore, QT_TRANSLATE_NOOP("Speech", "High score %1")},
    };
    for (const auto &figure : kFigures) {
        if ((this->*figure.label).get() == &label)
            return spoken(figure.name).arg(value);
    }
    return QString::number(value);
}
