#include "platform/settings_store.h"

namespace platform {

SettingsStore::Key SettingsStore::folded(const QString &section, const QString &key)
{
    return {section.toCaseFolded(), key.toCaseFolded()};
}

void SettingsStore::setValue(const QString &section, const QString &key, const QString &text)
{
    // Every save sets every option; only those that differ from what this
    // copy knows are its own changes.
    if (m_known.value(section, key) == text)
        m_changed.erase(folded(section, key));
    else
        m_changed.insert_or_assign(folded(section, key), Key{section, key});
    m_document.setValue(section, key, text);
}

void SettingsStore::takeRead(formats::StoreDocument read)
{
    m_document = std::move(read);
    m_known = m_document;
    m_changed.clear();
}

void SettingsStore::takeOnDisk(const formats::StoreDocument &onDisk, const Merge &merge)
{
    formats::StoreDocument mine = onDisk;
    for (const auto &[_, spelled] : m_changed) {
        if (const std::optional<QString> text = m_document.value(spelled.first, spelled.second))
            mine.setValue(spelled.first, spelled.second, *text);
    }
    // A key the store lacks gets this copy's value, changed or not.
    mine.addMissing(m_document);
    m_document = std::move(mine);
    if (merge)
        merge(onDisk);
}

void SettingsStore::takeSaved()
{
    // A value the other copy saved and this one left alone is not this
    // copy's to write at its next save either.
    for (const auto &[_, spelled] : m_changed) {
        if (const std::optional<QString> text = m_document.value(spelled.first, spelled.second))
            m_known.setValue(spelled.first, spelled.second, *text);
    }
    m_changed.clear();
}

} // namespace platform
