#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

#include <random>

namespace key = platform::key;

class FullGameTest : public QObject
{
    Q_OBJECT

private slots:
    void aSeededGamePlayedByKeysKeepsTheBoardSoundToItsEnd_data();
    void aSeededGamePlayedByKeysKeepsTheBoardSoundToItsEnd();
};

namespace {

// What the engine promises about the board between ticks and events.
QString boardFault(FormVorn &form)
{
    for (int col = 0; col <= kColumns + 1; ++col) {
        for (int row = 0; row <= kRows + 1; ++row) {
            const int flags = form.m_aBoard[col][row];
            const int lit1 = form.m_aLaser1[col][row];
            const int lit2 = form.m_aLaser2[col][row];
            const bool border = col == 0 || col > kColumns || row == 0 || row > kRows;
            const QString where = QStringLiteral(" at %1,%2").arg(col).arg(row);
            if (border && (flags || lit1 || lit2))
                return QStringLiteral("border cell not empty") + where;
            if (flags != 0 && !(flags & cell::Present))
                return QStringLiteral("cell without its block bit") + where;
            if (flags & cell::Bomb)
                return QStringLiteral("a bomb left on the board") + where;
            if ((flags & cell::Wall) && flags != cell::WallBlock)
                return QStringLiteral("a wall with more than its bits") + where;
            if (form.m_iState != state::Laser && (lit1 || lit2))
                return QStringLiteral("laser lit outside a blast") + where;
        }
    }
    return {};
}

// The length of the line of equal sections through (col, row) along one
// direction, or 0 when it is shorter than a run.
int runThrough(const BoardArray &board, int col, int row, int bit, int dc, int dr)
{
    if (!(board[col][row] & bit))
        return 0;
    int length = 1;
    for (int c = col - dc, r = row - dr; board[c][r] & bit; c -= dc, r -= dr)
        ++length;
    for (int c = col + dc, r = row + dr; board[c][r] & bit; c += dc, r += dr)
        ++length;
    return length >= 3 ? length : 0;
}

// A player with a little sense: tries every column and turn, and takes the
// one whose landing makes the longest runs, or else lies lowest.
struct Move
{
    int turns = 0;
    int col = 4;
};

Move bestMove(const FormVorn &form)
{
    Move best;
    int bestValue = -1000;
    std::int16_t flags = form.m_iFallFlags;
    for (int turns = 0; turns < 4; ++turns, flags = turnedClockwise(flags)) {
        for (int col = 1; col <= kColumns; ++col) {
            int row = 1;
            if (form.m_aBoard[col][row] != 0)
                continue;
            while (row < kRows && form.m_aBoard[col][row + 1] == 0)
                ++row;
            BoardArray board = form.m_aBoard;
            board[col][row] = flags;
            int value = 2 * row;
            for (int bit : {cell::PipeUpper, cell::PipeLower})
                value += 10 * runThrough(board, col, row, bit, 1, 0);
            for (int bit : {cell::PipeLeft, cell::PipeRight})
                value += 10 * runThrough(board, col, row, bit, 0, 1);
            if (value > bestValue) {
                bestValue = value;
                best = {turns, col};
            }
        }
    }
    return best;
}

} // namespace

void FullGameTest::aSeededGamePlayedByKeysKeepsTheBoardSoundToItsEnd_data()
{
    QTest::addColumn<int>("seed");
    QTest::newRow("seed 1") << 1;
    QTest::newRow("seed 24") << 24;
    QTest::newRow("seed 99") << 99;
}

void FullGameTest::aSeededGamePlayedByKeysKeepsTheBoardSoundToItsEnd()
{
    QFETCH(int, seed);
    constexpr int kPlayedBlocks = 150;

    TestGame game{std::uint64_t(seed)};
    game.platform.window().resizeClient(450, 550);
    game->GameMode = 0;
    game.tick(); // the start-up screen begins
    game.key(key::Enter);
    QCOMPARE(game->m_iState, state::Spawn);

    // The player turns and steers each new block to its best place, then
    // sinks or drops it; after a while it only drops them where they
    // appear, so that the board fills up.
    std::mt19937 player{std::uint32_t(seed)};
    auto pick = [&](int n) { return int(player() % std::uint32_t(n)); };

    // A new block has appeared when one stands on row 1 after the board
    // changed, or where no block, or a lower one, was falling before.
    BoardArray lastBoard = game->m_aBoard;
    std::int16_t lastRow = 0;
    std::int32_t lastState = game->m_iState;
    bool blockWaiting = false;
    auto observe = [&] {
        const bool fresh = game->m_iState == state::Falling && game->m_iFallRow == 1
            && (lastState != state::Falling || lastRow != 1 || game->m_aBoard != lastBoard);
        blockWaiting = blockWaiting || fresh;
        lastBoard = game->m_aBoard;
        lastRow = game->m_iFallRow;
        lastState = game->m_iState;
        const QString fault = boardFault(*game);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    };
    auto press = [&](int code) {
        game.key(code);
        observe();
    };
    observe();

    int blocks = 0;
    bool blasted = false;
    bool faded = false;
    std::int32_t lastScore = 0;
    int ticks = 0;
    for (; ticks < 200000 && game->m_iState != state::NoGame; ++ticks) {
        if (blockWaiting && game->m_iState == state::Falling) {
            blockWaiting = false;
            ++blocks;
            if (blocks < kPlayedBlocks) {
                const Move move = bestMove(*game);
                for (int turns = move.turns; turns > 0; --turns)
                    press(key::Up);
                const int target = move.col;
                while (game->m_iState == state::Falling && game->m_iFallCol != target) {
                    const std::int16_t col = game->m_iFallCol;
                    press(target < col ? key::Left : key::Right);
                    if (game->m_iFallCol == col)
                        break; // blocked
                }
                if (pick(3) == 0)
                    press(key::Insert);
                else
                    for (int sinks = pick(5); sinks > 0 && game->m_iState == state::Falling; --sinks)
                        press(key::Down);
            } else {
                press(key::Control);
            }
            if (QTest::currentTestFailed())
                return;
            if (game->m_iState == state::NoGame)
                break; // a key landed the last block that fitted
        }
        QVERIFY(game.tick());
        observe();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(game->m_lScore >= lastScore);
        lastScore = game->m_lScore;
        blasted = blasted || game->m_iState == state::Laser;
        faded = faded || game->m_iState == state::RemovalFade || game->m_iState == state::BombFade;
    }

    QCOMPARE(game->m_iState, state::NoGame);
    QVERIFY(!game->Timer1->isEnabled());
    QVERIFY(game->PictureMessage->isVisible());
    QCOMPARE(game->LabelMessage->text(), QStringLiteral("Game Over"));
    QVERIFY(game->m_aBoard[4][1] != 0); // no block could enter
    QVERIFY(blasted);
    QVERIFY(faded);
    QVERIFY(blocks > kPlayedBlocks);
    QVERIFY(game->m_iLevel > 1);
    QVERIFY(game->m_lScore > 0);
    QCOMPARE(game->LabelScore->text(), QString::number(game->m_lScore));

    QVERIFY(game.timer(&FormVorn::TimerGameOver).fire());
    QVERIFY(!game->TimerGameOver->isEnabled());
}

QTEST_MAIN(FullGameTest)
#include "tst_full_game.moc"
