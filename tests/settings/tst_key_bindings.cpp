/*
 * Checks that key bindings survive the way from stored text into play and back. A game is loaded
 * over a store whose Keys section the test supplies, keys are pressed, and the falling block's
 * column, row and flags show which action each one reached. Other tests compare the binding table
 * itself after damaged text, after a save and reload, or after a key is handed to another action.
 * Throughout, a key serves one action at a time, and a stored line is taken whole or not at all.
 */
#include "formats/store_document.h"
#include "platform/input_codes.h"
#include "settings/stored_keys.h"
#include "test_game.h"

#include <QtTest>

namespace key = platform::key;

namespace {

// A game loaded over a store with this Keys section.
struct GameOverKeys : TestGame
{
    // The section header is added here, so the argument holds only the lines below it.
    explicit GameOverKeys(const QByteArray &keysSection) : TestGame(1, false)
    {
        loadOver("[Options]\nControl=1\n[Keys]\n" + keysSection);
    }
};

// Parses the stored bytes afresh on each call, so it sees the latest save. Text that does not
// parse gives nullopt, which fails a comparison with a string.
std::optional<QString> storedKey(TestGame &game, const char *action)
{
    const auto document = formats::StoreDocument::parse(game.platform.memoryStore().file);
    return document ? document->value(QStringLiteral("Keys"), QLatin1String(action)) : std::nullopt;
}

using Keys = KeyBindings::Keys;

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// named like it without that ending.
class KeyBindingsTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutTheSectionTheDesignedKeysPlay();
    void remappedKeysDriveTheGame();
    void aDamagedLineKeepsItsActionsDesignedKeys_data();
    void aDamagedLineKeepsItsActionsDesignedKeys();
    void theKeysComeBackAtTheNextStart();
    void aGivenKeyLeavesItsHolder();
    void mTurnsTheMusicOffAndOnLikeTheMenuItem();
};

void KeyBindingsTest::withoutTheSectionTheDesignedKeysPlay()
{
    TestGame game;
    QVERIFY(game->m_keyBindings == KeyBindings());
    QCOMPARE(game->m_keyBindings.actionOf(key::Insert), PlayerAction::DropBlock);
    QCOMPARE(game->m_keyBindings.actionOf(key::Control), PlayerAction::DropBlock);
    // A player who never changed a key keeps a store without the section.
    game->SaveSettings();
    QVERIFY(!game.platform.memoryStore().file.contains("[Keys]"));
}

void KeyBindingsTest::remappedKeysDriveTheGame()
{
    // The letter case in the store does not matter: MoveRight is stored as a small d and answers
    // to 'D' below.
    GameOverKeys game("MoveLeft=Left; A\nMoveRight=d\nTurnBlock=W\nDropBlock=Space\n"
                               "Pause=Pause\nEnter=Return\n");
    game.startOnEmptyBoard();
    // Moves are counted from here: A gives column - 1, Left column - 2, and D brings it back to
    // column - 1.
    const std::int16_t column = game->m_iFallCol;

    game.key('A');
    QCOMPARE(game->m_iFallCol, std::int16_t(column - 1));
    game.key(key::Left);
    QCOMPARE(game->m_iFallCol, std::int16_t(column - 2));
    game.key('D');
    QCOMPARE(game->m_iFallCol, std::int16_t(column - 1));
    // The designed keys of remapped actions now do nothing.
    game.key(key::Right);
    // Control drops the block by design, so a row still at kSpawnRow shows that the stored Space
    // replaced it.
    game.key(key::Control);
    QCOMPARE(game->m_iFallCol, std::int16_t(column - 1));
    QCOMPARE(game->m_iFallRow, std::int16_t(kSpawnRow));

    const std::int16_t flags = game->m_iFallFlags;
    game.key('W');
    QVERIFY(game->m_iFallFlags != flags);

    game.key(19); // the Pause key
    QVERIFY(game->m_bPaused);
    // Stored as Return and pressed as key::Enter: one key under two names.
    game.key(key::Enter);
    QVERIFY(!game->m_bPaused);

    const std::int16_t row = game->m_iFallRow;
    game.key(key::Space);
    QVERIFY(game->m_iFallRow > row);
}

// Each row holds the stored lines, the keys expected for three actions and the number of warnings.
// Good lines beside a bad one still count, as MoveLeft=J does next to the unknown Hyperspace.
void KeyBindingsTest::aDamagedLineKeepsItsActionsDesignedKeys_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<Keys>("turn");
    QTest::addColumn<Keys>("left");
    QTest::addColumn<Keys>("right");
    QTest::addColumn<int>("warnings");

    // A 0 marks an empty place.
    const Keys up{key::Up, 0}, left{key::Left, 0}, right{key::Right, 0};
    QTest::newRow("garbage") << QByteArray("TurnBlock=}{#%;;\nMoveLeft=A\n") << up << Keys{'A', 0}
                             << right << 1;
    QTest::newRow("unknown key name") << QByteArray("TurnBlock=Hyperspace\nMoveLeft=J\n") << up
                                      << Keys{'J', 0} << right << 1;
    QTest::newRow("a key with a modifier") << QByteArray("TurnBlock=Ctrl+X\n") << up << left << right << 1;
    // Two places exist per action. The line is refused as a whole, so Turn keeps Up and does not
    // end up with W and X.
    QTest::newRow("three keys") << QByteArray("TurnBlock=W; X; Y\nMoveRight=F2\n") << up << left
                                << Keys{key::F1 + 1, 0} << 1;
    // An empty value is damage, not a wish for no key, so Up stays. 36 is the code that Home reads
    // as.
    QTest::newRow("empty") << QByteArray("TurnBlock=\nMoveLeft=Left; Home\n") << up
                           << Keys{key::Left, 36} << right << 1;
    QTest::newRow("a trailing separator") << QByteArray("TurnBlock=W;\n") << up << left << right << 1;
    QTest::newRow("a key the game keeps") << QByteArray("TurnBlock=Esc\nMoveLeft=F1\n") << up << left
                                          << right << 2;
    // Case is ignored, so both names mean W: it fills one place, the other stays 0, and no warning
    // is due.
    QTest::newRow("the same key twice in a line") << QByteArray("TurnBlock=W; w\n") << Keys{'W', 0}
                                                  << left << right << 0;
    // Neither claimant of K wins. Both lines fall back whole, so Move Left loses its unshared A
    // too, and each line brings one warning.
    QTest::newRow("one key for two actions") << QByteArray("TurnBlock=K\nMoveLeft=A; K\nMoveRight=X\n")
                                             << up << left << Keys{'X', 0} << 2;
    // Left, back with MoveLeft, is no longer free for TurnBlock.
    QTest::newRow("a clash that frees a designed key")
        << QByteArray("TurnBlock=Left\nMoveLeft=Z\nStepDown=Z\n") << up << left << right << 3;
    // Move Right has no line here, so its designed key stands and only the line claiming it gives
    // way: one warning, not two.
    QTest::newRow("a designed key claimed by another") << QByteArray("TurnBlock=Right\n") << up << left
                                                       << right << 1;
}

void KeyBindingsTest::aDamagedLineKeepsItsActionsDesignedKeys()
{
    QFETCH(QByteArray, section);
    QFETCH(int, warnings);
    // Each call covers a single message, and Qt Test fails the test if one of them never comes.
    // They must be registered before the game is built, because loading the section is what warns.
    for (int k = 0; k < warnings; ++k)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("designed keys stay")));
    // The lookahead matches messages that lack the expected words, so a warning about something
    // else fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!.*designed keys stay)")));
    GameOverKeys game(section);
    const KeyBindings &keys = game->m_keyBindings;
    QTEST(keys.keys(PlayerAction::TurnBlock), "turn");
    QTEST(keys.keys(PlayerAction::MoveLeft), "left");
    QTEST(keys.keys(PlayerAction::MoveRight), "right");
    // The actions the section left alone keep their keys, and no key is
    // claimed twice whatever was stored.
    QCOMPARE(keys.keys(PlayerAction::Quit), (Keys{key::Q, 0}));
    // If two actions held the same key, actionOf could name only one of them, and the check would
    // fail for the other.
    for (const auto &row : KeyBindings::kRows)
        for (const int k : keys.keys(row.action))
            if (k != 0)
                QCOMPARE(keys.actionOf(k), row.action);
}

void KeyBindingsTest::theKeysComeBackAtTheNextStart()
{
    TestGame game;
    // Place 1 is the second one: Move Left keeps Left and gains A, while for the drop Space pushes
    // out Insert.
    game->m_keyBindings.give(PlayerAction::MoveLeft, 1, 'A');
    game->m_keyBindings.give(PlayerAction::DropBlock, 1, key::Space);
    game->SaveSettings();
    QCOMPARE(storedKey(game, "MoveLeft"), QStringLiteral("Left; A"));
    QCOMPARE(storedKey(game, "DropBlock"), QStringLiteral("Control; Space"));
    // Enter was not changed but is written as well: once the section exists, it also lists actions
    // with their designed keys.
    QCOMPARE(storedKey(game, "Enter"), QStringLiteral("Return"));

    TestGame next(1, false);
    next.loadOver(game.platform.memoryStore().file);
    QVERIFY(next->m_keyBindings == game->m_keyBindings);
}

void KeyBindingsTest::aGivenKeyLeavesItsHolder()
{
    KeyBindings keys;
    // Left already belongs to Move Left, so giving it here must also take it away there.
    keys.give(PlayerAction::TurnBlock, 1, key::Left);
    QCOMPARE(keys.keys(PlayerAction::TurnBlock), (Keys{key::Up, key::Left}));
    // Move Left had no other key: it has none now.
    QCOMPARE(keys.keys(PlayerAction::MoveLeft), (Keys{0, 0}));
    QCOMPARE(keys.actionOf(key::Left), PlayerAction::TurnBlock);

    // W overwrites Left in place 1. Left does not return to Move Left; it now belongs to no
    // action.
    keys.give(PlayerAction::TurnBlock, 1, 'W');
    QCOMPARE(keys.keys(PlayerAction::TurnBlock), (Keys{key::Up, 'W'}));
    QCOMPARE(keys.actionOf(key::Left), std::nullopt);

    // The first of two keys taken away: the second moves up.
    keys.give(PlayerAction::Pause, 1, key::Control);
    QCOMPARE(keys.keys(PlayerAction::DropBlock), (Keys{key::Insert, 0}));
    QCOMPARE(keys.keys(PlayerAction::Pause), (Keys{key::P, key::Control}));
    // A key given to the place of its own action's other key.
    keys.give(PlayerAction::Pause, 0, key::Control);
    // Control leaves place 1 and overwrites P in place 0, so the pair becomes Control and 0 and
    // the key is not held twice.
    QCOMPARE(keys.keys(PlayerAction::Pause), (Keys{key::Control, 0}));
}

void KeyBindingsTest::mTurnsTheMusicOffAndOnLikeTheMenuItem()
{
    TestGame game;
    QVERIFY(game->m_bMusic);
    // The flag and the menu's check mark are compared after each press, since a key that changed
    // only one would leave the menu showing the wrong state.
    game.key(key::M);
    QVERIFY(!game->m_bMusic);
    QVERIFY(!game->MenuMusic->isChecked());
    game.key(key::M);
    QVERIFY(game->m_bMusic);
    QVERIFY(game->MenuMusic->isChecked());

    // The mouse player is deaf to it, as to every key.
    game->m_iControl = control::Mouse;
    game.key(key::M);
    QVERIFY(game->m_bMusic);

    // Greyed out without a sound device: the key does nothing either.
    game->m_iControl = control::Keyboard;
    game->DisableSoundItems();
    game.key(key::M);
    QVERIFY(game->MenuMusic->isChecked());
    QVERIFY(game->m_bMusic);
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(KeyBindingsTest)
#include "tst_key_bindings.moc"
