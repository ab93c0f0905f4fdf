#pragma once

#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/label.h"
#include "platform/text_box.h"

#include <array>
#include <memory>

// The high-score window: one mode's top ten, and the box where the player
// types a name for a new entry. Made once, kept for the whole run.
struct TopTenWindow
{
    // Declared first, so that its controls go before it.
    std::unique_ptr<platform::Dialog> window;

    std::unique_ptr<platform::Label> LabelGameMode;
    std::unique_ptr<platform::Label> LabeNameHead;
    std::unique_ptr<platform::Label> LabelScoreHead;
    std::unique_ptr<platform::Label> LabelStartLevelHead;
    std::unique_ptr<platform::Label> LabelEndLevelHead;
    // Row r shows the entry at position r + 1.
    std::array<std::unique_ptr<platform::Label>, 10> LabelName;
    std::array<std::unique_ptr<platform::Label>, 10> LabelScore;
    std::array<std::unique_ptr<platform::Label>, 10> LabelStartLevel;
    std::array<std::unique_ptr<platform::Label>, 10> LabelEndLevel;
    std::unique_ptr<platform::TextBox> TextInput;
    std::unique_ptr<platform::Button> Command1; // OK
    std::unique_ptr<platform::Button> Command2; // Clear List
};
