/*
 * Runs the key dialog on a copy of the bindings. ShowKeys fills the copy, a click on a key button
 * makes FormKeys_Wait note its row and place, and the next key down reaches FormKeys_KeyDown,
 * which changes the copy. FormKeys_ShowKeys then brings the captions and the OK button up to date.
 * Only OK writes the copy back to m_keyBindings. Names, labels and buttons share the row index of
 * KeyBindings::kRows.
 */
#include "settings/form_keys.h"

#include "dialogs/dialog_design.h"
#include "dialogs/key_caption.h"
#include "dialogs/room_for_text.h"
#include "engine/form_vorn.h"
#include "platform/input_codes.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using dialog_design::Twips;

// The actions' names, in the order of KeyBindings::kRows.
const char *const kActionNames[] = {
    QT_TRANSLATE_NOOP("Keys", "Turn"),
    QT_TRANSLATE_NOOP("Keys", "Move Left"),
    QT_TRANSLATE_NOOP("Keys", "Move Right"),
    QT_TRANSLATE_NOOP("Keys", "Sink"),
    QT_TRANSLATE_NOOP("Keys", "Drop"),
    QT_TRANSLATE_NOOP("Keys", "Pause"),
    QT_TRANSLATE_NOOP("Keys", "Start / Resume / Next Level"),
    QT_TRANSLATE_NOOP("Keys", "Replay Level"),
    QT_TRANSLATE_NOOP("Keys", "Quit Game"),
    QT_TRANSLATE_NOOP("Keys", "Restart Level"),
    QT_TRANSLATE_NOOP("Keys", "Music On/Off"),
    QT_TRANSLATE_NOOP("Keys", "Describe Board"),
};
// Catches a missing or extra name but not a wrong order: a row moved in kRows needs its name moved
// here as well.
static_assert(std::size(kActionNames) == KeyBindings::kRows.size());

// In twips, as the other dialogs are drawn.
constexpr int kMargin = 120;
constexpr int kGap = 120;
// From one row's top to the next; with buttons 315 high this leaves 30 twips between them.
constexpr int kPitch = 345;
constexpr int kButtonHeight = 315;
constexpr int kKeyWidth = 1200;
constexpr int kCommandWidth = 900;

QString translated(const char *text) { return QCoreApplication::translate("Keys", text); }

QString captionOf(int key)
{
    // An action left without a key shows a dash: OK waits for it to get one.
    return key ? key_caption::of(key) : QStringLiteral("\u2014");
}

// Wide enough for the name of any key the game knows, in this language.
int keyButtonWidth(const Twips &px)
{
    const QFont font;
    // Starts from the prompt, which takes the place of the key's name while a button waits.
    int width = room_for_text::fitted(QCoreApplication::translate("Keys", "Press a key"), px(kKeyWidth), font,
                                      room_for_text::kButtonPadding);
    // The width is settled once for all key codes, so a newly given key never needs the dialog
    // laid out again. Codes without a name are passed over.
    for (int key = 1; key < 256; ++key) {
        const QString caption = key_caption::of(key);
        if (!caption.isEmpty())
            width = std::max(width, platform::textExtent(caption, font).width() + room_for_text::kButtonPadding
                                        + 2 * room_for_text::kSpareRoom);
    }
    return width;
}

} // namespace

void FormVorn::ShowKeys()
{
    if (!FormKeys)
        CreateFormKeys();
    // The window outlives each showing, so edits left by a Cancel are still in it. They are
    // overwritten here with the keys in force, and a wait left open is dropped.
    FormKeys->edited = m_keyBindings;
    FormKeys->waiting.reset();
    FormKeys_ShowKeys();
    PlaceDialog(*FormKeys->window);
    FormKeys->window->showModal();
}

void FormVorn::CreateFormKeys()
{
    const Twips px(m_iTwipsPerPixel);
    FormKeys = std::make_unique<KeysWindow>();
    KeysWindow &f = *FormKeys;
    f.window = dialog_design::makeDialog(m_platform, px, platform::DialogFrame::Fixed, QCoreApplication::translate("Keys", "Keys"), 4650, 2040,
                                         dialog_design::kBackground);
    platform::Surface &client = f.window->client();

    f.LabelHint = dialog_design::makeLabel(m_platform, client, px,
                                           QCoreApplication::translate("Keys", "Click a key, then press the new key for it."), kMargin, 90,
                                           dialog_design::font(true), dialog_design::kHeading);
    // Taken from the hint's real height, so the rows start below it however tall its text turns
    // out.
    const int firstRow = f.LabelHint->top() + f.LabelHint->height() + px(kGap);

    int actionWidth = 0;
    for (std::size_t r = 0; r < KeyBindings::kRows.size(); ++r) {
        // Made at top 0 for now: the key buttons start right of the widest name, which is known
        // only after this loop. The next loop gives the labels their rows.
        f.LabelAction.push_back(dialog_design::makeLabel(m_platform, client, px, translated(kActionNames[r]), kMargin, 0,
                                                         dialog_design::font(), dialog_design::kText));
        actionWidth = std::max(actionWidth, f.LabelAction.back()->width());
    }
    const int keyWidth = keyButtonWidth(px);
    const int keysLeft = px(kMargin) + actionWidth + px(kGap);
    for (std::size_t r = 0; r < KeyBindings::kRows.size(); ++r) {
        const int top = firstRow + int(r) * px(kPitch);
        platform::Label &label = *f.LabelAction[r];
        // Centres the name on the height of its key buttons.
        label.move(label.left(), top + (px(kButtonHeight) - label.height()) / 2);
        auto &keys = f.CommandKey.emplace_back();
        for (std::size_t place = 0; place < 2; ++place) {
            keys[place] = m_platform.createButton(client);
            keys[place]->setGeometry(keysLeft + int(place) * (keyWidth + px(kGap) / 2), top, keyWidth,
                                     px(kButtonHeight));
            // The row and place are captured by value, as the loop variables are gone by the time
            // of a click.
            keys[place]->onClick = [this, r, place] { FormKeys_Wait(r, place); };
        }
    }

    const int commandsTop = firstRow + int(KeyBindings::kRows.size()) * px(kPitch) + px(kGap);
    auto command = [&](const char *caption) {
        auto button = m_platform.createButton(client);
        button->setCaption(translated(caption));
        // Left at 0 until all three widths are known; the buttons are moved into place below.
        button->setGeometry(0, commandsTop,
                            room_for_text::fitted(button->caption(), px(kCommandWidth), QFont(),
                                                  room_for_text::kButtonPadding),
                            px(kButtonHeight) + px(30));
        return button;
    };
    f.CommandDefault = command(QT_TRANSLATE_NOOP("Keys", "Default Keys"));
    f.CommandOK = command(QT_TRANSLATE_NOOP("Keys", "OK"));
    f.CommandCancel = command(QT_TRANSLATE_NOOP("Keys", "Cancel"));

    // Default Keys at the left, OK and Cancel at the right.
    const int keysRight = keysLeft + 2 * keyWidth + px(kGap) / 2;
    // OK and Cancel stand only half a gap apart, so the three gaps counted here keep at least two
    // and a half between Default Keys and OK.
    const int commandsWidth = f.CommandDefault->width() + f.CommandOK->width() + f.CommandCancel->width()
                              + 3 * px(kGap);
    // The widest of the key columns, the command row and the hint decides, so a long translation
    // widens the dialog.
    const int width = std::max({keysRight, px(kMargin) + commandsWidth, f.LabelHint->left() + f.LabelHint->width()})
                      + px(kMargin);
    f.CommandDefault->move(px(kMargin), commandsTop);
    // Placed before OK, whose position is measured from Cancel's left edge.
    f.CommandCancel->move(width - px(kMargin) - f.CommandCancel->width(), commandsTop);
    f.CommandOK->move(f.CommandCancel->left() - px(kGap) / 2 - f.CommandOK->width(), commandsTop);
    f.window->setClientSize(width, commandsTop + f.CommandOK->height() + px(kMargin));
    client.clear();

    f.CommandDefault->onClick = [this] {
        // Resets only the copy: the default keys still need OK to come into force, and Cancel
        // drops them.
        FormKeys->edited = KeyBindings();
        FormKeys->waiting.reset();
        FormKeys_ShowKeys();
    };
    f.CommandOK->onClick = [this] {
        m_keyBindings = FormKeys->edited;
        FormKeys->window->hide();
    };
    f.CommandCancel->onClick = [this] { FormKeys->window->hide(); };
    // Nothing to undo here: the edits are only in the copy, which ShowKeys overwrites at the next
    // opening.
    f.window->onCloseBox = [] {};
    f.window->onKeyDown = [this](int key, int /*shift*/) { FormKeys_KeyDown(key); };
}

void FormVorn::FormKeys_ShowKeys()
{
    KeysWindow &f = *FormKeys;
    bool everyActionHasAKey = true;
    // All rows are written again, not just the changed one: a key given to one action may have
    // been taken from another, and a wait may have moved.
    for (std::size_t r = 0; r < KeyBindings::kRows.size(); ++r) {
        const KeyBindings::Keys &keys = f.edited.keys(KeyBindings::kRows[r].action);
        // The first place decides whether an action has a key. A single row with 0 there is enough
        // to disable OK.
        everyActionHasAKey = everyActionHasAKey && keys[0] != 0;
        for (std::size_t place = 0; place < 2; ++place) {
            const bool waits = f.waiting && f.waiting->row == r && f.waiting->place == place;
            f.CommandKey[r][place]->setCaption(waits ? QCoreApplication::translate("Keys", "Press a key") : captionOf(keys[place]));
        }
    }
    f.CommandOK->setEnabled(everyActionHasAKey);
}

void FormVorn::FormKeys_Wait(std::size_t row, std::size_t place)
{
    KeysWindow &f = *FormKeys;
    // Swallows one click, the one made by the Space that was just given as a key, then clears the
    // flag so that the next click counts.
    if (f.spaceJustGiven) {
        f.spaceJustGiven = false;
        return;
    }
    // A click during a wait moves the wait to the new place; the former button gets its key's name
    // back.
    f.waiting = KeysWindow::Place{row, place};
    FormKeys_ShowKeys();
}

void FormVorn::FormKeys_KeyDown(int key)
{
    KeysWindow &f = *FormKeys;
    // Cleared on each key down, before any early return, so that a later click is not mistaken for
    // the one that Space made.
    f.spaceJustGiven = false;
    if (!f.waiting) {
        // Enter presses the default button, as in every dialog.
        if (key == platform::key::Enter)
            f.CommandOK->click();
        return;
    }
    // Escape closes the dialog; F1 and the other keys the game keeps go on waiting.
    if (!KeyBindings::isBindable(key))
        return;
    const KeysWindow::Place waiting = *f.waiting;
    const PlayerAction action = KeyBindings::kRows[waiting.row].action;
    // Empty when no action has the key. If it belongs to the waiting action itself, it is given
    // without a question.
    const std::optional<PlayerAction> holder = f.edited.actionOf(key);
    bool give = true;
    if (holder && *holder != action) {
        // The row is needed only for the holder's name. kRows must list every action that can hold
        // a key, or the index would run past kActionNames.
        const auto holderRow = std::size_t(std::find_if(KeyBindings::kRows.begin(), KeyBindings::kRows.end(),
                                                        [&](const auto &row) { return row.action == *holder; })
                                           - KeyBindings::kRows.begin());
        // All three texts go into one arg call, which fills the markers in a single pass, so a
        // percent sign in a key's name cannot be taken for a marker.
        give = m_platform.askYesNo(QCoreApplication::translate("Keys", "Keys"), QCoreApplication::translate("Keys", "%1 is the key of \"%2\". Give it to \"%3\" instead?")
                                                   .arg(key_caption::of(key), translated(kActionNames[holderRow]),
                                                        translated(kActionNames[waiting.row])));
    }
    if (give)
        f.edited.give(action, waiting.place, key);
    // The wait ends after a No as well; the keys are then unchanged, and another try needs a new
    // click.
    f.waiting.reset();
    // Set after the clearing at the top, so that it lasts until FormKeys_Wait gets the click from
    // this same key press.
    f.spaceJustGiven = key == platform::key::Space;
    FormKeys_ShowKeys();
}
