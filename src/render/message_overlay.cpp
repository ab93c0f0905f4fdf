#include "engine/form_vorn.h"
#include "engine/round_half_even.h"
#include "render/scene_layout.h"

namespace {

// Space between the panel's edge and its text or picture.
constexpr int kPanelPadding = 8;

} // namespace

QImage scene::messageLogo(const FormVorn &form)
{
    const QImage &logo = form.ImageTessara99->picture();
    const double scale = form.SceneScale();
    if (scale == 1.0 || logo.isNull())
        return logo;
    return logo.scaled(roundHalfEven(logo.width() * scale), roundHalfEven(logo.height() * scale),
                       Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void FormVorn::ShowMessage(const QString &caption, std::int16_t fontSize)
{
    if (caption == LogoCaption()) {
        ImageMessage->setPicture(scene::messageLogo(*this));
        ImageMessage->show();
        LabelMessage->hide();
        LayoutMessage();
        PictureMessage->show();
        return;
    }
    if (caption.isEmpty()) {
        // The label keeps its text: the next layout still sizes the panel by it.
        ImageMessage->hide();
        PictureMessage->hide();
        return;
    }
    ImageMessage->hide();
    LabelMessage->show();
    LabelMessage->setText(caption);
    LabelMessage->setPointSize(fontSize * SceneScale());
    LayoutMessage();
    PictureMessage->show();
}

void FormVorn::LayoutMessage()
{
    PictureMessage->clear();

    // The label's text decides, not what is visible: a reset empties the
    // text so that the logo gets a panel of its own size.
    const int padding = roundHalfEven(kPanelPadding * SceneScale());
    int width = 0;
    int height = 0;
    if (!LabelMessage->text().isEmpty()) {
        LabelMessage->move(padding, padding);
        width = LabelMessage->width() + 2 * padding;
        height = LabelMessage->height() + 2 * padding;
    } else {
        ImageMessage->move(padding, padding);
        width = ImageMessage->width() + 2 * padding;
        height = ImageMessage->height() + 2 * padding;
    }

    // Centred across the board and in the upper 60 % of it, where the blocks
    // of a running game are rarely stacked. Reckoned as whole-number ratios
    // so that exact halves round to the even pixel.
    const int boardWidth = PictureBg->width();
    const int boardHeight = PictureBg->height();
    const int top = roundHalfEven((3.0 * boardHeight - 5.0 * height) / 10.0);
    const int left = roundHalfEven((boardWidth - width) / 2.0);
    PictureMessage->setGeometry(left, top, width, height);

    PictureMessage->drawBox(0, 0, width - 1, height - 1, platform::rgb(48, 48, 48));
}

void FormVorn::ClearMessageText() { LabelMessage->setText(QString()); }
