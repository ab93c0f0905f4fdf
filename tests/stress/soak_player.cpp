/*
 * Drives one game window by weighted random draws, with ticks, player events and answers to
 * messages and dialogs all chosen through the seeded generator m_random. step() queues an answer,
 * runs one action from the table built by addActions(), and then lets m_checks look at the form. A
 * message or dialog that opens during an action calls back through the hooks set in the
 * constructor, so actions can nest; m_nesting bounds the depth and indents the trace. Once
 * m_closed is set, runRandomAction() does nothing and the checks are over.
 */
#include "soak_player.h"

#include "platform/button.h"
#include "platform/input_codes.h"
#include "platform/text_box.h"

namespace {

// Keys the game knows, and a few it does not.
constexpr int kKeys[] = {platform::key::Enter, platform::key::P,      platform::key::Q,
                         platform::key::R,     platform::key::S,      platform::key::Left,
                         platform::key::Up,    platform::key::Right,  platform::key::Down,
                         platform::key::Down,  platform::key::Control, platform::key::Insert,
                         platform::key::Escape, platform::key::Space, platform::key::Delete,
                         platform::key::Shift, platform::key::F1,     0,
                         9,                    255};

constexpr int kButtons[] = {platform::button::Left, platform::button::Right,
                            platform::button::Middle, 0, 3};

// Dialogs that open dialogs are left by their close box beyond this depth.
constexpr int kDeepestNesting = 4;

} // namespace

SoakPlayer::SoakPlayer(std::uint64_t seed) : m_platform(seed), m_random(seed), m_seed(seed)
{
    m_platform.whileMessageOpen = [this] {
        // One message in three gets a further action, ticks included, while it is still open. The
        // depth is tested first, so at the limit no number is drawn.
        if (m_nesting < kDeepestNesting && below(3) == 0) {
            ++m_nesting;
            runRandomAction(true);
            --m_nesting;
        }
    };
    m_platform.whileDialogOpen = [this](HeadlessDialog &dialog) { answerADialog(dialog); };

    m_form = std::make_unique<FormVorn>(m_platform);
    m_form->Form_Load();
    // Most windows are shown and laid out at once; the others get their
    // first events before any layout.
    if (below(4) != 0) {
        auto &client = m_platform.window().client();
        m_platform.window().resizeClient(client.width(), client.height());
    }
    addActions();
}

SoakPlayer::~SoakPlayer()
{
    // Members are destroyed in reverse order, so m_actions and m_trace are gone before the form
    // and the platform. A message or dialog opened while the form goes down must not reach the
    // hooks, which would use them.
    m_platform.whileMessageOpen = nullptr;
    m_platform.whileDialogOpen = nullptr;
}

void SoakPlayer::addActions()
{
    // The tick row must stay first: runRandomAction(false) leaves ticks out by skipping the weight
    // of the front row. The weights add up to 207, so ticks make up 140 of 207 draws and the other
    // rows share 67.
    m_actions = {
        {"tick", 140, [this] { fireATimer(); }},
        {"key", 30, [this] { pressAKey(); }},
        {"mouse press", 8, [this] { useTheMouse(0); }},
        {"mouse move", 10, [this] { useTheMouse(1); }},
        {"double click", 3, [this] { useTheMouse(2); }},
        {"control device", 1,
         [this] { m_form->m_iControl = below(2) == 0 ? 1 : 2; }},
        {"focus", 2,
         [this] {
             auto &window = m_platform.window();
             window.setActive(!window.isActive() || below(3) != 0);
         }},
        {"resize", 2, [this] { resize(); }},
        {"minimise", 1,
         [this] {
             m_platform.window().setMinimized(true);
             m_platform.window().resizeClient(0, 0);
         }},
        {"menu", 6, [this] { chooseAMenuCommand(); }},
        {"event at a yield", 4,
         [this] {
             m_platform.atYield(1 + below(3), [this] {
                 // Depth and m_closed are tested when the callback runs, not when it is queued,
                 // because both may have changed by then.
                 if (m_nesting >= kDeepestNesting || m_closed)
                     return;
                 ++m_nesting;
                 runRandomAction(false);
                 --m_nesting;
             });
         }},
    };
    m_totalWeight = 0;
    for (const Action &action : m_actions)
        m_totalWeight += action.weight;
}

bool SoakPlayer::step()
{
    if (m_closed)
        return false;
    // Questions are answered Yes or No at random.
    m_platform.answers.push_back(below(2) == 0);
    // Now and then the player closes the window for good.
    if (below(200000) == 0)
        closeTheWindow();
    else
        runRandomAction(true);
    if (m_platform.ends > 0) // the Exit command
        m_closed = true;
    // A closed game has stopped its timers and saved; nothing more to check.
    if (m_closed)
        return false;
    // The checks run once the action and what was nested in it have returned, so they see the form
    // between events, not halfway through one.
    const QStringList broken = m_checks.violations(*m_form);
    if (!broken.isEmpty())
        ++m_brokenSteps;
    // A broken rule usually stays broken for a while: each is told once.
    for (const QString &rule : broken) {
        // The full text is the key, so the same rule with another cell or score counts as new. A
        // rule broken the same way for 50 steps adds 50 to m_brokenSteps and one entry here.
        if (!m_told.contains(rule)) {
            m_told.insert(rule);
            // The step number is ticks plus events, not calls of step(). Rule and trace go into
            // one arg() call, so a percent sign and digit in either is not taken for a
            // placeholder.
            m_failures << QStringLiteral("seed %1, step %2: %3\n    after: %4")
                              .arg(m_seed)
                              .arg(m_ticks + m_events)
                              .arg(rule, m_trace.join(QStringLiteral(" | ")));
        }
    }
    return true;
}

void SoakPlayer::runRandomAction(bool ticksToo)
{
    if (m_closed)
        return;
    const int tickWeight = m_actions.front().weight;
    // Without ticks the draw starts at 140, past the front row. The loop takes off each row's
    // weight until the rest fits: 175 becomes 35 after the tick row, 5 after the key row, and 5 is
    // below 8, so the mouse is pressed.
    int pick = ticksToo ? below(m_totalWeight) : tickWeight + below(m_totalWeight - tickWeight);
    for (const Action &action : m_actions) {
        if (pick < action.weight) {
            remember(action.name);
            action.run();
            return;
        }
        pick -= action.weight;
    }
}

void SoakPlayer::remember(const char *what)
{
    m_trace << QStringLiteral("%1%2 (state %3)")
                   .arg(QString(m_nesting * 2, QLatin1Char(' ')), QLatin1String(what))
                   .arg(m_form->m_iState);
    if (m_trace.size() > 12)
        m_trace.removeFirst();
}

void SoakPlayer::fireATimer()
{
    // The game loop ticks most; each other timer now and then.
    using Member = std::unique_ptr<platform::Timer> FormVorn::*;
    static constexpr Member kTimers[] = {
        &FormVorn::Timer1,        &FormVorn::Timer1,
        &FormVorn::Timer1,        &FormVorn::Timer1,
        &FormVorn::Timer1,        &FormVorn::Timer1,
        &FormVorn::TimerBlinkBlock, &FormVorn::TimerLaserBomb,
        &FormVorn::TimerGameOver, &FormVorn::TimerPlayIntroMusicDelayed,
        &FormVorn::TimerPlayLevelMusicDelayed,
    };
    const int which = below(std::size(kTimers));
    auto &timer = static_cast<HeadlessTimer &>(*((*m_form).*kTimers[which]));
    // Entries 0 to 5 are the game loop, already noted as a tick. The names follow the order of
    // entries 6 to 10, so a timer added to one table needs its place in the other.
    if (timer.isEnabled() && which >= 6) {
        static const char *const kNames[] = {"blink", "bomb flicker", "game over", "intro music",
                                             "level music"};
        remember(kNames[which - 6]);
    }
    if (timer.fire())
        ++m_ticks;
}

void SoakPlayer::pressAKey()
{
    ++m_events;
    const int key = kKeys[below(std::size(kKeys))];
    remember(qPrintable(QStringLiteral("  key %1").arg(key)));
    m_platform.window().pressKey(key, below(8));
}

int SoakPlayer::coordinate()
{
    // Mostly on the control, sometimes far outside it.
    return below(5) == 0 ? below(8200) - 4100 : below(400);
}

platform::Control *SoakPlayer::randomControl()
{
    FormVorn &f = *m_form;
    platform::Control *controls[] = {
        f.PictureBg.get(),    f.PictureBg.get(),      f.PictureBlock.get(),
        f.PictureBlinkBlock.get(), f.PictureLaserBomb.get(), f.PictureMessage.get(),
        f.LabelMessage.get(), f.ImageMessage.get(),   f.PictureNext.get(),
        f.PictureStatusBar.get(), f.LabelNT.get(),    &m_platform.window().client(),
    };
    return controls[below(std::size(controls))];
}

// Calls the handlers directly, without asking whether the control is visible or the point lies on
// it; a handler that is not set is skipped. The event counts even when nothing is called.
void SoakPlayer::useTheMouse(int kind)
{
    ++m_events;
    platform::Control *control = randomControl();
    if (!control)
        return;
    const int button = kButtons[below(std::size(kButtons))];
    const int shift = below(8);
    switch (kind) {
    case 0:
        if (control->onMouseDown)
            control->onMouseDown(button, shift, coordinate(), coordinate());
        break;
    case 1:
        if (control->onMouseMove)
            control->onMouseMove(below(4), shift, coordinate(), coordinate());
        break;
    default:
        // The first press of a double-click arrives as a press.
        if (control->onMouseDown)
            control->onMouseDown(button, shift, coordinate(), coordinate());
        if (control->onDoubleClick)
            control->onDoubleClick();
        break;
    }
}

void SoakPlayer::resize()
{
    ++m_events;
    HeadlessMainWindow &window = m_platform.window();
    window.setMinimized(false);
    // From below the minimum to 4000 pixels; large windows are rarer, as
    // they are on real screens.
    const int largest = below(10) == 0 ? 4001 : 1300;
    window.resizeClient(below(largest), below(largest));
}

void SoakPlayer::chooseAMenuCommand()
{
    ++m_events;
    const std::vector<QStringList> paths = m_platform.menuCommandPaths();
    // With no commands, below(0) would divide by zero.
    if (paths.empty())
        return;
    const QStringList &path = paths[std::size_t(below(int(paths.size())))];
    remember(qPrintable(QStringLiteral("  ") + path.join(QStringLiteral(" > "))));
    // A disabled item, or one in a disabled menu, cannot be chosen.
    m_platform.chooseMenu(path);
}

QString SoakPlayer::randomName()
{
    static const QString kPieces[] = {
        QStringLiteral("Ann"), QStringLiteral(" "), QStringLiteral("="), QStringLiteral(";"),
        QStringLiteral("[Scores]"), QStringLiteral("\""), QStringLiteral("\\"),
        QStringLiteral("é"), QStringLiteral("名"), QStringLiteral("\t"), QStringLiteral("\r\n"),
        QStringLiteral("%00"), QString(QChar(0xd800)), QStringLiteral("9999999999"),
    };
    QString name;
    const int pieces = below(5) == 0 ? 200 : below(6);
    for (int i = 0; i < pieces; ++i)
        name += kPieces[below(std::size(kPieces))];
    return name;
}

void SoakPlayer::answerADialog(HeadlessDialog &dialog)
{
    ++m_events;
    // At the limit the dialog is closed untouched, since a button pressed here could open another
    // dialog and come back into this method.
    if (m_nesting >= kDeepestNesting || m_closed) {
        dialog.pressCloseBox();
        return;
    }
    ++m_nesting;
    const auto boxes = m_platform.controlsOn<platform::TextBox>(dialog.client());
    for (platform::TextBox *box : boxes) {
        if (below(2) == 0)
            box->type(randomName());
    }
    for (platform::Slider *slider : m_platform.controlsOn<platform::Slider>(dialog.client())) {
        if (below(2) == 0)
            continue;
        slider->slide(below(121) - 10);
        if (below(2) == 0)
            slider->release();
    }
    // Time passes while the dialog is open: the loop must stand still.
    if (below(3) == 0)
        fireATimer();
    const auto buttons = m_platform.controlsOn<platform::Button>(dialog.client());
    // One in four uses the close box, one in four a key, and half press a random button, if there
    // is one and it is enabled.
    switch (below(4)) {
    case 0:
        dialog.pressCloseBox();
        break;
    case 1:
        dialog.pressKey(below(2) == 0 ? platform::key::Enter : platform::key::Escape);
        break;
    default:
        if (!buttons.empty()) {
            platform::Button *button = buttons[below(int(buttons.size()))];
            if (button->isEnabled())
                button->click();
        }
        break;
    }
    --m_nesting;
}

void SoakPlayer::closeTheWindow()
{
    ++m_events;
    // m_closed is set last, so dialogs the close handler opens are still answered in the usual
    // way; set earlier, each would only get its close box pressed.
    if (m_platform.window().onClose)
        m_platform.window().onClose();
    m_closed = true;
}
