/*
 * Builds the three help pages, Game Play, Key Control and Scoring, and walks the player through
 * them. CreateHelpPages makes all three together from the tables of text, placing one label per
 * line and then widening what a translation has outgrown. The Show methods rebuild the pages first
 * if the key bindings or the pad state have changed since, then pass a page to ShowHelpChain.
 * There each page runs modally, and its buttons leave a direction in m_iDir that picks the next
 * page or ends the walk.
 */
#include "dialogs/dialog_design.h"
#include "dialogs/key_caption.h"
#include "dialogs/room_for_text.h"
#include "engine/form_vorn.h"
#include "shell/shell_windows.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <span>

namespace {

using dialog_design::Twips;

// A paragraph is one text to translate, its lines split where the page
// breaks them; a translation keeps the number of lines and breaks them
// where its language reads best. Lines are one pitch apart; a heading in
// the middle of a page keeps a blank line above it.
struct Paragraph
{
    // The English text, which is also the key for the translation. QT_TRANSLATE_NOOP only marks it
    // for extraction; translate looks it up when the page is built.
    const char *text;
    bool heading;
    // Has to leave room for the paragraph before it. The ten lines that start at row 1 of Game
    // Play fill rows 1 to 10, row 11 stays blank, and the next heading stands at 12.
    int firstRow;
};

constexpr int kLeft = 120;
constexpr int kPitch = 225;
constexpr int kFirstTop = 60;
// The top of a line in twips, counted from 0: row(0) is 60 and row(12) is 60 + 12 * 225 = 2760.
constexpr int row(int n) { return kFirstTop + n * kPitch; }

const Paragraph kGamePlay[] = {
    {QT_TRANSLATE_NOOP("Help", "Game Play - Original game"), true, 0},
    {QT_TRANSLATE_NOOP("Help", "Throughout the game, blocks containing different\n"
                               "numbers of vertical or horizontal pipes fall from\n"
                               "the top of the screen. When you line up three or\n"
                               "more pipe sections, a laser blast removes them\n"
                               "from the screen. If you remove all the pipe\n"
                               "sections from a given block, it disappears and the\n"
                               "blocks above it fall down to take its place.\n"
                               "With the special Zonko Bomb, blocks already on\n"
                               "the ground can be destroyed. The game is over\n"
                               "when the game area is filled with blocks."),
     false, 1},
    {QT_TRANSLATE_NOOP("Help", "Game Play - Puzzle game"), true, 12},
    {QT_TRANSLATE_NOOP("Help", "You must remove the flashing block before the \n"
                               "screen fills up. This is done by working your way\n"
                               "down to the block by lining up pipe sections\n"
                               "(see Original Game above) and then eliminating\n"
                               "it. Use the Zonko Bomb to destroy concrete \n"
                               "walls and blocks with horisontal pipes only."),
     false, 13},
};

// Each line of the Scoring page is a whole of its own. The flashing block
// pays the 100 the puzzle's rule adds on top of the block's own price.
const Paragraph kScoring[] = {
    {QT_TRANSLATE_NOOP("Help", "Scoring"), true, 0},
    {QT_TRANSLATE_NOOP("Help", "1 point per row you sink a block"), false, 1},
    {QT_TRANSLATE_NOOP("Help", "5 points for destroyed pipe section"), false, 2},
    {QT_TRANSLATE_NOOP("Help", "50 points for 1 destroyed block "), false, 3},
    {QT_TRANSLATE_NOOP("Help", "50 + 75 points for 2 simultaneously destroyed blocks"), false, 4},
    {QT_TRANSLATE_NOOP("Help", "50 + 75 + 100  points for 3 simult. destroyed blocks ..."), false, 5},
    {QT_TRANSLATE_NOOP("Help", "100 points for destroyed flashing block"), false, 6},
};

struct KeyRow
{
    const char *action;
    const char *key; // with the designed keys
    PlayerAction does;
};

const KeyRow kKeys[] = {
    {QT_TRANSLATE_NOOP("Help", "Move Left"), QT_TRANSLATE_NOOP("Help", "[Cursor LEFT]"), PlayerAction::MoveLeft},
    {QT_TRANSLATE_NOOP("Help", "Move Right"), QT_TRANSLATE_NOOP("Help", "[Cursor RIGHT]"), PlayerAction::MoveRight},
    {QT_TRANSLATE_NOOP("Help", "Rotate"), QT_TRANSLATE_NOOP("Help", "[Cursor UP]"), PlayerAction::TurnBlock},
    {QT_TRANSLATE_NOOP("Help", "Sink"), QT_TRANSLATE_NOOP("Help", "[Cursor DOWN]"), PlayerAction::StepDown},
    {QT_TRANSLATE_NOOP("Help", "Drop"), QT_TRANSLATE_NOOP("Help", "[CONTROL] or [INSERT]"), PlayerAction::DropBlock},
    {QT_TRANSLATE_NOOP("Help", "Replay level (Arcade)"), QT_TRANSLATE_NOOP("Help", "[R]"), PlayerAction::Replay},
    {QT_TRANSLATE_NOOP("Help", "Pause"), QT_TRANSLATE_NOOP("Help", "[P]"), PlayerAction::Pause},
};
// Also the mark by which pushKeysRight knows a line of keys, so no other line of that page may
// start at this position.
constexpr int kKeyColumn = 1800;

// Once a pad has been plugged in, the Key Control page also names its buttons.
const KeyRow kPadRows[] = {
    {QT_TRANSLATE_NOOP("Help", "Move, Sink"), QT_TRANSLATE_NOOP("Help", "[D-pad] or [left stick]"), PlayerAction::MoveLeft},
    {QT_TRANSLATE_NOOP("Help", "Rotate"), QT_TRANSLATE_NOOP("Help", "[A]"), PlayerAction::TurnBlock},
    {QT_TRANSLATE_NOOP("Help", "Drop"), QT_TRANSLATE_NOOP("Help", "[B]"), PlayerAction::DropBlock},
    {QT_TRANSLATE_NOOP("Help", "Start, Pause"), QT_TRANSLATE_NOOP("Help", "[Start]"), PlayerAction::StartOrPause},
    {QT_TRANSLATE_NOOP("Help", "Replay level (Arcade)"), QT_TRANSLATE_NOOP("Help", "[Back]"), PlayerAction::Replay},
};
// Fits the rows added for the pad: the last one is row 14, from 3210 to 3435 twips, and the Close
// button starts at 3840 - 60 - 345 = 3435.
constexpr int kPadPageHeight = 3840;

// The keys in force for a row, as the designed row names them when they
// are the designed ones.
QString keysInForce(const KeyRow &row, const KeyBindings &bindings)
{
    // Designed keys use the wording of the table, such as "[Cursor LEFT]"; changed keys are named
    // from their captions.
    if (bindings.isDesigned(row.does))
        return QCoreApplication::translate("Help", row.key);
    const KeyBindings::Keys &keys = bindings.keys(row.does);
    // 0 in the second slot means the action has a single key.
    if (keys[1] == 0)
        return QCoreApplication::translate("Help", "[%1]").arg(key_caption::of(keys[0]));
    // arg() with two texts fills both places in one pass, so a caption that itself holds a percent
    // sign and a digit is not filled in again.
    return QCoreApplication::translate("Help", "[%1] or [%2]").arg(key_caption::of(keys[0]), key_caption::of(keys[1]));
}

// Every page is as wide; the buttons stand in a column at its right edge.
constexpr int kPageWidth = 4650;
constexpr int kButtonWidth = 750;
constexpr int kButtonHeight = 345;
constexpr int kButtonMargin = 60;
// 4650 - 60 - 750 = 3840 twips.
constexpr int kButtonLeft = kPageWidth - kButtonMargin - kButtonWidth;

// Makes a page with its three buttons and no lines yet. Prev and Next hang from the top and Close
// from the bottom, so heightTwips moves Close alone. Both the title and the captions are
// translated here.
std::unique_ptr<HelpPage> makePage(platform::Platform &toolkit, const Twips &px,
                                   const char *title, int heightTwips)
{
    auto page = std::make_unique<HelpPage>();
    page->window = dialog_design::makeDialog(toolkit, px, platform::DialogFrame::Fixed,
                                             QCoreApplication::translate("Help", title),
                                             kPageWidth, heightTwips, dialog_design::kBackground);
    platform::Surface &client = page->window->client();
    page->CommandPrev = dialog_design::makeButton(toolkit, client, px, QCoreApplication::translate("Help", "Prev"),
                                                  kButtonLeft, kButtonMargin, kButtonWidth,
                                                  kButtonHeight);
    page->CommandNext = dialog_design::makeButton(
        toolkit, client, px, QCoreApplication::translate("Help", "Next"), kButtonLeft,
        kButtonMargin + kButtonHeight + kButtonMargin, kButtonWidth, kButtonHeight);
    page->CommandClose = dialog_design::makeButton(
        toolkit, client, px, QCoreApplication::translate("Help", "Close"), kButtonLeft,
        heightTwips - kButtonMargin - kButtonHeight, kButtonWidth, kButtonHeight);
    page->CommandClose->setDefault(true);

    // Captions longer than the English ones widen the column of buttons leftwards.
    int width = px(kButtonWidth);
    // The widest caption sets the width of all three, so that they stay one column; it starts at
    // the designed width and can only grow from there.
    for (const char *caption : {"Prev", "Next", "Close"})
        width = std::max(width, room_for_text::width(QCoreApplication::translate("Help", caption),
                                                     QString::fromLatin1(caption), px(kButtonWidth),
                                                     QFont(), room_for_text::kButtonPadding));
    // The right edge stays put: at 15 twips per pixel a button at 256, 50 wide, that needs 70
    // moves to 256 + 50 - 70 = 236.
    for (platform::Button *button :
         {page->CommandPrev.get(), page->CommandNext.get(), page->CommandClose.get()})
        button->setGeometry(button->left() + button->width() - width, button->top(), width,
                            button->height());

    // The callbacks keep a plain pointer, since the page owns the controls that hold them. It
    // stays valid when the unique_ptr is returned, because the HelpPage itself does not move.
    HelpPage *raw = page.get();
    // Each way of leaving tells the opener where to go, then hides the page.
    auto leaveBy = [raw](std::int16_t direction) {
        // The direction is stored before the page is hidden, so ShowHelpChain finds it when
        // showModal returns.
        return [raw, direction] {
            raw->m_iDir = direction;
            raw->window->hide();
        };
    };
    page->CommandPrev->onClick = leaveBy(-1);
    page->CommandNext->onClick = leaveBy(1);
    page->CommandClose->onClick = leaveBy(0);
    // The close box gives the same answer as the Close button: the walk ends.
    page->window->onCloseBox = [raw] { raw->m_iDir = 0; };
    return page;
}

void addLine(platform::Platform &toolkit, const Twips &px, HelpPage &page, const QString &text,
             bool heading, int left, int top)
{
    // The page owns its labels. Their order matters to CreateHelpPages, which changes the line
    // just added through lines.back().
    page.lines.push_back(dialog_design::makeLabel(
        toolkit, page.window->client(), px, text, left, top, dialog_design::font(heading),
        heading ? dialog_design::kHeading : dialog_design::kText));
}

void addParagraphs(platform::Platform &toolkit, const Twips &px, HelpPage &page,
                   std::span<const Paragraph> paragraphs)
{
    for (const Paragraph &paragraph : paragraphs) {
        // Split after translating, so the line breaks are the translation's own. Extra lines would
        // run on into the rows of the next paragraph.
        const QStringList lines = QCoreApplication::translate("Help", paragraph.text).split(QLatin1Char('\n'));
        for (qsizetype n = 0; n < lines.size(); ++n)
            addLine(toolkit, px, page, lines[n], paragraph.heading, kLeft, row(paragraph.firstRow + int(n)));
    }
}

// A line that would run under a button beside it widens its page, the
// buttons moving along at the right edge. The English lines leave the page
// as designed.
void widenForLines(HelpPage &page, const Twips &px)
{
    const std::array<platform::Button *, 3> buttons = {
        page.CommandPrev.get(), page.CommandNext.get(), page.CommandClose.get()};
    // The largest overlap of a line with a button at the same height, the margin included. A line
    // at 8 that is 260 wide, beside a button at 256 with a margin of 4, gives 8 + 260 + 4 - 256 =
    // 16.
    int excess = 0;
    for (const auto &line : page.lines)
        for (const platform::Button *button : buttons)
            if (line->top() < button->top() + button->height()
                && button->top() < line->top() + line->height())
                excess = std::max(excess, line->left() + line->width() + px(kButtonMargin)
                                              - button->left());
    if (excess <= 0)
        return;
    platform::Dialog &window = *page.window;
    // The client grows by exactly what the buttons move, so their distance from the right edge
    // stays the same.
    window.setClientSize(window.client().width() + excess, window.client().height());
    window.client().clear();
    for (platform::Button *button : buttons)
        button->move(button->left() + excess, button->top());
}

// An action longer than the English ones pushes the column of keys to the
// right; the keys are the lines that start at the key column.
void pushKeysRight(HelpPage &page, const Twips &px)
{
    // Measured over the whole page before anything moves, because the moved lines would no longer
    // be found at the key column. An action at 8, 130 wide, with a gap of 8 before keys at 120
    // gives a shift of 8 + 130 + 8 - 120 = 26.
    int shift = 0;
    for (const auto &key : page.lines) {
        if (key->left() != px(kKeyColumn))
            continue;
        // An action and its keys belong together by having the same top.
        for (const auto &action : page.lines)
            if (action != key && action->top() == key->top())
                shift = std::max(shift, action->left() + action->width() + px(kLeft) - key->left());
    }
    if (shift <= 0)
        return;
    // All the keys move by the same shift, also those whose action is short, so the column stays
    // straight.
    for (const auto &line : page.lines)
        if (line->left() == px(kKeyColumn))
            line->move(line->left() + shift, line->top());
}

} // namespace

// Replaces the three pages and destroys the old ones. It must not run while ShowHelpChain is
// showing a page, which holds plain pointers to them; the Show methods call it before the walk
// starts.
void FormVorn::CreateHelpPages()
{
    const Twips px(m_platform.twipsPerPixel());

    FormInstructions = makePage(m_platform, px, QT_TRANSLATE_NOOP("Help", "Game Play"), 4620);
    addParagraphs(m_platform, px, *FormInstructions, kGamePlay);
    widenForLines(*FormInstructions, px);
    // Game Play is the first page: there is nothing before it.
    FormInstructions->CommandPrev->setEnabled(false);

    FormKeyControl = makePage(m_platform, px, QT_TRANSLATE_NOOP("Help", "Key Control"),
                              m_bPadSeen ? kPadPageHeight : 2040);
    // A record of what the page was built from, for HelpPagesShowKeysInForce to compare later.
    FormKeyControl->keys = m_keyBindings;
    FormKeyControl->padRows = m_bPadSeen;
    addLine(m_platform, px, *FormKeyControl, QCoreApplication::translate("Help", "Key Control"), true,
            kLeft, row(0));
    int n = 1;
    for (const KeyRow &keys : kKeys) {
        addLine(m_platform, px, *FormKeyControl, QCoreApplication::translate("Help", keys.action), false,
                kLeft, row(n));
        addLine(m_platform, px, *FormKeyControl, QCoreApplication::translate("Help", keys.key), false,
                kKeyColumn, row(n));
        // Puts the keys in force in place of the designed text. This has to happen before the page
        // is measured below.
        FormKeyControl->lines.back()->setText(keysInForce(keys, m_keyBindings));
        ++n;
    }
    if (m_bPadSeen) {
        // After the seven key rows n is 8, and the increment leaves that row blank: the heading
        // stands at row 9 and the pad's lines at 10 to 14.
        addLine(m_platform, px, *FormKeyControl, QCoreApplication::translate("Help", "Game Pad"), true, kLeft,
                row(++n));
        for (const KeyRow &pad : kPadRows) {
            ++n;
            addLine(m_platform, px, *FormKeyControl, QCoreApplication::translate("Help", pad.action), false,
                    kLeft, row(n));
            addLine(m_platform, px, *FormKeyControl, QCoreApplication::translate("Help", pad.key), false,
                    kKeyColumn, row(n));
        }
    }
    // The keys are pushed first, since widenForLines has to see where they end up; the other way
    // round, a pushed line could run under a button.
    pushKeysRight(*FormKeyControl, px);
    widenForLines(*FormKeyControl, px);

    FormScoring = makePage(m_platform, px, QT_TRANSLATE_NOOP("Help", "Scoring"), 1815);
    addParagraphs(m_platform, px, *FormScoring, kScoring);
    widenForLines(*FormScoring, px);
    // Scoring is the last page.
    FormScoring->CommandNext->setEnabled(false);
}

bool FormVorn::HelpPagesShowKeysInForce() const
{
    // Without pages this is false, which makes the first showing build them. Looking at Key
    // Control is enough, because the three pages are built together.
    return FormKeyControl && FormKeyControl->keys == m_keyBindings && FormKeyControl->padRows == m_bPadSeen;
}

void FormVorn::ShowInstructions()
{
    if (!HelpPagesShowKeysInForce())
        CreateHelpPages();
    // Its background is given again each time, as the page has always done.
    FormInstructions->window->client().setBackground(dialog_design::kBackground);
    FormInstructions->window->client().clear();
    ShowHelpChain(FormInstructions.get());
}

void FormVorn::ShowKeyControl()
{
    // Checked before FormKeyControl.get() is taken, since a rebuild would leave an earlier pointer
    // dangling.
    if (!HelpPagesShowKeysInForce())
        CreateHelpPages();
    ShowHelpChain(FormKeyControl.get());
}

void FormVorn::ShowScoring()
{
    if (!HelpPagesShowKeysInForce())
        CreateHelpPages();
    ShowHelpChain(FormScoring.get());
}

void FormVorn::ShowHelpChain(HelpPage *page)
{
    // A walk back and forth goes page by page until one is closed.
    while (page && !m_bEnded) {
        PlaceDialog(*page->window);
        // Cleared before each showing, so that a page left in some way that sets no direction
        // counts as closed instead of repeating its last answer.
        page->m_iDir = 0;
        page->window->showModal();
        // The game can end while the page is up; its pages are then not looked at again.
        if (m_bEnded)
            return;
        // The neighbours are worked out from the fixed order of the pages, with nullptr beyond
        // either end.
        HelpPage *previous = page == FormScoring.get() ? FormKeyControl.get()
                             : page == FormKeyControl.get() ? FormInstructions.get()
                                                             : nullptr;
        HelpPage *next = page == FormInstructions.get() ? FormKeyControl.get()
                         : page == FormKeyControl.get() ? FormScoring.get()
                                                         : nullptr;
        // Next on Key Control gives 1 and leads to Scoring; Close gives 0, so page becomes nullptr
        // and the loop ends.
        page = page->m_iDir < 0 ? previous : page->m_iDir > 0 ? next : nullptr;
    }
}

void FormVorn::OpenFirstRunHelp()
{
    // m_bFirstTime comes from ReadOptions and is true for a store without the FirstTime value, so
    // ReadOptions has to run before this.
    if (m_bFirstTime && !m_bEnded)
        ShowInstructions();
}
