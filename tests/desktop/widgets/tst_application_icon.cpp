/*
 * Compares the icon's pictures, pixel by pixel, with the PNG resources they come from, and checks
 * what the icon gives for sizes it has no picture for.
 */
#include "desktop/widgets/application_icon.h"
#include "platform/png_picture.h"

#include <QApplication>
#include <QtTest>

// The window icon when no theme has the game's: the pictures built into the
// program, read when a window asks for them.
class TestApplicationIcon : public QObject
{
    Q_OBJECT

private slots:
    void everyBuiltInSizeIsItsOwnPicture()
    {
        // A theme name that should not be installed, so that the built-in pictures are used.
        const QIcon icon = platform::applicationIcon(QStringLiteral("org.zonkoflarq.NoSuchTheme"));
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes.size(), 8);
        for (const QSize &size : sizes) {
            const QImage built = platform::readPngPicture(
                QStringLiteral(":/icons/icon-%1.png").arg(size.width()));
            QVERIFY2(!built.isNull(), qPrintable(QString::number(size.width())));
            const QImage given = icon.pixmap(size).toImage();
            QCOMPARE(given.size(), size);
            // Going through a pixmap can change the pixel format, so both sides are brought to one
            // format before they are compared.
            QCOMPARE(given.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     built.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    void aSizeBetweenIsScaledFromTheNextLarger()
    {
        const QIcon icon = platform::applicationIcon(QStringLiteral("org.zonkoflarq.NoSuchTheme"));
        QCOMPARE(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
        // The icon reports no more than its largest picture: asked for 512, it offers 256.
        QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));
        QVERIFY(!icon.pixmap(QSize(512, 512)).isNull());
    }
};

QTEST_MAIN(TestApplicationIcon)
#include "tst_application_icon.moc"
