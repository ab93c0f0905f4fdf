#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace formats {

// The settings store as text: an INI file of sections and Key=value lines.
//
//   ; a comment
//   [Options]
//   Sound=Yes
//   Name3="two\nlines"
//
// A value is taken literally up to the end of its line, surrounding blanks
// trimmed. A value that starts with a double quote is quoted text with the
// escapes \" \\ \n \r \t and \uXXXX (one UTF-16 unit); nothing but blanks may
// follow its closing quote. Sections and keys match without regard to case.
// The file is UTF-8 and every line, the last one too, ends in a line break:
// a file cut short shows by its unfinished last line.
class StoreDocument
{
public:
    // Reads a store's bytes. Anything that is not such a file (junk, binary
    // data, a line that is neither a section, a key nor a comment, a file
    // cut short, more than kMaxBytes) gives no document; problem then says
    // what was found, for the log.
    static std::optional<StoreDocument> parse(const QByteArray &bytes,
                                              QString *problem = nullptr);
    // The store as a file, in the form parse() reads back to the same values.
    QByteArray toBytes() const;

    std::optional<QString> value(const QString &section, const QString &key) const;
    // A key that is stored already keeps its place and its spelling. Names
    // of sections and keys are plain words: one that could not be read back
    // (empty, with a line break, '=', ']' or blanks at its ends) is ignored.
    void setValue(const QString &section, const QString &key, const QString &text);

    bool isEmpty() const { return m_sections.empty(); }
    // Every value of other whose key this document lacks, added.
    void addMissing(const StoreDocument &other);

    // No settings file of this game comes near this size.
    static constexpr qsizetype kMaxBytes = 1024 * 1024;

private:
    struct Line
    {
        QString key; // empty for a comment line
        QString text; // the value, or the whole comment line
    };
    struct Section
    {
        QString name; // empty for the comments above the first section
        std::vector<Line> lines;
    };

    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    Section &addSection(const QString &name);

    std::vector<Section> m_sections;
    // Where each named section is, by its case-folded name: a store of
    // many thousand sections is read in one pass, not one per section.
    QHash<QString, std::size_t> m_sectionIndex;
};

} // namespace formats
