/*
 * Clicks the link label and calls StartDoc() against a platform that records addresses instead of
 * opening them. The outcome of a launch is set beforehand by the test.
 */
#include "test_game.h"

#include <QtTest>

// The maker's links: which address goes out, and when the fallback window
// appears.

using platform::LaunchOutcome;

// Lets the outcome be a column of the data table below.
Q_DECLARE_METATYPE(LaunchOutcome)

class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void theLinkLabelOpensTheWebAddress();
    void startDocReportsAShellResultCode_data();
    void startDocReportsAShellResultCode();
};

void TestLinks::theLinkLabelOpensTheWebAddress()
{
    TestGame game;
    game->LabelNT->onMouseDown(2, 0, 1, 1); // a right click is no click
    QVERIFY(game.platform.openedDocuments.empty());

    game->LabelNT->onMouseDown(1, 0, 1, 1);

    QCOMPARE(game.platform.openedDocuments,
             std::vector<QString>{QStringLiteral("https://zonkoflarq.example.org/")});
}

void TestLinks::startDocReportsAShellResultCode_data()
{
    QTest::addColumn<LaunchOutcome>("outcome");
    QTest::addColumn<bool>("success");
    QTest::newRow("started") << LaunchOutcome::Started << true;
    QTest::newRow("no program") << LaunchOutcome::NoProgram << false;
    QTest::newRow("failed") << LaunchOutcome::Failed << false;
}

void TestLinks::startDocReportsAShellResultCode()
{
    QFETCH(LaunchOutcome, outcome);
    QFETCH(bool, success);
    TestGame game;
    // Set before the call, since StartDoc() works out its result from the outcome the platform
    // gives.
    game.platform.launchOutcomes = {outcome};

    const std::int32_t result = game->StartDoc(QStringLiteral("mailto:zonkoflarq@example.org"), false);

    // The Windows shell convention: a result above 32 means the document was opened, 32 or less is
    // an error code.
    QCOMPARE(result > 32, success);
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
