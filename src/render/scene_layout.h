#pragma once

#include <QImage>

class FormVorn;
namespace platform {
class MainWindow;
}

namespace scene {

// The window's layout after a resize, from the minimum size to the falling
// block (the Resize handler less its pause rules): also run when Scale
// Everything is switched, which must not resume a paused game.
void layout(FormVorn &form, platform::MainWindow &window);

// The logo of the message panel at the scene's scale.
QImage messageLogo(const FormVorn &form);

} // namespace scene
