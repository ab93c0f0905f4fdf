#include "dialogs/dialog_design.h"
#include "dialogs/room_for_text.h"
#include "engine/form_vorn.h"
#include "web/browser_error_window.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using dialog_design::Twips;

struct LabelDesign
{
    const char *text;
    bool bold;
    int left, top, width, height; // twips
};

const LabelDesign kLabels[] = {
    {QT_TRANSLATE_NOOP("BrowserError", "Could not launch the web browser."), false, 75, 150, 2550, 240},
    {QT_TRANSLATE_NOOP("BrowserError", "SOLUTION 1"), true, 60, 600, 2550, 240},
    {QT_TRANSLATE_NOOP("BrowserError", "1. Start the web browser (from the start menu)"), false, 45, 885,
     5415, 315},
    {QT_TRANSLATE_NOOP("BrowserError", "2. Return to the game (Press \"Close\") and try again"), false, 45,
     1185, 3660, 285},
    {QT_TRANSLATE_NOOP("BrowserError", "ALTERNATIVE SOLUTION (IF SOLUTION 1 FAILED)"), true, 45, 1710,
     4995, 240},
    {QT_TRANSLATE_NOOP("BrowserError", "1. Copy the link below onto the clipboard"), false, 45, 1980,
     3645, 285},
    {QT_TRANSLATE_NOOP("BrowserError", "2. Start the web browser (from the start menu)"), false, 45, 2280,
     5415, 285},
    {QT_TRANSLATE_NOOP("BrowserError",
                       "3. Paste the copied text into the adress (url) field in the web browser"),
     false, 45, 2565, 5235, 285},
};

// The least room between a line's end and the window's right edge.
constexpr int kLabelMargin = 45;

// This window keeps the desktop's usual look: dark text on a light grey.
constexpr platform::Rgb kBackground = platform::rgb(240, 240, 240);
constexpr platform::Rgb kText = platform::rgb(0, 0, 0);

} // namespace

void FormVorn::CreateBrowserError()
{
    const Twips px(m_platform.twipsPerPixel());
    FormBrError = std::make_unique<BrowserErrorWindow>();
    BrowserErrorWindow &form = *FormBrError;
    form.window = dialog_design::makeDialog(m_platform, px, platform::DialogFrame::Fixed,
                                            QCoreApplication::translate("BrowserError", "Web browser error"), 5820, 4560,
                                            kBackground);
    platform::Surface &client = form.window->client();

    for (const LabelDesign &design : kLabels) {
        const QString text = QCoreApplication::translate("BrowserError", design.text);
        const QFont font = dialog_design::font(design.bold);
        auto label = m_platform.createLabel(client);
        label->setFont(font);
        label->setTextColour(kText);
        label->setText(text);
        // A label is never narrower than its text and its room to spare, so
        // no instruction is cut off or touches what follows.
        label->setGeometry(px(design.left), px(design.top),
                           std::max(px(design.width),
                                    platform::textExtent(text, font).width() + room_for_text::kSpareRoom),
                           px(design.height));
        form.labels.push_back(std::move(label));
    }
    form.Command2 = dialog_design::makeButton(m_platform, client, px, QCoreApplication::translate("BrowserError", "Copy link"),
                                              3780, 1950, 1275, 270);
    form.TextURL = m_platform.createTextBox(client, true);
    form.TextURL->setGeometry(px(120), px(3015), px(5535), px(1065));
    form.Command3 = dialog_design::makeButton(m_platform, client, px, QCoreApplication::translate("BrowserError", "Close"), 4815,
                                              4200, 840, 300);
    form.Command3->setDefault(true);

    // Buttons keep their right edges when a caption needs more room.
    for (auto [button, english] : {std::pair{form.Command2.get(), "Copy link"},
                                  std::pair{form.Command3.get(), "Close"}}) {
        const int width = room_for_text::width(button->caption(), QString::fromLatin1(english),
                                               button->width(), QFont(), room_for_text::kButtonPadding);
        button->setGeometry(button->left() + button->width() - width, button->top(), width,
                            button->height());
    }
    // A translated line that runs into "Copy link" beside it pushes the
    // button right; whatever then ends beyond the window widens it.
    for (const auto &label : form.labels)
        if (label->top() < form.Command2->top() + form.Command2->height()
            && form.Command2->top() < label->top() + label->height())
            form.Command2->move(std::max(form.Command2->left(),
                                         label->left() + label->width() + px(kLabelMargin)),
                                form.Command2->top());
    int right = form.Command2->left() + form.Command2->width();
    for (const auto &label : form.labels)
        right = std::max(right, label->left() + label->width());
    if (const int excess = right + px(kLabelMargin) - client.width(); excess > 0) {
        form.window->setClientSize(client.width() + excess, client.height());
        client.clear();
    }
    form.Command2->onClick = [this] { m_platform.setClipboardText(FormBrError->TextURL->text()); };
    form.Command3->onClick = [this] { FormBrError->window->hide(); };
    // The address is selected whenever the window comes up, ready to copy.
    form.window->onActivate = [this] { FormBrError->TextURL->selectAll(); };
}

void FormVorn::ShowBrowserError(const QString &DocName)
{
    if (!FormBrError)
        CreateBrowserError();
    BrowserErrorWindow &form = *FormBrError;
    PlaceDialog(*form.window);
    form.TextURL->setText(DocName);
    form.TextURL->selectAll();
    // Not modal: the player can go back to the game and try again.
    form.window->showModeless();
}
