#include "platform/key_names.h"

#include "platform/input_codes.h"

#include <QKeySequence>

namespace platform {

namespace {

struct KeyPair
{
    int qtKey;
    int virtualKey;
};

// Where two Qt keys share a code, the first is the one the code stands for.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9}, // Qt's name for Shift+Tab
    {Qt::Key_Return, key::Enter},
    {Qt::Key_Enter, key::Enter},
    {Qt::Key_Shift, key::Shift},
    {Qt::Key_Control, key::Control},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, key::Escape},
    {Qt::Key_Space, key::Space},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},
    {Qt::Key_Right, key::Right},
    {Qt::Key_Down, key::Down},
    {Qt::Key_Insert, key::Insert},
    {Qt::Key_Delete, key::Delete},
};

constexpr int kFunctionKeys = 12;

} // namespace

int virtualKeyOfQtKey(int qtKey)
{
    // Qt numbers letters and digits as their upper-case ASCII codes, which
    // is what the virtual keys use too.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return key::F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair &pair : kNamedKeys) {
        if (pair.qtKey == qtKey)
            return pair.virtualKey;
    }
    return 0;
}

int qtKeyOfVirtualKey(int virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    if (virtualKey >= key::F1 && virtualKey < key::F1 + kFunctionKeys)
        return Qt::Key_F1 + (virtualKey - key::F1);
    for (const KeyPair &pair : kNamedKeys) {
        if (pair.virtualKey == virtualKey)
            return pair.qtKey;
    }
    return 0;
}

QString portableKeyText(int virtualKey)
{
    const int qtKey = qtKeyOfVirtualKey(virtualKey);
    return qtKey ? QKeySequence(qtKey).toString(QKeySequence::PortableText) : QString();
}

int virtualKeyOfText(const QString &text)
{
    // "Ctrl" alone reads as a modifier without a key; the key is "Control".
    const QKeySequence sequence = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier)
        return 0;
    return virtualKeyOfQtKey(sequence[0].key());
}

} // namespace platform
