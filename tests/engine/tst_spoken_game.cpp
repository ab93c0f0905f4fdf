/*
 * Drives a TestGame with keys, ticks and directly set fields, then compares the accessible names,
 * the board's accessible description and the text of LabelAnnounce with exact English sentences.
 * The label keeps just its latest text, so a test reads it right after the step it is about, or
 * overwrites it first to prove where a text came from. The words for a block's flags turn up both
 * in the name of the preview and in the sentence about the falling block. A sentence changed in
 * the game has to be changed here too.
 */
#include "platform/input_codes.h"
#include "test_game.h"

#include <QtTest>

// What a screen reader hears: the names of the figures and the preview, the
// board in words, and the announcements of the live label.
class SpokenGameTest : public QObject
{
    Q_OBJECT

private slots:
    void figuresAndThePreviewAreReadWithTheirNames();
    // Qt Test calls the slot ending in _data first and then runs its partner once for each row
    // added there, so column names and types must match the QFETCH lines.
    void blocksAreSaidByTheirSections_data();
    void blocksAreSaidByTheirSections();
    void theBoardFollowsTheFallingBlockAndKeyBReadsIt();
    void pauseResumeAndANewLevelAreAnnounced();
    void thePuzzleTargetIsSaidWithTheBlocksOverIt_data();
    void thePuzzleTargetIsSaidWithTheBlocksOverIt();
    void lasersAreAnnouncedWithEveryPointOfTheirChain();
    void gameOverTellsTheScoreAndThePlaceInTheList_data();
    void gameOverTellsTheScoreAndThePlaceInTheList();
};

static QString announced(TestGame &game)
{
    return game->LabelAnnounce->text();
}

void SpokenGameTest::figuresAndThePreviewAreReadWithTheirNames()
{
    TestGame game;
    QCOMPARE(game->PictureNext->accessibleName(), QStringLiteral("Next block: none"));
    QCOMPARE(game->PictureBg->accessibleName(), QStringLiteral("Board"));
    QVERIFY(game->LabelAnnounce->isLive());
    QVERIFY(game->LabelNT->isLink());

    game.startOnEmptyBoard();
    game->AddScore(62);
    QCOMPARE(game->LabelScore->accessibleName(), QStringLiteral("Score 62"));
    QCOMPARE(game->LabelLevel->accessibleName(), QStringLiteral("Level 1"));
    QCOMPARE(game->LabelBlocks->accessibleName(), QStringLiteral("Blocks 0"));
    QCOMPARE(game->LabelHiScore->accessibleName(), QStringLiteral("High score %1").arg(game->m_lBestScore));
    QCOMPARE(game->PictureNext->accessibleName(), "Next block: " + FormVorn::BlockInWords(game->m_iNextFlags));
    // Without this the comparison above could pass for an absent block, as both sides would
    // describe the same zero flags.
    QVERIFY(game->m_iNextFlags != 0);

    game.key(platform::key::Q);
    QCOMPARE(game->PictureNext->accessibleName(), QStringLiteral("Next block: none"));
}

void SpokenGameTest::blocksAreSaidByTheirSections_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("words");
    // Bit 0x01 is the block itself; 0x02 and 0x04 add the upper and lower horizontal pipe, 0x08
    // and 0x10 the left and right vertical one. So 0x1b is 0x01 + 0x02 + 0x08 + 0x10: one
    // horizontal pipe and two vertical.
    QTest::newRow("bare") << 0x01 << "a block without pipes";
    QTest::newRow("upper") << 0x03 << "one horizontal pipe";
    QTest::newRow("both horizontal") << 0x07 << "two horizontal pipes";
    QTest::newRow("right") << 0x11 << "one vertical pipe";
    QTest::newRow("both vertical") << 0x19 << "two vertical pipes";
    QTest::newRow("lower and left") << 0x0d << "one horizontal pipe and one vertical";
    QTest::newRow("three") << 0x0f << "two horizontal pipes and one vertical";
    QTest::newRow("upper and both vertical") << 0x1b << "one horizontal pipe and two vertical";
    QTest::newRow("all four") << 0x1f << "two horizontal pipes and two vertical";
    QTest::newRow("bomb") << 0x21 << "a bomb";
    QTest::newRow("wall") << 0x41 << "a concrete wall";
}

void SpokenGameTest::blocksAreSaidByTheirSections()
{
    QFETCH(int, flags);
    QFETCH(QString, words);
    QCOMPARE(FormVorn::BlockInWords(std::int16_t(flags)), words);
}

void SpokenGameTest::theBoardFollowsTheFallingBlockAndKeyBReadsIt()
{
    TestGame game;
    game.startOnEmptyBoard();
    game.stack(2, {0x01, 0x03, 0x05});
    game.stack(6, {0x41});
    // The block starts in column 5 and the Left key takes it to column 4. Its flags 0x0f are 0x01
    // + 0x02 + 0x04 + 0x08, hence two horizontal pipes and one vertical. The heights count landed
    // blocks alone, so column 4 still has 0.
    game.fall(5, 2, 0x0f);
    game.key(platform::key::Left);
    const QString expected = QStringLiteral("Falling block: two horizontal pipes and one vertical, column 4. "
                                            "Column heights from left to right: 0, 3, 0, 0, 0, 1, 0.");
    QCOMPARE(game->PictureBg->accessibleDescription(), expected);

    // Emptied so that the text found afterwards must come from the B key.
    game->LabelAnnounce->setText(QString());
    game.key(platform::key::B);
    QCOMPARE(announced(game), expected);

    // The landing is told with the next block.
    game.key(platform::key::Control);
    // Row 1 is where the following block enters, so reaching it means the dropped one has landed.
    // The limit keeps a failure from looping for ever.
    for (int i = 0; i < 100 && game->m_iFallRow != 1; ++i)
        game.tick();
    QVERIFY(game->PictureBg->accessibleDescription().endsWith(
        QStringLiteral("column 4. Column heights from left to right: 0, 3, 0, 1, 0, 1, 0.")));
}

void SpokenGameTest::pauseResumeAndANewLevelAreAnnounced()
{
    TestGame game;
    game.startOnEmptyBoard();
    game.key(platform::key::P);
    QCOMPARE(announced(game), QStringLiteral("Paused"));
    // The board is hidden while paused, from the ear as from the eye.
    QCOMPARE(game->PictureBg->accessibleDescription(), QStringLiteral("The game is paused."));
    game.key(platform::key::Enter);
    QCOMPARE(announced(game), QStringLiteral("Resumed"));

    // Called with 0 on level 1, SetLevel moves on to level 2.
    game->SetLevel(0);
    QCOMPARE(announced(game), QStringLiteral("Level 2"));
    // A new game unpauses nothing it could announce.
    game->LabelAnnounce->setText(QStringLiteral("-"));
    game->ResetGame();
    QCOMPARE(announced(game), QStringLiteral("-"));
}

void SpokenGameTest::thePuzzleTargetIsSaidWithTheBlocksOverIt_data()
{
    QTest::addColumn<int>("over");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("none") << 0 << "Target: column %1, row %2, uncovered.";
    QTest::newRow("one") << 1 << "Target: column %1, row %2, under 1 block.";
    QTest::newRow("three") << 3 << "Target: column %1, row %2, under 3 blocks.";
}

void SpokenGameTest::thePuzzleTargetIsSaidWithTheBlocksOverIt()
{
    QFETCH(int, over);
    QFETCH(QString, sentence);
    TestGame game;
    game.startPuzzleGame(1);
    game.fillAndAnnounce();
    QCOMPARE(announced(game), QStringLiteral("Level 1. Remove the blinking block. Press Enter to Start"));

    const int col = game->m_iTargetCol;
    const int row = game->m_iTargetRow;
    // There are row - 1 cells above the target, so its row must be greater than the number of
    // blocks to be put there.
    QVERIFY(row > over);
    // Rows count from the top. With the target in row 8 and three blocks over it, rows 5 to 7 are
    // filled and rows 1 to 4 emptied, whatever the level had put there.
    for (int r = 1; r < row; ++r)
        game->m_aBoard[col][r] = r > row - 1 - over ? std::int16_t(0x01) : std::int16_t(0);
    QVERIFY(game->DescribeBoard().endsWith(sentence.arg(col).arg(row)));
}

void SpokenGameTest::lasersAreAnnouncedWithEveryPointOfTheirChain()
{
    // Three blasts in a chain (as the scoring test lays them out): 15
    // points for the sections of each and 125, 100 and 450 for the blocks.
    TestGame game;
    game.startOnEmptyBoard();
    game.stack(2, {0x03, 0x07});
    game.stack(3, {0x03, 0x07});
    game.stack(4, {0x05, 0x00, 0x03});
    game->m_lScore = 0;
    game.fall(1, kRows, 0x0b);
    // The chain is over once a new block falls from row 1; the test block starts at kRows, so the
    // loop cannot end at once. The announcement then holds the sum of all three blasts: 3 * 15 +
    // 125 + 100 + 450 = 720.
    for (int i = 0; i < 2000 && !(game->m_iState == state::Falling && game->m_iFallRow == 1); ++i)
        game.tick();
    QCOMPARE(announced(game), QStringLiteral("Laser fired: 720 points"));
}

void SpokenGameTest::gameOverTellsTheScoreAndThePlaceInTheList_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("words");
    // 5000 tops the list the test game starts with, while 3 earns no place, and then the sentence
    // ends after the score.
    QTest::newRow("best") << 5000 << "Game over. Final score 5000, place 1 in the top ten.";
    QTest::newRow("not listed") << 3 << "Game over. Final score 3.";
    QTest::newRow("nothing scored") << 0 << "Game over. Final score 0.";
}

void SpokenGameTest::gameOverTellsTheScoreAndThePlaceInTheList()
{
    QFETCH(int, score);
    QFETCH(QString, words);
    TestGame game;
    game.startOnEmptyBoard();
    game->m_lScore = score;
    game.key(platform::key::Q);
    QCOMPARE(announced(game), words);
}

QTEST_MAIN(SpokenGameTest)
#include "tst_spoken_game.moc"
