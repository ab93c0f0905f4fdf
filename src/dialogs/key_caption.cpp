/*
 * Turns a virtual key code into the caption shown to the player. A fixed table supplies the names
 * that need translating, and a code it lacks falls through to the platform's portable key text.
 */
#include "dialogs/key_caption.h"

#include "platform/key_names.h"

#include <QCoreApplication>

namespace key_caption {

namespace {

struct NamedKey
{
    int virtualKey;
    // Source text, not the caption: QT_TRANSLATE_NOOP only marks the literal for extraction, so
    // of() must translate it under the same "KeyNames" context.
    const char *name;
};

// Letters, digits and function keys are named by what is printed on them.
constexpr NamedKey kNamedKeys[] = {
    {8, QT_TRANSLATE_NOOP("KeyNames", "Backspace")},
    {9, QT_TRANSLATE_NOOP("KeyNames", "Tab")},
    {13, QT_TRANSLATE_NOOP("KeyNames", "Enter")},
    {16, QT_TRANSLATE_NOOP("KeyNames", "Shift")},
    {17, QT_TRANSLATE_NOOP("KeyNames", "Control")},
    {18, QT_TRANSLATE_NOOP("KeyNames", "Alt")},
    {19, QT_TRANSLATE_NOOP("KeyNames", "Pause")},
    {20, QT_TRANSLATE_NOOP("KeyNames", "Caps Lock")},
    {27, QT_TRANSLATE_NOOP("KeyNames", "Escape")},
    {32, QT_TRANSLATE_NOOP("KeyNames", "Space")},
    {33, QT_TRANSLATE_NOOP("KeyNames", "Page Up")},
    {34, QT_TRANSLATE_NOOP("KeyNames", "Page Down")},
    {35, QT_TRANSLATE_NOOP("KeyNames", "End")},
    {36, QT_TRANSLATE_NOOP("KeyNames", "Home")},
    {37, QT_TRANSLATE_NOOP("KeyNames", "Left")},
    {38, QT_TRANSLATE_NOOP("KeyNames", "Up")},
    {39, QT_TRANSLATE_NOOP("KeyNames", "Right")},
    {40, QT_TRANSLATE_NOOP("KeyNames", "Down")},
    {45, QT_TRANSLATE_NOOP("KeyNames", "Insert")},
    {46, QT_TRANSLATE_NOOP("KeyNames", "Delete")},
};

} // namespace

QString of(int virtualKey)
{
    for (const NamedKey &key : kNamedKeys) {
        // Translating on each call lets the caption follow the translators installed at that
        // moment.
        if (key.virtualKey == virtualKey)
            return QCoreApplication::translate("KeyNames", key.name);
    }
    // Returned as it comes, with no translation lookup here.
    return platform::portableKeyText(virtualKey);
}

} // namespace key_caption
