/*
 * Reads, edits and writes settings text made of sections, key=value lines and comments. parse
 * accepts the bytes whole or refuses them with a problem, value, setValue and addMissing work on
 * the result, and toBytes writes it back in the same order. m_sections holds the content and
 * m_sectionIndex maps case-folded names to positions in it, so named sections must be added
 * through addSection to be found. A line with an empty key is a comment, which the key lookups
 * pass over.
 */
#include "formats/store_document.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace formats {

namespace {

// Used for keys; section names ignore case through the folded index instead.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Only space and tab count, so other Unicode spaces stay part of a name or value.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Tab is included: parse has to exempt it, while needsQuotes and quoted rely on it being caught.
bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

// A name that reads back as itself from a section line or a key line.
bool isPlainName(const QString &name, QChar forbidden)
{
    // parse trims blanks around names, so one with blanks at its ends would come back changed. The
    // empty test must come first, as front() and back() need a character.
    if (name.isEmpty() || isBlank(name.front()) || isBlank(name.back()))
        return false;
    return std::none_of(name.begin(), name.end(), [forbidden](QChar c) {
        // Surrogates are refused even in pairs, so a name cannot hold characters beyond U+FFFF.
        return isControl(c) || c.isSurrogate() || c == forbidden;
    });
}

// UTF-8 cannot carry half a pair: toUtf8 would replace it, so quoted writes it as an escape. A
// high half counts as lone unless a low one follows, a low half unless a high one precedes it.
bool isLoneSurrogate(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

// A value written as it stands reads back as itself only without line
// breaks, control characters, blanks at its ends and a leading quote.
bool needsQuotes(const QString &value)
{
    if (value.isEmpty())
        return false;
    // A quote or backslash further in needs no quoting, because parse undoes escapes only in
    // values that begin with a quote.
    if (isBlank(value.front()) || isBlank(value.back()) || value.front() == u'"')
        return true;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (isControl(value[i]) || isLoneSurrogate(value, i))
            return true;
    }
    return false;
}

QString quoted(const QString &value)
{
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'"')
            out += QStringLiteral("\\\"");
        else if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (isControl(c) || isLoneSurrogate(value, i))
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    out += u'"';
    return out;
}

// The text of a quoted value; nothing when the quotes or escapes are broken.
std::optional<QString> unquoted(QStringView raw)
{
    QString out;
    // Starts past the opening quote, which the caller has already seen.
    qsizetype i = 1;
    for (; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // An escaped quote is consumed in the switch below, so a quote met here closes the value.
        if (c == u'"')
            break;
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= raw.size())
            return std::nullopt;
        switch (raw[i].unicode()) {
        case u'"': out += u'"'; break;
        case u'\\': out += u'\\'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'u': {
            // i stands on the u, so the digits are at i + 1 to i + 4 and the last of them must
            // exist.
            if (i + 4 >= raw.size())
                return std::nullopt;
            char16_t unit = 0;
            for (QChar h : raw.mid(i + 1, 4)) {
                const int digit = QStringLiteral("0123456789abcdef").indexOf(h.toLower());
                if (digit < 0)
                    return std::nullopt;
                // For 00e9 the unit goes 0, 0, 14, 14 * 16 + 9 = 233. Four digits reach at most
                // 0xffff, which just fits.
                unit = char16_t(unit * 16 + digit);
            }
            out += QChar(unit);
            // Stops on the last digit; the loop's own step moves past it.
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    if (i >= raw.size())
        return std::nullopt; // no closing quote
    // Only blanks may follow the closing quote, so a comment after a quoted value makes it broken.
    if (!trimBlanks(raw.mid(i + 1)).isEmpty())
        return std::nullopt;
    return out;
}

// Line numbers count from 1; 0 marks a problem of the whole text. A caller that wants no reason
// passes null.
void fail(QString *problem, const QString &what, qsizetype lineNumber = 0)
{
    if (!problem)
        return;
    *problem = lineNumber > 0 ? QStringLiteral("line %1: %2").arg(lineNumber).arg(what) : what;
}

} // namespace

std::optional<StoreDocument> StoreDocument::parse(const QByteArray &bytes, QString *problem)
{
    if (bytes.size() > kMaxBytes) {
        fail(problem, QStringLiteral("larger than a settings file can be"));
        return std::nullopt;
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode returns a lazy result, and storing it in a QString runs the conversion. hasError
    // therefore means something only after this line. Stateless makes a character cut off at the
    // end an error too.
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        fail(problem, QStringLiteral("not UTF-8 text"));
        return std::nullopt;
    }
    // A byte order mark left in place would become part of the first line and spoil a heading
    // there.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    // Without this test Level=120 cut to Level=12 would pass as a good value. Empty text is
    // accepted and gives an empty document.
    if (!text.isEmpty() && !text.endsWith(u'\n')) {
        fail(problem, QStringLiteral("the last line is unfinished: the file was cut short"));
        return std::nullopt;
    }

    StoreDocument document;
    // Points into m_sections, which may move its elements when it grows; each step that adds a
    // section therefore sets it again.
    Section *current = nullptr;
    // The pieces are views into text, so text must not change while they are read.
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    // The text ends in a line break, so the last piece is always empty.
    for (qsizetype n = 0; n + 1 < lines.size(); ++n) {
        QStringView line = lines[n];
        // Both kinds of line ending are accepted; a carriage return elsewhere is refused as a
        // control character.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (std::any_of(line.begin(), line.end(), [](QChar c) { return isControl(c) && c != u'\t'; })) {
            fail(problem, QStringLiteral("control characters"), n + 1);
            return std::nullopt;
        }
        const QString trimmed = trimBlanks(line);
        if (trimmed.isEmpty())
            continue;

        if (trimmed.front() == u';' || trimmed.front() == u'#') {
            // Comments ahead of the first heading go into a nameless section. It stays out of the
            // index, and keys are still refused there.
            if (!current) {
                document.m_sections.push_back({QString(), {}});
                current = &document.m_sections.back();
            }
            current->lines.push_back({QString(), trimmed});
            continue;
        }

        if (trimmed.front() == u'[') {
            const QString name = trimBlanks(QStringView(trimmed).mid(1, trimmed.size() - 2));
            // The name was cut out on the assumption of a closing bracket; for [Game it has lost a
            // letter, and this test refuses the line.
            if (!trimmed.endsWith(u']') || trimmed.size() < 2 || !isPlainName(name, u']')) {
                fail(problem, QStringLiteral("a broken section heading"), n + 1);
                return std::nullopt;
            }
            // A section named twice is one section.
            current = document.findSection(name);
            if (!current)
                current = &document.addSection(name);
            continue;
        }

        // The first equals sign divides the line, so a=b=c is key a with value b=c.
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals < 0) {
            fail(problem, QStringLiteral("neither a section, a key nor a comment"), n + 1);
            return std::nullopt;
        }
        const QString key = trimBlanks(QStringView(trimmed).left(equals));
        if (!current || current->name.isEmpty() || key.isEmpty()) {
            fail(problem, QStringLiteral("a key outside a section, or without a name"), n + 1);
            return std::nullopt;
        }
        const QStringView raw = QStringView(trimmed).mid(equals + 1);
        const QString rawValue = trimBlanks(raw);
        std::optional<QString> value = rawValue;
        if (rawValue.startsWith(u'"'))
            value = unquoted(rawValue);
        if (!value) {
            fail(problem, QStringLiteral("a broken quoted value"), n + 1);
            return std::nullopt;
        }
        // A repeated key is kept as a further line: value returns the first, and setValue removes
        // the others.
        current->lines.push_back({key, *value});
    }
    return document;
}

QByteArray StoreDocument::toBytes() const
{
    QString out;
    for (const Section &section : m_sections) {
        // parse drops blank lines, so these separators do not pile up when a file is read and
        // written repeatedly.
        if (!out.isEmpty())
            out += u'\n';
        if (!section.name.isEmpty())
            out += u'[' + section.name + QStringLiteral("]\n");
        for (const Line &line : section.lines) {
            if (line.key.isEmpty())
                out += line.text;
            else
                out += line.key + u'=' + (needsQuotes(line.text) ? quoted(line.text) : line.text);
            out += u'\n';
        }
    }
    return out.toUtf8();
}

// Nothing means the key is absent; a key that is present with no text gives an empty string.
std::optional<QString> StoreDocument::value(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    if (!found || key.isEmpty())
        return std::nullopt;
    for (const Line &line : found->lines) {
        if (!line.key.isEmpty() && sameName(line.key, key))
            return line.text;
    }
    return std::nullopt;
}

void StoreDocument::setValue(const QString &section, const QString &key, const QString &text)
{
    // A name that would not read back is ignored silently. A key starting with one of these three
    // characters would return as a heading or a comment.
    if (!isPlainName(section, u']') || !isPlainName(key, u'=') || key.front() == u'['
        || key.front() == u';' || key.front() == u'#')
        return;
    Section *target = findSection(section);
    if (!target)
        target = &addSection(section);
    auto &lines = target->lines;
    auto matches = [&key](const Line &line) { return !line.key.isEmpty() && sameName(line.key, key); };
    auto first = std::find_if(lines.begin(), lines.end(), matches);
    if (first == lines.end()) {
        lines.push_back({key, text});
        return;
    }
    // The line keeps its place and the spelling of its key; only the text changes.
    first->text = text;
    // Spellings of the same key further down would only hide behind this one.
    lines.erase(std::remove_if(std::next(first), lines.end(), matches), lines.end());
}

void StoreDocument::addMissing(const StoreDocument &other)
{
    for (const Section &section : other.m_sections) {
        if (section.name.isEmpty())
            continue;
        for (const Line &line : section.lines) {
            // A value already here wins, even an empty one. The check is repeated for each line,
            // so of a key repeated in other the first is taken.
            if (!line.key.isEmpty() && !value(section.name, line.key))
                setValue(section.name, line.key, line.text);
        }
    }
}

// The pointer holds until a section is added. The index stores positions, which stay right when
// the sections move.
StoreDocument::Section *StoreDocument::findSection(const QString &name)
{
    const auto found = m_sectionIndex.constFind(name.toCaseFolded());
    return found == m_sectionIndex.cend() ? nullptr : &m_sections[*found];
}

StoreDocument::Section &StoreDocument::addSection(const QString &name)
{
    // The size before the append is the new section's position. Callers look the name up first: a
    // second insert would redirect the index and hide the earlier section.
    m_sectionIndex.insert(name.toCaseFolded(), m_sections.size());
    m_sections.push_back({name, {}});
    return m_sections.back();
}

const StoreDocument::Section *StoreDocument::findSection(const QString &name) const
{
    // The lookup changes no content, so both overloads share it, and the result is const again on
    // return.
    return const_cast<StoreDocument *>(this)->findSection(name);
}

} // namespace formats
