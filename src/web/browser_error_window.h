#pragma once

#include "platform/platform.h"

#include <memory>
#include <vector>

// FormBrError: shown, not modal, when no program could open a web address;
// it tells the player how to open it by hand and copies it on request.
struct BrowserErrorWindow
{
    std::unique_ptr<platform::Dialog> window;
    std::vector<std::unique_ptr<platform::Label>> labels;
    std::unique_ptr<platform::Button> Command2; // "Copy link"
    std::unique_ptr<platform::TextBox> TextURL;
    std::unique_ptr<platform::Button> Command3; // "Close"
};
