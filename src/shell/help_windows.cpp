#include "engine/form_vorn.h"
#include "shell/dialog_design.h"
#include "shell/shell_windows.h"

namespace {

using dialog_design::Twips;

struct Line
{
    const char *text;
    bool heading;
    int top; // twips
};

// Text lines one pitch apart; a heading in the middle of a page keeps a
// blank line above it.
constexpr int kLeft = 120;
constexpr int kPitch = 225;
constexpr int kFirstTop = 60;
constexpr int row(int n) { return kFirstTop + n * kPitch; }

const Line kGamePlay[] = {
    {"Game Play - Original game", true, row(0)},
    {"Throughout the game, blocks containing different", false, row(1)},
    {"numbers of vertical or horizontal pipes fall from", false, row(2)},
    {"the top of the screen. When you line up three or", false, row(3)},
    {"more pipe sections, a laser blast removes them", false, row(4)},
    {"from the screen. If you remove all the pipe", false, row(5)},
    {"sections from a given block, it disappears and the", false, row(6)},
    {"blocks above it fall down to take its place.", false, row(7)},
    {"With the special Zonko Bomb, blocks already on", false, row(8)},
    {"the ground can be destroyed. The game is over", false, row(9)},
    {"when the game area is filled with blocks.", false, row(10)},
    {"Game Play - Puzzle game", true, row(12)},
    {"You must remove the flashing block before the ", false, row(13)},
    {"screen fills up. This is done by working your way", false, row(14)},
    {"down to the block by lining up pipe sections", false, row(15)},
    {"(see Original Game above) and then eliminating", false, row(16)},
    {"it. Use the Zonko Bomb to destroy concrete ", false, row(17)},
    {"walls and blocks with horisontal pipes only.", false, row(18)},
};

const Line kScoring[] = {
    {"Scoring", true, row(0)},
    {"1 point per row you sink a block", false, row(1)},
    {"5 points for destroyed pipe section", false, row(2)},
    {"50 points for 1 destroyed block ", false, row(3)},
    {"50 + 75 points for 2 simultaneously destroyed blocks", false, row(4)},
    {"50 + 75 + 100  points for 3 simult. destroyed blocks ...", false, row(5)},
    {"1000 points for destroyed flashing block", false, row(6)},
};

struct KeyRow
{
    const char *action;
    const char *key;
};

const KeyRow kKeys[] = {
    {"Move Left", "[Cursor LEFT]"},
    {"Move Right", "[Cursor RIGHT]"},
    {"Rotate", "[Cursor UP]"},
    {"Sink", "[Cursor DOWN]"},
    {"Drop", "[CONTROL] or [INSERT]"},
    {"Replay level (Arcade)", "[R]"},
    {"Pause", "[P]"},
};
constexpr int kKeyColumn = 1800;

// Every page is as wide; the buttons stand in a column at its right edge.
constexpr int kPageWidth = 4650;
constexpr int kButtonWidth = 750;
constexpr int kButtonHeight = 345;
constexpr int kButtonMargin = 60;
constexpr int kButtonLeft = kPageWidth - kButtonMargin - kButtonWidth;

std::unique_ptr<HelpPage> makePage(platform::Platform &toolkit, const Twips &px,
                                   const QString &title, int heightTwips)
{
    auto page = std::make_unique<HelpPage>();
    page->window = dialog_design::makeDialog(toolkit, px, platform::DialogFrame::Fixed, title,
                                             kPageWidth, heightTwips, dialog_design::kBackground);
    platform::Surface &client = page->window->client();
    page->CommandPrev = dialog_design::makeButton(toolkit, client, px, QStringLiteral("Prev"),
                                                  kButtonLeft, kButtonMargin, kButtonWidth,
                                                  kButtonHeight);
    page->CommandNext = dialog_design::makeButton(
        toolkit, client, px, QStringLiteral("Next"), kButtonLeft,
        kButtonMargin + kButtonHeight + kButtonMargin, kButtonWidth, kButtonHeight);
    page->CommandClose = dialog_design::makeButton(
        toolkit, client, px, QStringLiteral("Close"), kButtonLeft,
        heightTwips - kButtonMargin - kButtonHeight, kButtonWidth, kButtonHeight);

    HelpPage *raw = page.get();
    // Each way of leaving tells the opener where to go, then hides the page.
    auto leaveBy = [raw](std::int16_t direction) {
        return [raw, direction] {
            raw->m_iDir = direction;
            raw->window->hide();
        };
    };
    page->CommandPrev->onClick = leaveBy(-1);
    page->CommandNext->onClick = leaveBy(1);
    page->CommandClose->onClick = leaveBy(0);
    page->window->onCloseBox = [raw] { raw->m_iDir = 0; };
    return page;
}

void addLine(platform::Platform &toolkit, const Twips &px, HelpPage &page, const QString &text,
             bool heading, int left, int top)
{
    page.lines.push_back(dialog_design::makeLabel(
        toolkit, page.window->client(), px, text, left, top, dialog_design::font(heading),
        heading ? dialog_design::kHeading : dialog_design::kText));
}

} // namespace

void FormVorn::CreateHelpPages()
{
    const Twips px(m_platform.twipsPerPixel());

    FormInstructions = makePage(m_platform, px, QStringLiteral("Game Play"), 4620);
    for (const Line &line : kGamePlay)
        addLine(m_platform, px, *FormInstructions, QString::fromLatin1(line.text), line.heading,
                kLeft, line.top);
    // Game Play is the first page: there is nothing before it.
    FormInstructions->CommandPrev->setEnabled(false);

    FormKeyControl = makePage(m_platform, px, QStringLiteral("Key Control"), 2040);
    addLine(m_platform, px, *FormKeyControl, QStringLiteral("Key Control"), true, kLeft, row(0));
    int n = 1;
    for (const KeyRow &keys : kKeys) {
        addLine(m_platform, px, *FormKeyControl, QString::fromLatin1(keys.action), false, kLeft,
                row(n));
        addLine(m_platform, px, *FormKeyControl, QString::fromLatin1(keys.key), false,
                kKeyColumn, row(n));
        ++n;
    }

    FormScoring = makePage(m_platform, px, QStringLiteral("Scoring"), 1815);
    for (const Line &line : kScoring)
        addLine(m_platform, px, *FormScoring, QString::fromLatin1(line.text), line.heading, kLeft,
                line.top);
    // Scoring is the last page.
    FormScoring->CommandNext->setEnabled(false);
}

void FormVorn::ShowInstructions()
{
    // Its background is given again each time, as the page has always done.
    FormInstructions->window->client().setBackground(dialog_design::kBackground);
    FormInstructions->window->client().clear();
    ShowHelpChain(FormInstructions.get());
}

void FormVorn::ShowKeyControl()
{
    ShowHelpChain(FormKeyControl.get());
}

void FormVorn::ShowScoring()
{
    ShowHelpChain(FormScoring.get());
}

void FormVorn::ShowHelpChain(HelpPage *page)
{
    // A walk back and forth goes page by page until one is closed.
    while (page && !m_bEnded) {
        PlaceDialog(*page->window);
        page->m_iDir = 0;
        page->window->showModal();
        if (m_bEnded)
            return;
        HelpPage *previous = page == FormScoring.get() ? FormKeyControl.get()
                             : page == FormKeyControl.get() ? FormInstructions.get()
                                                             : nullptr;
        HelpPage *next = page == FormInstructions.get() ? FormKeyControl.get()
                         : page == FormKeyControl.get() ? FormScoring.get()
                                                         : nullptr;
        page = page->m_iDir < 0 ? previous : page->m_iDir > 0 ? next : nullptr;
    }
}

void FormVorn::OpenFirstRunHelp()
{
    if (m_bFirstTime && !m_bEnded)
        ShowInstructions();
}
