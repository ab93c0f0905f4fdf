#pragma once

#include "engine/form_vorn.h"
#include "headless_platform.h"

#include <initializer_list>
#include <memory>

// A game on the headless toolkit, loaded as at start-up, with helpers to
// fire its timers by hand and set up the board.
struct TestGame
{
    explicit TestGame(std::uint64_t seed = 1, bool load = true);
    // Loads the game as at start-up; with a file, over a store holding it.
    void load();
    void loadOver(const QByteArray &storedFile);

    HeadlessPlatform platform;
    std::unique_ptr<FormVorn> form;

    FormVorn &operator*() { return *form; }
    FormVorn *operator->() { return form.get(); }

    HeadlessTimer &timer(std::unique_ptr<platform::Timer> FormVorn::*member)
    {
        return static_cast<HeadlessTimer &>(*((*form).*member));
    }
    HeadlessSurface &surface(std::unique_ptr<platform::Surface> FormVorn::*member)
    {
        return static_cast<HeadlessSurface &>(*((*form).*member));
    }
    // One tick of the game loop, as the toolkit delivers it.
    bool tick() { return timer(&FormVorn::Timer1).fire(); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tick();
    }
    void key(int code, int shift = 0) { platform.window().pressKey(code, shift); }

    // Starts an original game and spawns its first block, without the
    // start-up screen.
    void startOriginalGame();
    // Starts an original game with its first block falling on an empty
    // board, score 0 and no sound heard yet.
    void startOnEmptyBoard();
    // Starts a puzzle game at a level; its fill begins with the next tick.
    void startPuzzleGame(int level);
    // Ticks the fill of a puzzle level to its end and its announcement;
    // returns the ticks it took.
    int fillAndAnnounce();
    // Sets a column's cells from the bottom row upwards.
    void stack(int col, std::initializer_list<int> fromBottom);
    // Puts a falling block at a cell in state 3.
    void fall(int col, int row, int flags);
    // Ends a game that reached this level with this score; the player types
    // the name into the high-score list. False if the game over never came.
    bool endRankingGame(std::int32_t score, const QString &name, int level = 3);
};
