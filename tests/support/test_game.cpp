/*
 * Puts a game on the headless platform into the state a test needs and steers it from there. The
 * constructor either loads the form through load() or just builds its tables. The start helpers
 * set GameMode before calling NewGame, and the board, score and falling block are written straight
 * into the form's fields. Timers are fired by hand through tick() and timer().
 */
#include "test_game.h"

#include "platform/input_codes.h"
#include "platform/text_box.h"

TestGame::TestGame(std::uint64_t seed, bool load) : platform(seed)
{
    form = std::make_unique<FormVorn>(platform);
    if (load)
        this->load();
    else
        form->BuildTables();
}

void TestGame::load()
{
    form->Form_Load();
    // Showing the window lays it out for the first time.
    auto &client = platform.window().client();
    platform.window().resizeClient(client.width(), client.height());
}

void TestGame::loadOver(const QByteArray &storedFile)
{
    // The store is filled first because load() runs Form_Load straight away.
    platform.memoryStore().file = storedFile;
    platform.memoryStore().fileExists = true;
    load();
}

void TestGame::startOriginalGame()
{
    form->GameMode = mode::Original;
    form->NewGame(0, false);
    tick(); // the first block spawns one step after the start
}

void TestGame::startOnEmptyBoard()
{
    startOriginalGame();
    form->ClearBoard();
    form->m_lScore = 0;
    platform.recorder().effects.clear();
}

void TestGame::startPuzzleGame(int level)
{
    form->GameMode = mode::Puzzle;
    form->NewGame(std::int16_t(level), false);
}

int TestGame::fillAndAnnounce()
{
    int ticks = 0;
    // The cap ends a fill that is never announced; such a run returns 100.
    while (form->m_iState != state::LevelAnnounced && ticks < 100) {
        tick();
        ++ticks;
    }
    return ticks;
}

void TestGame::stack(int col, std::initializer_list<int> fromBottom)
{
    // Row kRows is the bottom, so {a, b} puts a at kRows and b at kRows - 1. Cells higher up keep
    // their contents.
    int row = kRows;
    for (int flags : fromBottom)
        form->m_aBoard[col][row--] = std::int16_t(flags);
}

void TestGame::fall(int col, int row, int flags)
{
    form->m_iState = state::Falling;
    form->m_iFallCol = std::int16_t(col);
    form->m_iFallRow = std::int16_t(row);
    form->m_iFallFlags = std::int16_t(flags);
}

bool TestGame::endRankingGame(std::int32_t score, const QString &name, int level)
{
    // Set before the timer fires and cleared afterwards, so no later dialog gets this name typed
    // into it.
    platform.whileDialogOpen = [this, name](HeadlessDialog &list) {
        platform.controlsOn<platform::TextBox>(list.client()).front()->type(name);
        list.pressKey(platform::key::Enter);
    };
    form->m_lScore = score;
    form->m_iGameStartLevel = 1;
    form->m_iLevel = level;
    form->gameOver();
    const bool over = timer(&FormVorn::TimerGameOver).fire();
    platform.whileDialogOpen = nullptr;
    return over;
}
