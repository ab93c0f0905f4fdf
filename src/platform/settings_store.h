#pragma once

#include "platform/store_document.h"

#include <QString>

#include <optional>

namespace platform {

// The per-user store of options and scores: text values by section and
// key, key names matched without regard to case. It is read once, and its
// values reach the disk in one piece when it is saved.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // Reads what is stored. A store that cannot be read counts as empty;
    // a damaged one is kept aside before anything is written over it.
    virtual void load() = 0;
    // Writes every value at once. False when that failed; whatever was on
    // disk before is then still there, unchanged.
    virtual bool save() = 0;

    std::optional<QString> value(const QString &section, const QString &key) const
    {
        return m_document.value(section, key);
    }
    void setValue(const QString &section, const QString &key, const QString &text)
    {
        m_document.setValue(section, key, text);
    }

protected:
    StoreDocument m_document;
};

} // namespace platform
