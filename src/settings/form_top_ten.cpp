#include "settings/form_top_ten.h"

#include "dialogs/dialog_design.h"
#include "dialogs/room_for_text.h"
#include "dialogs/twips.h"
#include "engine/form_vorn.h"
#include "platform/input_codes.h"
#include "settings/clean_name.h"

#include <QCoreApplication>
#include <QFont>

#include <algorithm>

namespace {

using platform::Alignment;
using platform::rgb;

// The window's designed places and sizes, in twips.
constexpr int kOuterWidth = 3465;
constexpr int kOuterHeight = 5160;
constexpr int kRowTops[10] = {1065, 1440, 1800, 2175, 2535, 2895, 3255, 3615, 3960, 4320};
constexpr int kRowHeight = 255;

// The column headings, in white. A one-line heading grows to its translated
// text; the level headings wrap their words instead.
struct HeadDesign
{
    std::unique_ptr<platform::Label> TopTenWindow::*label;
    const char *text;
    int left, top, width, height; // twips
    bool wraps;
};

const HeadDesign kHeads[] = {
    {&TopTenWindow::LabeNameHead, QT_TRANSLATE_NOOP("HighScores", "Name"), 105, 555, 945, 330, false},
    {&TopTenWindow::LabelScoreHead, QT_TRANSLATE_NOOP("HighScores", "Score"), 1500, 555, 570, 360, false},
    {&TopTenWindow::LabelStartLevelHead, QT_TRANSLATE_NOOP("HighScores", "Start Level"), 2220, 540, 705, 360, true},
    {&TopTenWindow::LabelEndLevelHead, QT_TRANSLATE_NOOP("HighScores", "End Level"), 2835, 540, 705, 360, true},
};

// The cells of a column, one a row; numbers are right-aligned in cells
// that end at their column's right edge.
struct ColumnDesign
{
    std::array<std::unique_ptr<platform::Label>, 10> TopTenWindow::*cells;
    int left, right; // twips
    Alignment alignment;
};

const ColumnDesign kListColumns[] = {
    {&TopTenWindow::LabelName, 105, 1185, Alignment::Left},
    {&TopTenWindow::LabelScore, 1200, 1965, Alignment::Right},
    {&TopTenWindow::LabelStartLevel, 2100, 2505, Alignment::Right},
    {&TopTenWindow::LabelEndLevel, 2640, 3045, Alignment::Right},
};

// The name box sits this far above the name cell it covers, in pixels.
constexpr int kNameBoxRise = 2;
// The buttons: Clear List at the left, OK at the right, both ending at the
// same height, and the margin they keep from the window's left edge.
constexpr int kClearLeft = 90;
constexpr int kOkLeft = 2715;
constexpr int kOkWidth = 555;
constexpr int kControlsRight = kOkLeft + kOkWidth;
constexpr int kControlsBottom = 5040;
constexpr int kMargin = kClearLeft;

const char *const kClearQuestion = QT_TRANSLATE_NOOP("Messages", "Are you sure you want to clear the high score list?");

} // namespace

TopTenWindow &FormVorn::LoadedFormTopTen()
{
    if (!FormTopTen)
        CreateFormTopTen();
    return *FormTopTen;
}

// Laid out in twips at this screen's density.
void FormVorn::CreateFormTopTen()
{
    auto px = [this](int twips) { return pixelsFromTwips(twips, m_iTwipsPerPixel); };

    FormTopTen = std::make_unique<TopTenWindow>();
    TopTenWindow &f = *FormTopTen;
    f.window = m_platform.createDialog(platform::DialogFrame::Fixed);
    platform::Dialog &window = *f.window;
    window.setTitle(QCoreApplication::translate("HighScores", "Highscores"));
    SizeFormTopTen();
    platform::Surface &client = window.client();
    client.setBackground(rgb(72, 72, 72));
    client.clear();

    auto label = [&](int left, int top, int width, int height, const QFont &font,
                     platform::Rgb colour, Alignment alignment, const QString &text,
                     const char *english = nullptr) {
        std::unique_ptr<platform::Label> made = m_platform.createLabel(client);
        // Only a one-line head grows; the level heads wrap their words instead.
        const int grown = english ? room_for_text::width(text, QString::fromLatin1(english), px(width), font)
                                  : px(width);
        made->setGeometry(room_for_text::left(px(left), px(width), grown, alignment), px(top), grown,
                          px(height));
        made->setFont(font);
        made->setTextColour(colour);
        made->setAlignment(alignment);
        made->setText(text);
        return made;
    };
    // Titles in the colour of highlighted text, white on the desktops the
    // window was designed for.
    f.LabelGameMode = label(180, 75, 3030, 360, dialog_design::font(true, 12), rgb(255, 255, 255),
                            Alignment::Centre, QString());
    const QFont headFont = dialog_design::font(true);
    for (const HeadDesign &head : kHeads) {
        f.*head.label = label(head.left, head.top, head.width, head.height, headFont, rgb(255, 255, 255),
                              Alignment::Left, QCoreApplication::translate("HighScores", head.text),
                              head.wraps ? nullptr : head.text);
        if (head.wraps)
            (f.*head.label)->setWordWrap(true);
    }

    const QFont rowFont = dialog_design::font();
    for (std::size_t r = 0; r < 10; ++r)
        for (const ColumnDesign &column : kListColumns)
            (f.*column.cells)[r] = label(column.left, kRowTops[r], column.right - column.left, kRowHeight,
                                         rowFont, rgb(0xe0, 0xe0, 0xe0), column.alignment, QString());

    f.TextInput = m_platform.createTextBox(client, false);
    f.TextInput->setGeometry(px(90), px(kRowTops[0]), px(1440), px(285));
    f.TextInput->setMaxLength(highscores::kMaxNameLength);
    f.TextInput->hide();
    f.TextInput->setAccessibleName(QCoreApplication::translate("HighScores", "Your name"));

    f.Command2 = m_platform.createButton(client);
    f.Command2->setCaption(QCoreApplication::translate("HighScores", "Clear List"));
    f.Command2->setGeometry(px(kClearLeft), px(4695),
                            room_for_text::width(f.Command2->caption(), QStringLiteral("Clear List"),
                                                 px(855), QFont(), room_for_text::kButtonPadding),
                            px(kControlsBottom - 4695));
    f.Command1 = m_platform.createButton(client);
    f.Command1->setCaption(QCoreApplication::translate("HighScores", "OK"));
    f.Command1->setDefault(true);
    const int okWidth = room_for_text::width(f.Command1->caption(), QStringLiteral("OK"), px(kOkWidth), QFont(),
                                             room_for_text::kButtonPadding);
    f.Command1->setGeometry(px(kOkLeft) + px(kOkWidth) - okWidth, px(4680), okWidth, px(kControlsBottom - 4680));

    window.onActivate = [this] { FormTopTen_Activate(); };
    window.onKeyDown = [this](int keyCode, int shift) { FormTopTen_KeyDown(keyCode, shift); };
    // The close box does what OK does; the dialog hides itself after it.
    // The name typed so far stays in the box for the SaveName that follows.
    window.onCloseBox = [] {};
    f.Command1->onClick = [this] { FormTopTen_Command1_Click(); };
    f.Command2->onClick = [this] { FormTopTen_Command2_Click(); };
}

// The design gives the outer size; the frame the window system draws around
// the client area comes off it, but never so much that the buttons are cut:
// under a thicker frame the window grows instead. The frame is known for
// sure only once the main window is on screen, so this runs again before
// each showing.
void FormVorn::SizeFormTopTen()
{
    auto px = [this](int twips) { return pixelsFromTwips(twips, m_iTwipsPerPixel); };
    platform::Dialog &window = *FormTopTen->window;
    const int width = px(kOuterWidth);
    const int height = px(kOuterHeight);
    window.setClientSize(width, height);
    window.setClientSize(std::max(2 * width - window.outerWidth(), px(kControlsRight + kMargin)),
                         std::max(2 * height - window.outerHeight(), px(kControlsBottom + kMargin)));
}

void FormVorn::ShowTopTen(std::int16_t iGameMode)
{
    TopTenWindow &f = LoadedFormTopTen();
    const std::int32_t mode = iGameMode == -1 ? GameMode : std::int32_t(iGameMode);
    const bool wasVisible = f.window->isVisible();
    if (!wasVisible) {
        SizeFormTopTen();
        PlaceDialog(*f.window);
    }

    for (int r = 0; r < highscores::kPositions; ++r) {
        const HighScoreEntry &entry = m_HighScores[std::size_t(highscores::slotOf(mode, r + 1))];
        // Names are shown as plain text, whatever they hold.
        f.LabelName[std::size_t(r)]->setText(entry.name);
        f.LabelScore[std::size_t(r)]->setText(QString::number(entry.score));
        f.LabelStartLevel[std::size_t(r)]->setText(QString::number(entry.startLevel));
        f.LabelEndLevel[std::size_t(r)]->setText(QString::number(entry.endLevel));
    }
    f.LabelGameMode->setText(mode == mode::Puzzle ? QCoreApplication::translate("HighScores", "Puzzle Game TOP 10")
                                                  : QCoreApplication::translate("HighScores", "Original Game TOP 10"));

    if (wasVisible)
        return;
    f.window->showModal();
    SaveName(); // a name typed but not yet stored, when the window was left without Enter
}

namespace {

void putNameBoxOnRow(TopTenWindow &f, std::int16_t position)
{
    platform::TextBox &box = *f.TextInput;
    const platform::Label &cell = *f.LabelName[std::size_t(position - 1)];
    box.move(box.left(), cell.top() - kNameBoxRise);
}

} // namespace

void FormVorn::FollowMergedList()
{
    if (!FormTopTen || !FormTopTen->window->isVisible())
        return;
    ShowTopTen(-1);
    // A game that ten better ones pushed out has no row left to name.
    if (CurrentPosition > 0)
        putNameBoxOnRow(*FormTopTen, CurrentPosition);
    else
        FormTopTen->TextInput->hide();
}

void FormVorn::InputName()
{
    if (CurrentPosition <= 0)
        return;
    TopTenWindow &f = LoadedFormTopTen();
    platform::TextBox &box = *f.TextInput;
    putNameBoxOnRow(f, CurrentPosition);
    box.setText(QString());
    box.select(0, 0);
    box.show();
    ShowTopTen(-1);
}

QString FormVorn::TypedName() const
{
    return FormTopTen ? FormTopTen->TextInput->text() : QString();
}

void FormVorn::ShowStoredName(std::int16_t position)
{
    if (!FormTopTen)
        return;
    const HighScoreEntry &entry = m_HighScores[std::size_t(highscores::slotOf(GameMode, position))];
    FormTopTen->LabelName[std::size_t(position - 1)]->setText(entry.name);
    FormTopTen->TextInput->hide();
}

void FormVorn::FormTopTen_Activate()
{
    if (FormTopTen->TextInput->isVisible())
        FormTopTen->TextInput->setFocus();
}

void FormVorn::FormTopTen_KeyDown(int keyCode, int)
{
    // Enter stores the name wherever the focus is; the window stays open.
    if (keyCode == platform::key::Enter)
        SaveName();
}

void FormVorn::FormTopTen_Command1_Click()
{
    FormTopTen->window->hide();
}

void FormVorn::FormTopTen_Command2_Click()
{
    FormTopTen->TextInput->hide();
    const std::int16_t pending = CurrentPosition;
    CurrentPosition = 0;
    if (m_platform.askYesNo(ApplicationName(), QCoreApplication::translate("Messages", kClearQuestion))) {
        ClearAllScores();
        ShowTopTen(-1);
        return;
    }
    // Kept rather than lost: the new entry is listed as "anon", valid, and
    // written at once like any stored name.
    if (pending > 0) {
        CurrentPosition = pending;
        StoreName(QString());
        SaveSettings();
    }
}
