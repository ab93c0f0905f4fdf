/*
 * Checks both directions of a StoreDocument: parse turns INI-like bytes into a document, or into
 * nothing plus a problem text, and toBytes writes the document out again. A value given to
 * setValue has to survive that round trip unchanged, and a name that could not is refused on
 * entry. Lines the game has no use for outlast a rewrite, whereas damaged input is refused as a
 * whole instead of being read in part.
 */
#include "formats/store_document.h"

#include <QtTest>

using formats::StoreDocument;

class StoreDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void anyValueReadsBackUnchanged_data();
    void anyValueReadsBackUnchanged();
    void keysMatchWithoutRegardToCaseAndKeepTheirSpelling();
    void whatTheGameDoesNotKnowIsWrittenBack();
    void aFileWrittenByHandIsRead();
    void anythingElseIsNoStore_data();
    void anythingElseIsNoStore();
    void namesThatCouldNotBeReadBackAreRefused();
};

void StoreDocumentTest::anyValueReadsBackUnchanged_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << QStringLiteral("Zonko Flarq");
    // These characters have a meaning in the file. The backslash and the n at the end are two
    // characters and must not come back as a line break.
    QTest::newRow("INI punctuation") << QStringLiteral("a=b [c] ;d #e %f \\g \\n");
    QTest::newRow("quotes") << QStringLiteral("\"quoted\" and \"");
    // A bare value loses the blanks around it when read, so these need protection on writing.
    QTest::newRow("blanks at the ends") << QStringLiteral("  two  ");
    // A raw line break would end the entry. LF, CR LF and a lone CR must also stay distinct.
    QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree\r");
    QTest::newRow("control characters") << QStringLiteral("tab\tnul") + QChar(0) + QChar(0x7f);
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë 名前 😀");
    // Half a surrogate pair has no UTF-8 form; converted as it stands, it would come back as a
    // replacement character.
    QTest::newRow("lone surrogate") << QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b");
    QTest::newRow("200 characters") << QString(200, QChar(u'x'));
    QTest::newRow("looks like a section") << QStringLiteral("[Options]");
}

void StoreDocumentTest::anyValueReadsBackUnchanged()
{
    QFETCH(QString, value);
    StoreDocument document;
    document.setValue(QStringLiteral("Scores"), QStringLiteral("Name1"), value);
    // A second key behind the value shows that nothing of it spills over into the next line.
    document.setValue(QStringLiteral("Scores"), QStringLiteral("Score1"), QStringLiteral("100"));

    const auto read = StoreDocument::parse(document.toBytes());
    QVERIFY(read);
    QCOMPARE(read->value(QStringLiteral("Scores"), QStringLiteral("Name1")), value);
    QCOMPARE(read->value(QStringLiteral("Scores"), QStringLiteral("Score1")), QStringLiteral("100"));
}

void StoreDocumentTest::keysMatchWithoutRegardToCaseAndKeepTheirSpelling()
{
    // The two keys differ in case alone, so to the lookup they are one key, and the first wins: 0,
    // not 1.
    auto document = StoreDocument::parse("[options]\nGameMode=0\ngamemode=1\n");
    QVERIFY(document);
    QCOMPARE(document->value(QStringLiteral("Options"), QStringLiteral("gameMode")),
             QStringLiteral("0"));

    document->setValue(QStringLiteral("OPTIONS"), QStringLiteral("gameMode"), QStringLiteral("1"));
    // One key, under the spelling it had; the hidden second spelling is gone.
    QCOMPARE(document->toBytes(), QByteArray("[options]\nGameMode=1\n"));
}

void StoreDocumentTest::whatTheGameDoesNotKnowIsWrittenBack()
{
    const QByteArray file = "; kept by hand\n[Options]\nSound=Yes\nTheme=dark\n\n[Other]\nx=1\n";
    auto document = StoreDocument::parse(file);
    QVERIFY(document);
    document->setValue(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("No"));
    document->setValue(QStringLiteral("Scores"), QStringLiteral("URL"), QString());
    // The blank line before [Options] is new, while the one already before [Other] is not doubled.
    // A section that did not exist goes to the end, and an empty value is written as URL= with
    // nothing after it.
    QCOMPARE(document->toBytes(), QByteArray("; kept by hand\n\n[Options]\nSound=No\nTheme=dark\n\n"
                                             "[Other]\nx=1\n\n[Scores]\nURL=\n"));
}

void StoreDocumentTest::aFileWrittenByHandIsRead()
{
    // Accepted here are a byte order mark, CR LF line ends, blanks around names and values, and a
    // # note. The second heading, in small letters, continues the first section, so Music is found
    // beside Sound.
    const auto document = StoreDocument::parse(
        "\xef\xbb\xbf[Options]\r\n  Sound  =  Yes  \r\n# note\r\n[Scores]\r\nName1 = \"a\\tb\" \r\n"
        "[options]\r\nMusic=No\r\n");
    QVERIFY(document);
    QCOMPARE(document->value(QStringLiteral("Options"), QStringLiteral("Sound")), QStringLiteral("Yes"));
    QCOMPARE(document->value(QStringLiteral("Options"), QStringLiteral("Music")), QStringLiteral("No"));
    QCOMPARE(document->value(QStringLiteral("Scores"), QStringLiteral("Name1")), QStringLiteral("a\tb"));
    // A missing key gives nullopt, which can be told from a stored empty value.
    QCOMPARE(document->value(QStringLiteral("Scores"), QStringLiteral("Name2")), std::nullopt);
}

void StoreDocumentTest::anythingElseIsNoStore_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Three ways a file can break off: a line without an equals sign, a quote never closed, and
    // the first byte of a two-byte UTF-8 character.
    QTest::newRow("cut short in a line") << QByteArray("[Options]\nSound=Yes\nMus");
    QTest::newRow("cut short in a value") << QByteArray("[Scores]\nName1=\"Zon");
    QTest::newRow("cut short in a character") << QByteArray("[Scores]\nName1=Zo\xc3");
    // The length is passed because the bytes begin with NUL, where a plain C string would end.
    QTest::newRow("binary junk") << QByteArray("\x00\x01\x02\xff\xfe\n", 6);
    QTest::newRow("a NUL in a line") << QByteArray("[Options]\nSound=Y\x00s\n", 19);
    QTest::newRow("not UTF-8") << QByteArray("[Options]\nSound=\xe9t\xe9\n");
    QTest::newRow("prose") << QByteArray("Dear diary,\n");
    QTest::newRow("a key before any section") << QByteArray("Sound=Yes\n[Options]\n");
    QTest::newRow("a key without a name") << QByteArray("[Options]\n=Yes\n");
    QTest::newRow("broken heading") << QByteArray("[Options\nSound=Yes\n");
    QTest::newRow("empty heading") << QByteArray("[]\n");
    QTest::newRow("text after a quote") << QByteArray("[Scores]\nName1=\"a\" b\n");
    QTest::newRow("unknown escape") << QByteArray("[Scores]\nName1=\"a\\q\"\n");
    QTest::newRow("short \\u escape") << QByteArray("[Scores]\nName1=\"\\u12\"\n");
    QTest::newRow("JSON") << QByteArray("{\"Options\": {\"Sound\": true}}\n");
    // The heading takes ten bytes with its line break, so the total is kMaxBytes + 10.
    QTest::newRow("too large") << QByteArray("[Options]\n") + QByteArray(StoreDocument::kMaxBytes, ';');
}

void StoreDocumentTest::anythingElseIsNoStore()
{
    QFETCH(QByteArray, bytes);
    QString problem;
    QVERIFY(!StoreDocument::parse(bytes, &problem));
    QVERIFY(!problem.isEmpty());
}

void StoreDocumentTest::namesThatCouldNotBeReadBackAreRefused()
{
    StoreDocument document;
    // Written out, these names would read back as something else: a leading blank is trimmed, a
    // semicolon starts a comment, a bracket starts a heading, and a=b with the value x gives the
    // ambiguous line a=b=x.
    for (const QString &key : {QString(), QStringLiteral("a=b"), QStringLiteral(" a"),
                               QStringLiteral("a\nb"), QStringLiteral("[a"), QStringLiteral(";a")})
        document.setValue(QStringLiteral("Options"), key, QStringLiteral("x"));
    document.setValue(QStringLiteral("a]b"), QStringLiteral("Key"), QStringLiteral("x"));
    // A refused name leaves the document as it was, so after seven such calls it is still empty.
    QVERIFY(document.isEmpty());
}

QTEST_GUILESS_MAIN(StoreDocumentTest)
#include "tst_store_document.moc"
