#include "engine/form_vorn.h"

#include "platform/input_codes.h"

#include <algorithm>
#include <optional>
#include <cmath>

namespace {

// Enter or a click on a puzzle message: start the announced level, or go on
// to the next one after a completed level. False if no message was waiting.
bool answerPuzzleMessage(FormVorn &form)
{
    if (form.m_iState == state::LevelAnnounced) {
        form.ShowMessage(QString(), FormVorn::kBigMessageFontSize);
        form.m_iState = state::Spawn;
        return true;
    }
    if (form.m_iState == state::LevelCompleted) {
        form.ShowMessage(QString(), FormVorn::kBigMessageFontSize);
        form.SetLevel(0);
        form.ClearBoard();
        form.InitGarbage();
        return true;
    }
    return false;
}

// The falling block takes orders only while it falls and the game runs.
bool canSteer(const FormVorn &form)
{
    return form.m_iState == state::Falling && !form.m_bPaused;
}

// A press on the block or the board: the left button turns, any other drops.
void pressOnBlock(FormVorn &form, int button)
{
    if (!canSteer(form))
        return;
    if (button == platform::button::Left)
        form.TurnBlock();
    else
        form.DropBlock();
}

} // namespace

bool FormVorn::IsGameRunning() const
{
    return m_iState != state::NoGame && m_iState != state::StartUpScreen && !m_bStartUp;
}

void FormVorn::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (const std::optional<PlayerAction> action = m_keyBindings.actionOf(keyCode))
        DoPlayerAction(*action);
}

void FormVorn::Pad_ButtonDown(platform::PadButton button)
{
    using platform::PadButton;
    struct PadAction
    {
        PadButton button;
        PlayerAction action;
    };
    static constexpr PadAction kPadActions[] = {
        {PadButton::Left, PlayerAction::MoveLeft},   {PadButton::Right, PlayerAction::MoveRight},
        {PadButton::Down, PlayerAction::StepDown},   {PadButton::South, PlayerAction::TurnBlock},
        {PadButton::East, PlayerAction::DropBlock},  {PadButton::Start, PlayerAction::StartOrPause},
        {PadButton::Back, PlayerAction::Replay},
    };
    // A pad is heard wherever the focus is: the game takes it only as it
    // would take a key, while its window is the active one.
    if (!m_platform.mainWindow().isActive())
        return;
    for (const PadAction &pad : kPadActions) {
        if (pad.button == button)
            DoPlayerAction(pad.action);
    }
}

void FormVorn::Pad_Removed()
{
    if (m_iControl == control::Keyboard && IsGameRunning() && !m_bPaused)
        SetPause(true);
}

void FormVorn::DoPlayerAction(PlayerAction action)
{
    // The mouse player steers with the mouse alone; the menu still works.
    if (m_iControl == control::Mouse)
        return;

    switch (action) {
    case PlayerAction::StartOrPause:
        // A pad has one button for both: it starts and resumes where Enter
        // would, and pauses a game under way.
        if (m_iState == state::LevelAnnounced || m_iState == state::LevelCompleted || m_bPaused
            || !IsGameRunning())
            DoPlayerAction(PlayerAction::Enter);
        else
            SetPause(true);
        return;
    case PlayerAction::Enter:
        if (answerPuzzleMessage(*this))
            return;
        if (m_bPaused)
            SetPause(false);
        else if (m_iState == state::NoGame || m_iState == state::StartUpScreen || m_bStartUp)
            NewGame(0, false);
        return;
    case PlayerAction::Pause:
        SetPause(!m_bPaused);
        return;
    case PlayerAction::Replay:
        // Nothing to replay with no game, nor while a puzzle level is laid out.
        if (m_iState != state::NoGame && m_iState != state::PuzzleFill)
            ReplayLevel();
        return;
    case PlayerAction::Quit:
        if (IsGameRunning())
            gameOver();
        return;
    case PlayerAction::Restart:
        NewGame(m_iLevel, false);
        return;
    case PlayerAction::Music:
        // Greyed out with no sound device, and then the key does nothing either.
        if (MenuMusic->isEnabled())
            MenuMusic_Click();
        return;
    case PlayerAction::ReadBoard:
        ReadBoard();
        return;
    default:
        break;
    }

    if (!canSteer(*this))
        return;
    switch (action) {
    case PlayerAction::TurnBlock:
        TurnBlock();
        break;
    case PlayerAction::MoveLeft:
        MoveLeft();
        break;
    case PlayerAction::MoveRight:
        MoveRight();
        break;
    case PlayerAction::StepDown:
        // Refused from the landing until the next block is in place, so a
        // held key does not sink the new block the moment it appears.
        if (!m_bDownLock) {
            StepDown();
            AddScore(1);
        }
        break;
    case PlayerAction::DropBlock:
        DropBlock();
        break;
    default:
        break;
    }
}

void FormVorn::PictureBg_MouseDown(int button, int /*shift*/, int /*x*/, int /*y*/)
{
    if (m_iControl != control::Mouse)
        return;
    if (answerPuzzleMessage(*this))
        return;
    pressOnBlock(*this, button);
}

void FormVorn::PictureBg_MouseMove(int /*button*/, int /*shift*/, int x, int /*y*/)
{
    if (m_iControl != control::Mouse || !canSteer(*this) || m_iCellSize <= 0)
        return;
    // The column under the pointer; off the board it is no column at all,
    // and MoveToColumn ignores it.
    const double column = std::floor(double(x) / m_iCellSize + 1);
    MoveToColumn(std::int16_t(std::clamp(column, -1.0, double(kColumns + 1))));
}

void FormVorn::PictureBg_DblClick()
{
    if (m_iControl != control::Mouse || !canSteer(*this))
        return;
    // The second press of a double-click comes here instead of as a press.
    TurnBlock();
    TurnBlock();
}

void FormVorn::PictureBlock_MouseDown(int button, int /*shift*/, int /*x*/, int /*y*/)
{
    if (m_iControl == control::Mouse)
        pressOnBlock(*this, button);
}

void FormVorn::PictureBlock_DblClick()
{
    PictureBg_DblClick();
}

void FormVorn::PictureBlinkBlock_MouseDown(int button, int /*shift*/, int /*x*/, int /*y*/)
{
    if (m_iControl == control::Mouse)
        pressOnBlock(*this, button);
}

void FormVorn::PictureBlinkBlock_DblClick()
{
    PictureBg_DblClick();
}

void FormVorn::LabelMessage_MouseDown(int /*button*/, int /*shift*/, int /*x*/, int /*y*/)
{
    if (m_iControl == control::Mouse)
        answerPuzzleMessage(*this);
}
