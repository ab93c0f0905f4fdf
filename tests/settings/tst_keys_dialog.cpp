/*
 * Plays the part of someone using the Keys dialog: opens it from the menu, clicks a key button,
 * presses a key and leaves by one of the ways out. While the dialog is open, the button captions
 * and the questions asked show its state. Once it has closed, the game's m_keyBindings show what
 * was put in force. The dialog's changes reach the game through OK; leaving in another way drops
 * them.
 */
#include "platform/input_codes.h"
#include "settings/form_keys.h"
#include "shell/shell_windows.h"
#include "test_game.h"

#include <QtTest>

#include <functional>

namespace key = platform::key;
using Keys = KeyBindings::Keys;

namespace {

// Rows of the dialog's buttons, counted from 0. They must follow the order in which the dialog
// lists the actions, or the tests would click the wrong buttons.
constexpr std::size_t kTurn = 0;
constexpr std::size_t kMoveLeft = 1;
constexpr std::size_t kDrop = 4;

// Opens Options > Keys... and does what the player does while it is open.
void withKeysDialog(TestGame &game, const std::function<void(KeysWindow &, HeadlessDialog &)> &player)
{
    game.platform.whileDialogOpen = [&](HeadlessDialog &dialog) {
        game.platform.whileDialogOpen = nullptr;
        player(*game->FormKeys, dialog);
    };
    // The player's actions run in the course of this call, so the hook above has to be set first,
    // and callers can check the outcome as soon as withKeysDialog returns.
    game->MenuKeys->trigger();
}

// Place 0 is the action's first key and place 1 its second.
QString caption(KeysWindow &f, std::size_t row, std::size_t place)
{
    return f.CommandKey[row][place]->caption();
}

} // namespace

// Each test builds its own TestGame, so keys changed in one do not reach the next.
class KeysDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void everyActionIsListedWithItsKeys();
    void aKeyHeldElsewhereMovesOnlyWhenThePlayerSaysSo_data();
    void aKeyHeldElsewhereMovesOnlyWhenThePlayerSaysSo();
    void okPutsTheKeysInForceAndTheHelpPageNamesThem();
    void cancelEscapeAndTheCloseBoxForgetTheChanges_data();
    void cancelEscapeAndTheCloseBoxForgetTheChanges();
    void defaultKeysBringBackTheDesignedKeys();
    void okWaitsUntilEveryActionHasAKey();
    void keysTheGameKeepsAreNotTaken();
};

void KeysDialogTest::everyActionIsListedWithItsKeys()
{
    TestGame game;
    // A check that fails inside the lambda returns from the lambda only; the test function then
    // carries on after the dialog call.
    withKeysDialog(game, [&](KeysWindow &f, HeadlessDialog &dialog) {
        QCOMPARE(dialog.title(), QStringLiteral("Keys"));
        QCOMPARE(f.LabelAction.size(), KeyBindings::kRows.size());
        QCOMPARE(f.LabelAction[kTurn]->text(), QStringLiteral("Turn"));
        QCOMPARE(caption(f, kTurn, 0), QStringLiteral("Up"));
        QCOMPARE(caption(f, kDrop, 0), QStringLiteral("Control"));
        QCOMPARE(caption(f, kDrop, 1), QStringLiteral("Insert"));
        // The dialog calls this key Enter, although the store writes it as Return.
        QCOMPARE(caption(f, 6, 0), QStringLiteral("Enter"));
        QCOMPARE(caption(f, 10, 0), QStringLiteral("M"));
        // Turn has one designed key, and a dash stands for the empty place.
        QCOMPARE(caption(f, kTurn, 1), QStringLiteral("\u2014"));
        // Every control inside the window, none over another.
        const platform::Surface &client = dialog.client();
        std::vector<QRect> taken;
        // Each control is compared with those placed before it, so by the end every pair has been
        // checked for overlap.
        auto place = [&](const platform::Control &control) {
            const QRect rect(control.left(), control.top(), control.width(), control.height());
            QVERIFY(QRect(0, 0, client.width(), client.height()).contains(rect));
            for (const QRect &other : taken)
                QVERIFY(!other.intersects(rect));
            taken.push_back(rect);
        };
        place(*f.LabelHint);
        for (std::size_t r = 0; r < f.LabelAction.size(); ++r) {
            place(*f.LabelAction[r]);
            place(*f.CommandKey[r][0]);
            place(*f.CommandKey[r][1]);
        }
        place(*f.CommandDefault);
        place(*f.CommandOK);
        place(*f.CommandCancel);
    });
}

// The flag is the player's answer when asked whether a key may leave the action that holds it.
void KeysDialogTest::aKeyHeldElsewhereMovesOnlyWhenThePlayerSaysSo_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void KeysDialogTest::aKeyHeldElsewhereMovesOnlyWhenThePlayerSaysSo()
{
    QFETCH(bool, yes);
    TestGame game;
    // The answer is laid ready beforehand, because the question comes up inside pressKey.
    game.platform.answers = {yes};
    withKeysDialog(game, [&](KeysWindow &f, HeadlessDialog &dialog) {
        // A free key goes in at once.
        f.CommandKey[kTurn][1]->click();
        // The click makes the button wait, and the next key pressed goes to it.
        QCOMPARE(caption(f, kTurn, 1), QStringLiteral("Press a key"));
        dialog.pressKey('W');
        QCOMPARE(caption(f, kTurn, 1), QStringLiteral("W"));
        // A free key raises no question, so the single message counted below must come from Left.
        QVERIFY(game.platform.messages.empty());

        f.CommandKey[kTurn][0]->click();
        dialog.pressKey(key::Left);
        QCOMPARE(game.platform.messages.size(), std::size_t(1));
        QCOMPARE(game.platform.messages[0].text,
                 QStringLiteral("Left is the key of \"Move Left\". Give it to \"Turn\" instead?"));
        // With yes, Turn goes from Up and W to Left and W, and Move Left shows a dash. With no,
        // both rows stay as they were.
        QCOMPARE(caption(f, kTurn, 0), yes ? QStringLiteral("Left") : QStringLiteral("Up"));
        QCOMPARE(caption(f, kMoveLeft, 0), yes ? QStringLiteral("\u2014") : QStringLiteral("Left"));
        // After yes, Move Left has no key left and OK would stay disabled, so it gets J before the
        // dialog can be closed.
        if (yes) {
            f.CommandKey[kMoveLeft][0]->click();
            dialog.pressKey('J');
        }
        f.CommandOK->click();
    });
    // With no, OK puts in force only the key that was free.
    QCOMPARE(game->m_keyBindings.keys(PlayerAction::TurnBlock), (yes ? Keys{key::Left, 'W'} : Keys{key::Up, 'W'}));
}

void KeysDialogTest::okPutsTheKeysInForceAndTheHelpPageNamesThem()
{
    TestGame game;
    // Showing the page before the change matters: the check at the end then proves that an
    // existing page is renewed, not just that a new one is made correctly.
    game->ShowKeyControl(); // the page as first made, with the designed keys
    withKeysDialog(game, [&](KeysWindow &f, HeadlessDialog &dialog) {
        f.CommandKey[kMoveLeft][1]->click();
        dialog.pressKey('A');
        // The second place of the drop holds Insert, which Space replaces; Control stays first.
        f.CommandKey[kDrop][1]->click();
        dialog.pressKey(key::Space);
        // Enter presses OK.
        dialog.pressKey(key::Enter);
        // No button is waiting for a key by now, so Enter, although it is also an action's key,
        // goes to OK.
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(game->m_keyBindings.keys(PlayerAction::MoveLeft), (Keys{key::Left, 'A'}));

    game.startOnEmptyBoard();
    const std::int16_t column = game->m_iFallCol;
    // The new key works in the running game, without a save or a restart.
    game.key('A');
    QCOMPARE(game->m_iFallCol, std::int16_t(column - 1));

    game->ShowKeyControl();
    QStringList texts;
    for (const auto &line : game->FormKeyControl->lines)
        texts << line->text();
    // On failure the message prints the lines of the page, joined with bars.
    QVERIFY2(texts.contains(QStringLiteral("[Left] or [A]")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.contains(QStringLiteral("[Control] or [Space]")));
    // Move Right was not changed and keeps the page's own wording, while changed actions are
    // listed by key name, as in [Left] or [A].
    QVERIFY(texts.contains(QStringLiteral("[Cursor RIGHT]")));
}

// Way 0 clicks Cancel; the other row leaves through pressCloseBox.
void KeysDialogTest::cancelEscapeAndTheCloseBoxForgetTheChanges_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape or the close box") << 1;
}

void KeysDialogTest::cancelEscapeAndTheCloseBoxForgetTheChanges()
{
    QFETCH(int, way);
    TestGame game;
    withKeysDialog(game, [&](KeysWindow &f, HeadlessDialog &dialog) {
        f.CommandKey[kTurn][0]->click();
        // T is free, so it goes in without a question and there is a real change to forget.
        dialog.pressKey('T');
        if (way == 0)
            f.CommandCancel->click();
        else
            dialog.pressCloseBox();
    });
    QVERIFY(game->m_keyBindings == KeyBindings());
    // Opened again, it shows the keys in force.
    withKeysDialog(game, [&](KeysWindow &f, HeadlessDialog &) { QCOMPARE(caption(f, kTurn, 0), QStringLiteral("Up")); });
}

void KeysDialogTest::defaultKeysBringBackTheDesignedKeys()
{
    TestGame game;
    // The key is changed in the game before the dialog opens, so the X shown in row 5 must have
    // been read from the bindings in force.
    game->m_keyBindings.give(PlayerAction::Pause, 0, 'X');
    withKeysDialog(game, [&](KeysWindow &f, HeadlessDialog &) {
        QCOMPARE(caption(f, 5, 0), QStringLiteral("X"));
        f.CommandDefault->click();
        QCOMPARE(caption(f, 5, 0), QStringLiteral("P"));
        f.CommandOK->click();
    });
    // Comparing with a fresh KeyBindings covers all the actions, not only Pause.
    QVERIFY(game->m_keyBindings == KeyBindings());
}

void KeysDialogTest::okWaitsUntilEveryActionHasAKey()
{
    TestGame game;
    // Yes to the question about Left, which takes from Move Left its only key.
    game.platform.answers = {true};
    withKeysDialog(game, [&](KeysWindow &f, HeadlessDialog &dialog) {
        f.CommandKey[kTurn][1]->click();
        dialog.pressKey(key::Left);
        // Turn now has Up and Left and Move Left has nothing, so OK is disabled.
        QVERIFY(!f.CommandOK->isEnabled());
        // Enter normally presses OK; it must not get round the disabled button and close the
        // dialog.
        dialog.pressKey(key::Enter);
        QVERIFY(dialog.isVisible());
        f.CommandKey[kMoveLeft][0]->click();
        dialog.pressKey('J');
        QVERIFY(f.CommandOK->isEnabled());
        f.CommandOK->click();
    });
    // J went into the empty first place, and the second stays 0.
    QCOMPARE(game->m_keyBindings.keys(PlayerAction::MoveLeft), (Keys{'J', 0}));
}

void KeysDialogTest::keysTheGameKeepsAreNotTaken()
{
    TestGame game;
    withKeysDialog(game, [&](KeysWindow &f, HeadlessDialog &dialog) {
        f.CommandKey[kTurn][0]->click();
        dialog.pressKey(key::F1);
        // The refused key leaves the button waiting, so the Space pressed next still goes to it
        // without another click.
        QCOMPARE(caption(f, kTurn, 0), QStringLiteral("Press a key"));
        // Space gives a key and also presses the button it went to: that
        // press starts no new wait.
        dialog.pressKey(key::Space);
        // This click plays the press that Space itself causes on the button. Were it to start a
        // new wait, the caption would read "Press a key" again.
        f.CommandKey[kTurn][0]->click();
        QCOMPARE(caption(f, kTurn, 0), QStringLiteral("Space"));
        f.CommandOK->click();
    });
    QCOMPARE(game->m_keyBindings.keys(PlayerAction::TurnBlock), (Keys{key::Space, 0}));
}

QTEST_MAIN(KeysDialogTest)
#include "tst_keys_dialog.moc"
