#include "engine/form_vorn.h"
#include "shell/dialog_design.h"
#include "web/browser_error_window.h"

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
    {"Could not launch the web browser.", false, 75, 150, 2550, 240},
    {"SOLUTION 1", true, 60, 600, 2550, 240},
    {"1. Start the web browser (from the start menu)", false, 45, 885, 5415, 315},
    {"2. Return to the game (Press \"Close\") and try again", false, 45, 1185, 3660, 285},
    {"ALTERNATIVE SOLUTION (IF SOLUTION 1 FAILED)", true, 45, 1710, 4995, 240},
    {"1. Copy the link below onto the clipboard", false, 45, 1980, 3645, 285},
    {"2. Start the web browser (from the start menu)", false, 45, 2280, 5415, 285},
    {"3. Paste the copied text into the adress (url) field in the web browser", false, 45, 2565,
     5235, 285},
};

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
                                            QStringLiteral("Web browser error"), 5820, 4560,
                                            kBackground);
    platform::Surface &client = form.window->client();

    for (const LabelDesign &design : kLabels) {
        const QString text = QString::fromLatin1(design.text);
        const QFont font = dialog_design::font(design.bold);
        auto label = m_platform.createLabel(client);
        label->setFont(font);
        label->setTextColour(kText);
        label->setText(text);
        // A label is never narrower than its text, so no instruction is cut off.
        label->setGeometry(px(design.left), px(design.top),
                           std::max(px(design.width), platform::textExtent(text, font).width()),
                           px(design.height));
        form.labels.push_back(std::move(label));
    }

    form.Command2 = dialog_design::makeButton(m_platform, client, px, QStringLiteral("Copy link"),
                                              3780, 1950, 1275, 270);
    form.TextURL = m_platform.createTextBox(client, true);
    form.TextURL->setGeometry(px(120), px(3015), px(5535), px(1065));
    form.Command3 = dialog_design::makeButton(m_platform, client, px, QStringLiteral("Close"), 4815,
                                              4200, 840, 300);

    form.Command2->onClick = [this] { m_platform.setClipboardText(FormBrError->TextURL->text()); };
    form.Command3->onClick = [this] { FormBrError->window->hide(); };
    // The address is selected whenever the window comes up, ready to copy.
    form.window->onActivate = [this] { FormBrError->TextURL->selectAll(); };
}

void FormVorn::ShowBrowserError(const QString &DocName)
{
    BrowserErrorWindow &form = *FormBrError;
    PlaceDialog(*form.window);
    form.TextURL->setText(DocName);
    form.TextURL->selectAll();
    // Not modal: the player can go back to the game and try again.
    form.window->showModeless();
}
