/*
 * Checks the game's languages from the choice made at start to the pixels of each text. Speaking
 * installs one translation for the length of a test and has to be built before the TestGame, so
 * that the windows are made with translated texts. The translations are compared in two
 * directions: what the source files hold must be in the built game, and what the running game asks
 * for must have a translation. The layout test measures labels, buttons and sliders with the real
 * fonts and gathers the faults of the dialogs before it fails. The last tests cover the toolkit's
 * own texts.
 */
#include "desktop/message_boxes.h"
#include "dialogs/room_for_text.h"
#include "platform/input_codes.h"
#include "settings/form_keys.h"
#include "settings/form_top_ten.h"
#include "settings/form_volume.h"
#include "shell/command_line.h"
#include "shell/shell_windows.h"
#include "shell/ui_language.h"
#include "test_game.h"
#include "web/browser_error_window.h"

#include <QPushButton>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <set>

// The game in every language it speaks: the choice of language from the
// environment, translations that are whole and keep what the code relies on,
// and texts that fit the windows designed around the English ones.

namespace {

// English is missing because it is the language of the source texts and has no translation file; a
// test that wants it adds its own row.
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("pl"),
                                QStringLiteral("pt_BR")};

// The game speaks a language while this lives.
class Speaking
{
public:
    // For English nothing is installed and loaded stays true, so callers need no special case. For
    // other languages loaded tells whether the file was found in the program's resources.
    explicit Speaking(const QString &language)
    {
        if (language == QLatin1String("en"))
            return;
        loaded = m_translator.load(QStringLiteral(":/i18n/zonkoflarq_") + language);
        QCoreApplication::installTranslator(&m_translator);
    }
    // For English this removes a translator that was never installed, which Qt answers with false
    // and nothing else.
    ~Speaking() { QCoreApplication::removeTranslator(&m_translator); }
    // The application keeps a pointer to m_translator, so a copy or a move would leave it pointing
    // at the wrong object.
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;

    // Gives direct access to this one translation, past any other translator installed.
    QTranslator &translator() { return m_translator; }
    bool loaded = true;

private:
    QTranslator m_translator;
};

// Notes every text the game asks to have translated, and translates none.
class RecordingTranslator : public QTranslator
{
public:
    // Qt asks the translator installed last first and goes on to the next when it gets a null
    // string. Returning one here notes the request and still lets the language below answer it.
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(source),
                      QString::fromUtf8(disambiguation)});
        return QString();
    }
    // No file is loaded into this translator, so the base class would call it empty, and
    // installTranslator() reports failure for an empty one.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const. Context, source and disambiguation together are the
    // key of a translation; a set keeps repeated requests as one entry.
    mutable std::set<std::tuple<QString, QString, QString>> asked;
};

// One message of a translation source file. The type is empty for a finished translation and
// otherwise holds a mark such as "unfinished".
struct Message
{
    QString context, source, comment, translation, type;
};

// Reads the messages of a language from the source tree, not from the built program. A file that
// cannot be opened or parsed gives an empty list, which the caller must treat as a failure.
std::vector<Message> readTs(const QString &language)
{
    QFile file(QStringLiteral(ZONKO_SOURCE_DIR "/translations/zonkoflarq_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only opening tags matter: readElementText() takes the text and moves past the closing
        // tag by itself.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // The name of a context comes before its messages, so it holds for the messages that
            // follow until the next name.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts an empty record that the source, comment and translation elements after it
            // fill in through back(). This relies on those elements standing inside a message.
            messages.push_back({context, {}, {}, {}, {}});
        } else if (name == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            messages.back().comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be read first, because readElementText() moves the reader on to
            // the closing tag.
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    // After an XML error the messages read so far are dropped, so half a file is not mistaken for
    // a whole one.
    return xml.hasError() ? std::vector<Message>() : messages;
}

// The list is sorted, so a translation may change the order: "%2 of %1" and "%1 of %2" both give
// %1, %2. Repeats are kept, so a placeholder used twice has to appear twice in both texts.
QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression pattern(QStringLiteral("%\\d"));
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// The access key of a caption ("&Game" -> "g"), empty if it has none.
QString accessKey(const QString &caption)
{
    // Stops one character early because a mark needs a letter after it; a lone ampersand at the
    // end marks nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        // A double ampersand is a drawn one. Both are skipped, or the second would seem to mark
        // the next letter: "R&&D &Go" gives "g", not "d".
        ++i;
    }
    return QString();
}

// Counts the marks without the doubled ampersands: "R&&D &Go" has three ampersands and one pair,
// so 3 - 2 = 1.
int accessMarks(const QString &caption)
{
    return int(caption.count(QLatin1Char('&'))) - 2 * int(caption.count(QStringLiteral("&&")));
}

// The doubled ampersands are hidden behind a control character while the marks are removed, then
// put back as one: "R&&D &Go" becomes "R&D Go". Removing the marks first would lose the drawn
// ampersand.
QString withoutMarks(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Where a label's text is drawn inside it.
QRect inkOf(const platform::Label &label)
{
    // Starts from the extent of the text on one line. For a wrapped label it is measured again at
    // the label's width, with a height of 10000 so that the number of lines is not limited.
    QSize size = platform::textExtent(label.text(), label.font());
    if (label.wordWrap())
        size = QFontMetrics(label.font())
                   .boundingRect(QRect(0, 0, label.width(), 10000), Qt::TextWordWrap, label.text())
                   .size();
    // Moves the text by the room left over. In a label at 10 that is 100 wide, a text of 40 starts
    // at 70 when aligned right and at 40 when centred. A text too wide gives a negative shift, so
    // one of 130 aligned right starts at -20 and is caught as beyond the left edge.
    int left = label.left();
    if (label.alignment() == platform::Alignment::Right)
        left += label.width() - size.width();
    else if (label.alignment() == platform::Alignment::Centre)
        left += (label.width() - size.width()) / 2;
    return {QPoint(left, label.top()), size};
}

// Two texts run into each other when they share more than half a line's
// height: the line boxes of texts stacked close overlap by their leading.
bool overlaps(const QRect &a, const QRect &b)
{
    const QRect shared = a.intersected(b);
    return !shared.isEmpty() && shared.height() * 2 > std::min(a.height(), b.height());
}

QString describe(const platform::Label &label)
{
    return QStringLiteral("\"%1\" at %2,%3 %4x%5")
        .arg(label.text())
        .arg(label.left())
        .arg(label.top())
        .arg(label.width())
        .arg(label.height());
}

// Every text on a surface fits the control it is in and the surface, and
// no text runs into another or under a button. Names every text that does
// not, so that one run shows all of a language's faults.
QStringList misfits(HeadlessPlatform &platform, const platform::Surface &surface, const QString &where,
                    bool designedEnglish)
{
    QStringList found;
    // Adds a line to the list instead of stopping the test, which QVERIFY would do at the first
    // fault.
    const auto expect = [&](bool holds, const QString &fault) {
        if (!holds)
            found << where + QStringLiteral(": ") + fault;
    };
    const auto labels = platform.controlsOn<platform::Label>(surface);
    const auto buttons = platform.controlsOn<platform::Button>(surface);
    const auto sliders = platform.controlsOn<platform::Slider>(surface);
    for (const platform::Slider *slider : sliders)
        expect(slider->left() >= 0 && slider->left() + slider->width() <= surface.width(),
               QStringLiteral("slider beyond the edge: ") + slider->accessibleName());
    // The texts already handled in the loop below. A label is compared with these and added
    // afterwards, so each pair is looked at once and no label is compared with itself.
    std::vector<std::pair<const platform::Label *, QRect>> inks;
    for (const platform::Label *label : labels) {
        // A text that is not drawn can neither collide nor overflow, so it stays out of the list
        // of inks too.
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        const QRect ink = inkOf(*label);
        // Room to spare on the side the text is not aligned to; a centred
        // text on both. An auto-sized label is as wide as its text.
        const int spare = room_for_text::kSpareRoom * (label->alignment() == platform::Alignment::Centre ? 2 : 1);
        // Only the width matters here; an auto-sized label is let through because it grows with
        // its text and has no spare room by design.
        expect(ink.width() + spare <= label->width() || label->autoSize(),
               QStringLiteral("no room to spare: ") + describe(*label));
        expect(ink.left() >= 0, QStringLiteral("beyond the left edge: ") + describe(*label));
        // The right() of a QRect is the last column inside it, so a text from 10 that is 90 wide
        // ends at 99 and just fits a surface of 100.
        expect(ink.right() < surface.width(), QStringLiteral("beyond the right edge: ") + describe(*label));
        // A wrapped label is as high as the lines it was designed for.
        const int lineSpacing = QFontMetrics(label->font()).lineSpacing();
        // Both heights are rounded to whole lines. With a spacing of 13, a label 40 high has room
        // for (40 + 6) / 13 = 3 lines. A label lower than half a line still counts as one line.
        if (label->wordWrap())
            expect((ink.height() + lineSpacing / 2) / lineSpacing
                       <= std::max(1, (label->height() + lineSpacing / 2) / lineSpacing),
                   QStringLiteral("wraps onto too many lines: ") + describe(*label));
        for (const auto &[other, otherInk] : inks)
            expect(!overlaps(ink, otherInk), describe(*label) + QStringLiteral(" runs into ") + describe(*other));
        for (const platform::Button *button : buttons)
            expect(!ink.intersects(QRect(button->left(), button->top(), button->width(), button->height())),
                   describe(*label) + QStringLiteral(" runs under the button ") + button->caption());
        for (const platform::Slider *slider : sliders)
            expect(!ink.intersects(QRect(slider->left(), slider->top(), slider->width(), slider->height())),
                   describe(*label) + QStringLiteral(" runs under the slider ") + slider->accessibleName());
        inks.emplace_back(label, ink);
    }
    for (const platform::Button *button : buttons) {
        expect(button->left() >= 0 && button->left() + button->width() <= surface.width(),
               QStringLiteral("button beyond the edge: ") + button->caption());
        // A caption in English keeps the design's button; a translated one,
        // and any in the dialogs the game added later, has its frame's room
        // and room to spare on both sides besides.
        const QString caption = button->caption();
        // English buttons leave the loop here, after the check against the edges, so only the test
        // for room inside the button is passed over.
        if (designedEnglish)
            continue;
        // Measured without the marks, because the ampersand before an access key is not drawn.
        const int width = QFontMetrics(QFont()).horizontalAdvance(withoutMarks(caption));
        // Padding for the button's frame plus the spare room twice, once for each side. The
        // caption OK is let off.
        expect(width + room_for_text::kButtonPadding + 2 * room_for_text::kSpareRoom <= button->width()
                   || caption == QLatin1String("OK"),
               QStringLiteral("caption without room to spare in its button: ") + caption);
    }
    return found;
}

// Takes away the translators that belong to the application object, where installTranslations()
// leaves them. One installed by Speaking has no parent and is not touched. findChildren() returns
// a list of its own, so deleting inside the loop does not disturb it.
void removeToolkitTranslators()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languageFromEnvironment_data();
    void languageFromEnvironment();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void gameAsksOnlyForKnownTexts_data();
    void gameAsksOnlyForKnownTexts();
    void menuAccessKeysStayUnique_data();
    void menuAccessKeysStayUnique();
    void textsFitTheirWindows_data();
    void textsFitTheirWindows();
    void toolkitButtonsAndHelpSpeakTheLanguage();
    void messageBoxButtonsSpeakTheLanguageWithoutTheToolkits_data();
    void messageBoxButtonsSpeakTheLanguageWithoutTheToolkits();
};

// An empty string stands for a variable that is not set. The first of LC_ALL, LC_MESSAGES and LANG
// that is set gives the locale, and LANGUAGE goes before it unless that locale is C or missing.
void TestTranslations::languageFromEnvironment_data()
{
    // The variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("nothing set") << "" << "" << "" << "" << "en";
    QTest::newRow("LANG") << "" << "" << "" << "de_DE.UTF-8" << "de";
    // The region, the character set and the modifier are all dropped to get from de_AT.UTF-8@euro
    // to de.
    QTest::newRow("region falls back") << "" << "" << "" << "de_AT.UTF-8@euro" << "de";
    QTest::newRow("region kept") << "" << "" << "" << "pt_BR.UTF-8" << "pt_BR";
    // Portuguese is there only as pt_BR, with no plain pt to fall back to, so another region ends
    // in English.
    QTest::newRow("other region: English") << "" << "" << "" << "pt_PT.UTF-8" << "en";
    QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << "fr";
    QTest::newRow("LC_ALL over all") << "" << "it_IT.UTF-8" << "fr_FR.UTF-8" << "de_DE.UTF-8" << "it";
    QTest::newRow("LANGUAGE first") << "nl:de" << "" << "" << "fr_FR.UTF-8" << "nl";
    QTest::newRow("LANGUAGE skips unknown") << "sv:pl" << "" << "" << "fr_FR.UTF-8" << "pl";
    // English counts as a language that can be had, so the search stops at it and does not go on
    // to German.
    QTest::newRow("LANGUAGE en first") << "en:de" << "" << "" << "de_DE.UTF-8" << "en";
    QTest::newRow("C locale ignores LANGUAGE") << "de" << "" << "" << "C" << "en";
    // LC_ALL decides the locale here, so the German LANG does not bring LANGUAGE back into play.
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << "fr" << "C.UTF-8" << "" << "de_DE.UTF-8" << "en";
    QTest::newRow("POSIX") << "" << "" << "POSIX" << "de_DE.UTF-8" << "en";
    QTest::newRow("no locale ignores LANGUAGE") << "de" << "" << "" << "" << "en";
    QTest::newRow("unknown language") << "" << "" << "" << "sv_SE.UTF-8" << "en";
}

void TestTranslations::languageFromEnvironment()
{
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    // Stands in for the environment, so the variables of the machine running the test have no
    // influence. QByteArray keys compare the names by their letters, not by pointer.
    const std::map<QByteArray, QString> values = {
        {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    // Two steps: the wishes are read from the environment in order, then matched below with the
    // languages the game has.
    const QStringList wanted = shell::wantedLanguages([&](const char *name) {
        const auto it = values.find(QByteArray(name));
        return it == values.end() ? QString() : it->second;
    });
    QCOMPARE(shell::chooseLanguage(wanted, shell::availableLanguages()), chosen);
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// Compares the source file of a language with the translation built into the program, message by
// message, and checks what the code needs to find in each text.
void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, language);
    QVERIFY(shell::availableLanguages().contains(language));
    Speaking speaking(language);
    QVERIFY(speaking.loaded);
    const std::vector<Message> messages = readTs(language);
    // An unreadable file gives no messages, and the loop would then pass without having checked
    // anything.
    QVERIFY(!messages.empty());
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(m.type.isEmpty(), qPrintable(where + QStringLiteral(" is marked ") + m.type));
        QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(where + QStringLiteral(" is empty")));
        // Asks the translation directly and not through the application, so no other translator
        // can fill a gap. A message without a comment is looked up with a null pointer.
        const QString shipped = speaking.translator().translate(
            m.context.toUtf8().constData(), m.source.toUtf8().constData(),
            m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
        // Fails when the built translation is older than the source file or lacks the message.
        QVERIFY2(shipped == m.translation, qPrintable(where + QStringLiteral(" is not in the built game")));
        QVERIFY2(placeholders(shipped) == placeholders(m.source),
                 qPrintable(where + QStringLiteral(" -> ") + shipped + QStringLiteral(": placeholders")));
        // Only the number of marks is compared; the letter may differ between languages. Whether
        // the letters clash within a menu is left to menuAccessKeysStayUnique().
        QVERIFY2(accessMarks(shipped) == accessMarks(m.source),
                 qPrintable(where + QStringLiteral(" -> ") + shipped + QStringLiteral(": access key")));
        QVERIFY2(shipped.count(QLatin1Char('\n')) == m.source.count(QLatin1Char('\n')),
                 qPrintable(where + QStringLiteral(" -> ") + shipped + QStringLiteral(": line breaks")));
    }
}

void TestTranslations::gameAsksOnlyForKnownTexts_data() { everyTextTranslated_data(); }

// Plays through much of the game while a recorder notes each text requested, then looks each of
// them up in the language. This finds texts that are in the code but not in the translation files,
// which everyTextTranslated() cannot see.
void TestTranslations::gameAsksOnlyForKnownTexts()
{
    QFETCH(QString, language);
    Speaking speaking(language);
    RecordingTranslator recorder;
    // Installed after the language and therefore asked before it. In the other order, translated
    // texts would never reach the recorder.
    QCoreApplication::installTranslator(&recorder);
    {
        // Everything the player can come across: the windows, the menus, a
        // question, the overlay's announcements and the command line's answers.
        TestGame game;
        game->ShowTopTen(mode::Puzzle);
        game->ShowTopTen(mode::Original);
        game.startPuzzleGame(1);
        game.fillAndAnnounce();
        game->CompleteLevel();
        // Asked for while a puzzle game is under way, to bring up the question.
        game->StartOriginal_Click();
        game->SetPause(true);
        game->gameOver();
        game->FormTopTen_Command2_Click();
        // The Keys dialog, a key moved there and the help page naming it.
        game.platform.whileDialogOpen = [&game](HeadlessDialog &) {
            game.platform.whileDialogOpen = nullptr;
            game->FormKeys->CommandKey[0][1]->click();
            game->FormKeys->window->onKeyDown(platform::key::Left, 0);
            game->FormKeys->CommandKey[1][0]->click();
        };
        game->ShowKeys();
        game.platform.whileDialogOpen = [&game](HeadlessDialog &) {
            game.platform.whileDialogOpen = nullptr;
            game->FormVolume->SliderEffects->slide(50);
        };
        game->ShowVolume();
        // Gives two actions keys other than their usual ones, so that the help page opened below
        // has to ask for the names of Space and Delete as well.
        game->m_keyBindings.give(PlayerAction::DropBlock, 1, platform::key::Space);
        game->m_keyBindings.give(PlayerAction::Replay, 0, platform::key::Delete);
        // Before ShowKeyControl(), so that the page also has the lines for a pad's buttons.
        game.platform.pads().plugIn();
        game->ShowKeyControl();
        // A seed that is no number, and below it an argument that is not known, make the command
        // line answer with its error texts.
        shell::readCommandLine({QStringLiteral("zonkoflarq"), QStringLiteral("--seed=x")});
        shell::readCommandLine({QStringLiteral("zonkoflarq"), QStringLiteral("extra")});
    }
    QCoreApplication::removeTranslator(&recorder);
    // Guards against a recorder that heard little or nothing, with which the loop below would
    // prove nothing.
    QVERIFY(recorder.asked.size() > 50);
    for (const auto &[context, source, disambiguation] : recorder.asked) {
        if (context.startsWith(QLatin1Char('Q')))
            continue; // the toolkit's own
        // Looked up in the language alone; an empty result means that the player would see the
        // English text.
        const QString translated = speaking.translator().translate(
            context.toUtf8().constData(), source.toUtf8().constData(),
            disambiguation.isEmpty() ? nullptr : disambiguation.toUtf8().constData());
        QVERIFY2(!translated.isEmpty(),
                 qPrintable(context + QStringLiteral(": \"") + source + QStringLiteral("\" has no translation")));
    }
}

void TestTranslations::menuAccessKeysStayUnique_data() { everyTextTranslated_data(); }

void TestTranslations::menuAccessKeysStayUnique()
{
    QFETCH(QString, language);
    Speaking speaking(language);
    TestGame game;
    // Each menu, its captions' access keys: none used twice.
    std::vector<std::pair<QStringList, const platform::MenuItem *>> menus = {{{}, nullptr}};
    while (!menus.empty()) {
        // A copy and not a reference, since pop_back() destroys the entry on the next line.
        const auto [path, menu] = menus.back();
        menus.pop_back();
        // A new set for each menu: the same letter may be used again in another menu.
        QSet<QString> keys;
        for (const QString &caption : game.platform.menuCaptions(menu)) {
            const QString key = accessKey(caption);
            // Captions without a key are allowed any number of times.
            QVERIFY2(key.isEmpty() || !keys.contains(key),
                     qPrintable(path.join(QLatin1Char('/')) + QStringLiteral(": key of ") + caption + QStringLiteral(" taken")));
            keys.insert(key);
            const QStringList itemPath = path + QStringList{caption};
            const platform::MenuItem *item = game.platform.menuItem(itemPath);
            QVERIFY(item);
            // An item with captions below it is a menu of its own and goes on the stack; the
            // others are plain commands.
            if (!game.platform.menuCaptions(item).isEmpty())
                menus.emplace_back(itemPath, item);
        }
    }
}

// English has a row too, because its texts must fit just as well.
void TestTranslations::textsFitTheirWindows_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::textsFitTheirWindows()
{
    QFETCH(QString, language);
    Speaking speaking(language);
    const bool english = language == QLatin1String("en");
    TestGame game;
    game->ShowTopTen(mode::Original);
    // Each dialog is made the first time it opens.
    game->ShowAbout();
    // Makes the Game Play and Key Control pages along with this one, so they can be measured below
    // without being opened.
    game->ShowScoring();
    game->ShowBrowserError(QStringLiteral("https://zonkoflarq.example.org/"));
    game->ShowKeys();
    game->ShowVolume();
    // Keys and Volume pass false for English too, so their captions must have spare room in it as
    // well. The lists are joined before the check, so one run names the faults of all these
    // windows.
    QStringList found =
        misfits(game.platform, game->FormKeys->window->client(), QStringLiteral("Keys"), false)
        + misfits(game.platform, game->FormVolume->window->client(), QStringLiteral("Volume"), false)
        + misfits(game.platform, *game->PictureStatusBar, QStringLiteral("status bar"), english)
        + misfits(game.platform, game->FormAbout->window->client(), QStringLiteral("About"), english)
        + misfits(game.platform, game->FormInstructions->window->client(), QStringLiteral("Game Play"), english)
        + misfits(game.platform, game->FormKeyControl->window->client(), QStringLiteral("Key Control"), english)
        + misfits(game.platform, game->FormScoring->window->client(), QStringLiteral("Scoring"), english)
        + misfits(game.platform, game->LoadedFormTopTen().window->client(), QStringLiteral("high scores"), english)
        + misfits(game.platform, game->FormBrError->window->client(), QStringLiteral("browser error"), english);
    // With a pad's buttons below the keys.
    game.platform.pads().plugIn();
    // Opened again so that the page is laid out with the pad's lines, then measured a second time.
    game->ShowKeyControl();
    found += misfits(game.platform, game->FormKeyControl->window->client(), QStringLiteral("Key Control, pad"), english);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

    // The tagline and the link along the bottom of the main window.
    const int windowWidth = game.platform.window().client().width();
    // The link comes after the tagline, so a tagline that is too long shows up as a link pushed
    // past the right edge. The message therefore names the tagline's text.
    QVERIFY2(game->LabelNT->left() + game->LabelNT->width() <= windowWidth,
             qPrintable(game->LabelNT0->text()));

    // The overlay's messages stay on the board.
    const auto onBoard = [&](const char *what) {
        QVERIFY2(game->PictureMessage->left() >= 0
                     && game->PictureMessage->left() + game->PictureMessage->width() <= game->PictureBg->width(),
                 qPrintable(QString::fromLatin1(what) + QStringLiteral(": ") + game->LabelMessage->text()));
    };
    // From here on the order matters: each step brings up the next message of one running game,
    // and onBoard() measures the one just shown.
    game.startPuzzleGame(1);
    game.fillAndAnnounce();
    onBoard("announcement");
    game->m_iControl = control::Mouse;
    game->CompleteLevel();
    onBoard("level completed");
    game->SetPause(true);
    onBoard("paused");
    game->gameOver();
    onBoard("game over");
}

void TestTranslations::toolkitButtonsAndHelpSpeakTheLanguage()
{
    // The toolkit's own translation comes with the game's: Yes and No in
    // the questions, the command line's help.
    QVERIFY(shell::installTranslations(*QCoreApplication::instance(), QStringLiteral("de")));
    const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
    // Asked for while the German translators are installed, since the text is translated at the
    // moment it is put together.
    const QString help = shell::readCommandLine({QStringLiteral("zonkoflarq"), QStringLiteral("--help")}).text;
    // Before the comparisons, because a failing QCOMPARE returns at once and would leave German
    // installed for the tests that follow.
    removeToolkitTranslators();
    QCOMPARE(yes, QStringLiteral("&Ja"));
    QVERIFY2(help.contains(QStringLiteral("Rohre legen")), qPrintable(help));
    // "Displays" begins the toolkit's English description of the help option, so finding it would
    // mean that the toolkit's part was left untranslated.
    QVERIFY2(!help.contains(QStringLiteral("Displays")), qPrintable(help));
    // English loads nothing.
    QVERIFY(shell::installTranslations(*QCoreApplication::instance(), QStringLiteral("en")));
    // Shows both that the German translators were removed above and that asking for English added
    // none.
    QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
}

// The expected captions keep their access marks, since the text of a button contains the
// ampersand.
void TestTranslations::messageBoxButtonsSpeakTheLanguageWithoutTheToolkits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("ok");
    QTest::newRow("en") << "en" << "&Yes" << "&No" << "OK";
    QTest::newRow("de") << "de" << "&Ja" << "&Nein" << "OK";
    QTest::newRow("es") << "es" << "&Sí" << "&No" << "Aceptar";
    QTest::newRow("pl") << "pl" << "&Tak" << "&Nie" << "OK";
}

void TestTranslations::messageBoxButtonsSpeakTheLanguageWithoutTheToolkits()
{
    // Only the game's own translation is installed, as on a system without
    // the toolkit's translations package.
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, ok);
    Speaking speaking(language);
    QVERIFY(speaking.loaded);
    // The box is made without a parent and never shown; its buttons have their texts as soon as it
    // is made.
    const auto question = platform::makeQuestionBox(nullptr, QStringLiteral("Zonko Flarq"), QStringLiteral("?"));
    QCOMPARE(question->button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(question->button(QMessageBox::No)->text(), no);
    // Yes is the default button, so Enter answers the question with yes in each language.
    QCOMPARE(question->defaultButton(), question->button(QMessageBox::Yes));
    const auto error = platform::makeErrorBox(nullptr, QStringLiteral("Zonko Flarq"), QStringLiteral("!"));
    QCOMPARE(error->button(QMessageBox::Ok)->text(), ok);
}

// The text measurements and message boxes need a full widget application, which this macro sets up
// when the test is built with Qt Widgets.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
