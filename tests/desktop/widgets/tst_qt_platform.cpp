/*
 * Exercises the objects a QtPlatform creates (surfaces, labels, image views, timers and the main
 * window) from both sides. Tests send Qt events or ticks to the underlying widget or timer and
 * look at what the platform handlers receive, or they call the platform interface and look at the
 * resulting widget. To get at the Qt object they cast the interface down to its Qt class. Each
 * test has a toolkit of its own and sets the handlers it needs, and no game form is involved.
 */
#include "desktop/qt_platform.h"
#include "desktop/widgets/qt_image_view.h"
#include "desktop/widgets/qt_label.h"
#include "desktop/widgets/qt_timer.h"
#include "platform/input_codes.h"
#include "scratch_store.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <vector>

// The Qt toolkit as the game's handlers see it: key and mouse codes, label
// sizes, stacking, timers and the main window's reports.

using platform::QtSurface;
using platform::rgb;

namespace {

// For a press, button is the one button pressed; for a move it is the sum of those held. Left
// counts 1, right 2 and middle 4; shift adds 1 for Shift, 2 for Control and 4 for Alt.
struct Press
{
    int button, shift, x, y;
    bool operator==(const Press &other) const
    {
        return button == other.button && shift == other.shift && x == other.x && y == other.y;
    }
};

// Records what a control's mouse handlers receive.
struct MouseLog
{
    // Takes over the control's mouse handlers, replacing what was set before. The lambdas hold
    // this, so a log must stay at its address, uncopied, for as long as the control can deliver
    // events.
    explicit MouseLog(platform::Control &control)
    {
        control.onMouseDown = [this](int b, int s, int x, int y) { presses.push_back({b, s, x, y}); };
        control.onMouseMove = [this](int b, int s, int x, int y) { moves.push_back({b, s, x, y}); };
        control.onDoubleClick = [this] { ++doubleClicks; };
    }
    std::vector<Press> presses;
    std::vector<Press> moves;
    int doubleClicks = 0;
};

// The cast is unchecked: the surface must have been created by a QtPlatform.
QWidget *widgetOf(const platform::Surface &surface)
{
    return static_cast<const QtSurface &>(surface).widget();
}

// Builds the event by hand because QTest::mouseMove takes neither held buttons nor modifiers. In a
// move event button() is NoButton and the held ones go in buttons(). sendEvent delivers at once,
// so a log can be read right after.
void sendMove(QWidget *widget, QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, held,
                     modifiers);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class TestQtPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysReachTheGameAsVirtualKeys_data();
    void keysReachTheGameAsVirtualKeys();
    void pressesReportButtonShiftAndPlace_data();
    void pressesReportButtonShiftAndPlace();
    void movesReportTheButtonsHeld();
    void theSecondPressOfADoubleClickIsOnlyTheDoubleClick();
    void aControlKeepsTheMouseFromTheSurfaceBeneath();
    void laterSurfacesLieAboveEarlierOnes();
    void aPictureIsShownAtItsNaturalSize();

    void anAutoSizedLabelTakesItsTextExtent_data();
    void anAutoSizedLabelTakesItsTextExtent();
    void labelLinesAreOneFontHeightApart();

    void aTimerRunsOnlyWhileEnabledAtItsInterval();
    void aTickWhileDisabledRunsNoHandler();
    void aHandlerThatYieldsIsNotEnteredAgainByItsTimer();

    void emptyAndNegativeSizesAreHarmless();

    void theFirstShowReportsTheClientSize();
    void outerSizeAndMinimumIncludeTheFrame();
    void aResizeHandlerMayResizeTheWindowAgain();
    void aClientAreaChangingInsideTheWindowIsReported();
    void minimizingIsReportedAsAResize();
    void closingRunsTheCloseHandlerOnce();

private:
    platform::QtMainWindow &window() { return m_toolkit->window(); }
    platform::Surface &client() { return m_toolkit->window().client(); }

    std::unique_ptr<platform::QtPlatform> m_toolkit;
};

void TestQtPlatform::init()
{
    // The window is not shown here; tests that need a native window, activation or layout show it
    // themselves.
    m_toolkit = std::make_unique<platform::QtPlatform>(scratchStorePath());
}

void TestQtPlatform::cleanup()
{
    // The controls are locals of the tests and are gone by now, so none outlives the toolkit.
    m_toolkit.reset();
}

void TestQtPlatform::keysReachTheGameAsVirtualKeys_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");

    // An int, like the casts in the rows: Qt Test requires the type of each value to match its
    // column exactly.
    const int none = Qt::NoModifier;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << false << 13 << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 13 << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << false << 37 << 0;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << false << 38 << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << false << 39 << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << false << 40 << 0;
    QTest::newRow("Down held, repeating") << int(Qt::Key_Down) << none << true << 40 << 0;
    // The window system sends a modifier key with the state before its
    // press; Qt adds the key's own modifier, as the game expects.
    QTest::newRow("Control") << int(Qt::Key_Control) << none << false << 17 << 2;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << none << false << 16 << 1;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << false << 45 << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << false << 46 << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << false << 27 << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << false << 32 << 0;
    // Tab would otherwise move the focus instead of reaching the game.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << false << 9 << 0;
    // Qt turns Shift+Tab into a key of its own, Key_Backtab; the game is to see Tab's 9 with
    // Shift's 1.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false << 9 << 1;
    // A letter has the code of its capital, 80 for P, with or without Shift; the shift value alone
    // tells the two apart.
    QTest::newRow("p") << int(Qt::Key_P) << none << false << 80 << 0;
    QTest::newRow("Shift+P") << int(Qt::Key_P) << int(Qt::ShiftModifier) << false << 80 << 1;
    QTest::newRow("Alt+R") << int(Qt::Key_R) << int(Qt::AltModifier) << false << 82 << 4;
    QTest::newRow("Ctrl+Alt+Shift+S")
        << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)
        << false << 83 << 7;
    // These rows and the two after F1 hold the ends of the ranges: A to Z is 65 to 90, 0 to 9 is
    // 48 to 57, F1 to F12 is 112 to 123.
    QTest::newRow("A") << int(Qt::Key_A) << none << false << 65 << 0;
    QTest::newRow("Z") << int(Qt::Key_Z) << none << false << 90 << 0;
    QTest::newRow("0") << int(Qt::Key_0) << none << false << 48 << 0;
    QTest::newRow("9") << int(Qt::Key_9) << none << false << 57 << 0;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << false << 112 << 0;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << false << 123 << 0;
    // Keys without a code of their own are not passed on (key 0: no call).
    QTest::newRow("F20") << int(Qt::Key_F20) << none << false << 0 << 0;
    QTest::newRow("media play") << int(Qt::Key_MediaPlay) << none << false << 0 << 0;
}

void TestQtPlatform::keysReachTheGameAsVirtualKeys()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(int, key);
    QFETCH(int, shift);

    std::vector<std::pair<int, int>> received;
    window().onKeyDown = [&](int k, int s) { received.emplace_back(k, s); };
    m_toolkit->showMainWindow();

    // Sent straight to the window widget, so the result does not depend on which widget has the
    // focus. Building the event also lets the test set the repeat flag.
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), QString(),
                    autoRepeat);
    QApplication::sendEvent(&window().widget(), &press);

    if (key == 0) {
        QVERIFY(received.empty());
    } else {
        QCOMPARE(received.size(), std::size_t(1));
        QCOMPARE(received[0].first, key);
        QCOMPARE(received[0].second, shift);
    }
}

void TestQtPlatform::pressesReportButtonShiftAndPlace_data()
{
    QTest::addColumn<int>("qtButton");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("shift");

    // Each button is a bit of its own, so that several can be added up; middle is therefore 4 and
    // not 3.
    QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier) << 1 << 0;
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier) << 2 << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoModifier) << 4 << 0;
    QTest::newRow("Shift+left") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << 1 << 1;
    QTest::newRow("Ctrl+right") << int(Qt::RightButton) << int(Qt::ControlModifier) << 2 << 2;
    QTest::newRow("Alt+middle") << int(Qt::MiddleButton) << int(Qt::AltModifier) << 4 << 4;
}

void TestQtPlatform::pressesReportButtonShiftAndPlace()
{
    QFETCH(int, qtButton);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    QFETCH(int, shift);

    auto board = m_toolkit->createSurface(client(), rgb(0, 0, 0));
    board->setGeometry(20, 30, 100, 80);
    auto label = m_toolkit->createLabel(client());
    label->setGeometry(200, 30, 60, 20);
    MouseLog onBoard(*board);
    MouseLog onLabel(*label);

    // Board and label have separate widget classes, so both are tried. The press is at 7, 9 within
    // a board that lies at 20, 30; 27, 39 would be the place in the parent.
    QTest::mousePress(widgetOf(*board), Qt::MouseButton(qtButton),
                      Qt::KeyboardModifiers(modifiers), QPoint(7, 9));
    QTest::mousePress(static_cast<platform::QtLabel &>(*label).widget(),
                      Qt::MouseButton(qtButton), Qt::KeyboardModifiers(modifiers), QPoint(3, 4));

    // Places are in the control's own pixels.
    QCOMPARE(onBoard.presses, (std::vector<Press>{{button, shift, 7, 9}}));
    QCOMPARE(onLabel.presses, (std::vector<Press>{{button, shift, 3, 4}}));
}

void TestQtPlatform::movesReportTheButtonsHeld()
{
    auto board = m_toolkit->createSurface(client(), rgb(0, 0, 0));
    board->setGeometry(20, 30, 100, 80);
    MouseLog log(*board);
    QVERIFY(widgetOf(*board)->hasMouseTracking()); // moves with no button held arrive too

    sendMove(widgetOf(*board), QPoint(5, 6), Qt::NoButton, Qt::NoModifier);
    sendMove(widgetOf(*board), QPoint(50, 7), Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier);

    QCOMPARE(log.moves, (std::vector<Press>{{0, 0, 5, 6}, {3, 1, 50, 7}}));
}

void TestQtPlatform::theSecondPressOfADoubleClickIsOnlyTheDoubleClick()
{
    // windowHandle() is null until the widget has a native window, so the window is shown first.
    m_toolkit->showMainWindow();
    auto tile = m_toolkit->createSurface(client(), rgb(0, 0, 0));
    tile->setGeometry(0, 0, 40, 40);
    MouseLog log(*tile);

    // Two clicks as the window system sends them: press, release, press, release.
    const QPoint onTile = widgetOf(*tile)->mapTo(&window().widget(), QPoint(10, 10));
    // Goes through the window and not the widget, so that Qt itself finds the tile under the point
    // and makes the second press into a double click. That press must not count as an ordinary one
    // too, so one press and one double click remain.
    QTest::mouseDClick(window().widget().windowHandle(), Qt::LeftButton, Qt::NoModifier, onTile);

    QCOMPARE(log.presses.size(), std::size_t(1));
    QCOMPARE(log.doubleClicks, 1);
}

void TestQtPlatform::aControlKeepsTheMouseFromTheSurfaceBeneath()
{
    auto board = m_toolkit->createSurface(client(), rgb(0, 0, 0));
    board->setGeometry(0, 0, 200, 200);
    // Qt hands a mouse event that a widget ignores to its parent. A tile without handlers must
    // therefore still accept it, or a press at 5, 5 on the tile would reach the board as 45, 45.
    auto tile = m_toolkit->createSurface(*board, rgb(0, 0, 0)); // no handlers of its own
    tile->setGeometry(40, 40, 40, 40);
    auto label = m_toolkit->createLabel(*board);
    label->setGeometry(100, 100, 50, 20);
    MouseLog onBoard(*board);

    // The block follows the pointer only over the bare board.
    for (QWidget *over : {widgetOf(*tile), static_cast<QWidget *>(
                                               static_cast<platform::QtLabel &>(*label).widget())}) {
        sendMove(over, QPoint(5, 5), Qt::NoButton, Qt::NoModifier);
        QTest::mousePress(over, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseDClick(over, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    QVERIFY(onBoard.moves.empty());
    QVERIFY(onBoard.presses.empty());
    QCOMPARE(onBoard.doubleClicks, 0);
}

void TestQtPlatform::laterSurfacesLieAboveEarlierOnes()
{
    auto parent = m_toolkit->createSurface(client(), rgb(0, 0, 0));
    parent->setGeometry(0, 0, 30, 10);
    parent->clear();
    auto first = m_toolkit->createSurface(*parent, rgb(255, 0, 0));
    first->setGeometry(0, 0, 20, 10);
    first->clear();
    auto second = m_toolkit->createSurface(*parent, rgb(0, 0, 255));
    second->setGeometry(10, 0, 20, 10);
    second->clear();
    // Grabbing the parent renders its children with it, in stacking order, without a window on
    // screen.
    auto shownColour = [&](int x) {
        return QColor(widgetOf(*parent)->grab().toImage().pixel(x, 5));
    };

    // The first covers columns 0 to 19 and the second 10 to 29, so column 15 lies in both and must
    // show the later one's blue. Once the first is hidden, column 5 falls back to the parent's
    // black.
    QCOMPARE(shownColour(15), QColor(0, 0, 255));
    first->hide();
    QCOMPARE(shownColour(5), QColor(0, 0, 0));
    QCOMPARE(shownColour(15), QColor(0, 0, 255));
}

void TestQtPlatform::aPictureIsShownAtItsNaturalSize()
{
    // Red steps by 40 per column and green by 80 per row, so all fifteen pixels differ and a
    // shift, flip or rescaling would show.
    QImage picture(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 * x, 80 * y, 200));
    }
    auto view = m_toolkit->createImageView(client());
    view->move(7, 8);
    view->setPicture(picture);

    QWidget *widget = static_cast<platform::QtImageView &>(*view).widget();
    QCOMPARE(widget->geometry(), QRect(7, 8, 5, 3));
    // Images of different formats compare unequal, so the grab is brought to the picture's format
    // first.
    QCOMPARE(widget->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

void TestQtPlatform::anAutoSizedLabelTakesItsTextExtent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a figure") << QStringLiteral("0") << 12.0 << QStringLiteral("0");
    QTest::newRow("a word") << QStringLiteral("Score") << 9.75 << QStringLiteral("Score");
    // The last column is what the widget itself must hold: the CR LF pair becomes one LF.
    QTest::newRow("two lines, CR LF") << QStringLiteral("Level 3\r\ncompleted!") << 21.0
                                      << QStringLiteral("Level 3\ncompleted!");
    QTest::newRow("no text") << QString() << 21.0 << QString();
}

void TestQtPlatform::anAutoSizedLabelTakesItsTextExtent()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(QString, shown);

    auto label = m_toolkit->createLabel(client());
    // The 5 by 5 size has to give way to the text's extent while the corner at 12, 34 stays.
    label->setGeometry(12, 34, 5, 5);
    label->setPointSize(points);
    label->setAutoSize(true);
    label->setText(text);

    // Measured with the label's own font at run time, so the expected size holds whatever fonts
    // the machine has.
    const QSize extent = platform::textExtent(text, label->font());
    QCOMPARE(QSize(label->width(), label->height()), extent);
    QLabel *widget = static_cast<platform::QtLabel &>(*label).widget();
    QCOMPARE(widget->geometry(), QRect(QPoint(12, 34), extent));
    QCOMPARE(widget->text(), shown);
    QCOMPARE(widget->font(), label->font());
}

void TestQtPlatform::labelLinesAreOneFontHeightApart()
{
    // A font with leading, so that the line distance and the height differ.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(21);
    font.setBold(true);
    auto makeLabel = [&](const QString &text) {
        auto label = m_toolkit->createLabel(client());
        label->setFont(font);
        label->setTextColour(rgb(255, 255, 255));
        label->setAutoSize(true);
        label->setText(text);
        return label;
    };
    auto twoLines = makeLabel(QStringLiteral("Ag\r\nqy"));
    auto secondAlone = makeLabel(QStringLiteral("qy"));
    auto shown = [](const platform::Label &label) {
        return static_cast<const platform::QtLabel &>(label).widget()->grab().toImage();
    };

    const int lineHeight = QFontMetrics(font).height();
    // Two lines take twice the font height, with no leading between them, so the strip from
    // lineHeight down must equal the second line drawn alone. With a height of 33 and a leading of
    // 1, ordinary line spacing would start the second line at row 34 and the images would differ.
    QCOMPARE(twoLines->height(), 2 * lineHeight);
    const QImage lowerLine = shown(*twoLines).copy(0, lineHeight, secondAlone->width(), lineHeight);
    QCOMPARE(lowerLine, shown(*secondAlone));
}

void TestQtPlatform::aTimerRunsOnlyWhileEnabledAtItsInterval()
{
    auto timer = m_toolkit->createTimer();
    QTimer &underneath = static_cast<platform::QtTimer &>(*timer);
    // Qt's default coarse timers may be off by up to five percent of the interval.
    QCOMPARE(underneath.timerType(), Qt::PreciseTimer);

    timer->setInterval(20);
    QVERIFY(!underneath.isActive());
    timer->setEnabled(true);
    QVERIFY(underneath.isActive());
    QCOMPARE(underneath.interval(), 20);

    timer->setInterval(150);
    QVERIFY(underneath.isActive());
    QCOMPARE(underneath.interval(), 150);

    timer->setEnabled(false);
    QVERIFY(!underneath.isActive());
    timer->setInterval(50); // a disabled timer stays stopped
    QVERIFY(!underneath.isActive());
    // The interval set while the timer was stopped comes into force now.
    timer->setEnabled(true);
    QCOMPARE(underneath.interval(), 50);
}

void TestQtPlatform::aTickWhileDisabledRunsNoHandler()
{
    auto timer = m_toolkit->createTimer();
    int ticks = 0;
    timer->onTimeout = [&] { ++ticks; };
    QTimer &underneath = static_cast<platform::QtTimer &>(*timer);

    // timeout is a private signal that cannot be emitted from outside, so it is invoked by name.
    // The call is direct within the thread, so the count can be checked as soon as it returns and
    // no real time has to pass.
    QMetaObject::invokeMethod(&underneath, "timeout");
    QCOMPARE(ticks, 0);
    timer->setEnabled(true);
    QMetaObject::invokeMethod(&underneath, "timeout");
    QCOMPARE(ticks, 1);
    timer->setEnabled(false);
    QMetaObject::invokeMethod(&underneath, "timeout");
    QCOMPARE(ticks, 1);
}

void TestQtPlatform::aHandlerThatYieldsIsNotEnteredAgainByItsTimer()
{
    auto timer = m_toolkit->createTimer();
    QTimer &underneath = static_cast<platform::QtTimer &>(*timer);
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    timer->onTimeout = [&] {
        // The tick fired in here must be dropped; were it handled, the handler would call itself
        // without end. Depth goes to 1 and back to 0 for each outer tick, so two of them leave
        // deepest at 1 and ticks at 2, which also shows that the block is lifted once the handler
        // returns.
        ++ticks;
        deepest = std::max(deepest, ++depth);
        QMetaObject::invokeMethod(&underneath, "timeout"); // its own tick, while it runs
        --depth;
    };
    timer->setEnabled(true);

    QMetaObject::invokeMethod(&underneath, "timeout");
    QMetaObject::invokeMethod(&underneath, "timeout");

    QCOMPARE(deepest, 1);
    QCOMPARE(ticks, 2);
}

void TestQtPlatform::emptyAndNegativeSizesAreHarmless()
{
    m_toolkit->showMainWindow();
    auto surface = m_toolkit->createSurface(client(), rgb(0, 0, 0));
    auto label = m_toolkit->createLabel(client());
    auto picture = m_toolkit->createImageView(client());
    picture->setPicture(QImage(4, 4, QImage::Format_RGB32));

    // Zero, both sides negative, and one empty side at a time; the x of -5 also starts the control
    // outside its parent.
    for (QSize size : {QSize(0, 0), QSize(-3, -7), QSize(0, 5), QSize(6, -1)}) {
        for (platform::Control *control :
             {static_cast<platform::Control *>(surface.get()),
              static_cast<platform::Control *>(label.get()),
              static_cast<platform::Control *>(picture.get())}) {
            control->setGeometry(-5, 3, size.width(), size.height());
            QVERIFY(control->width() >= 0 && control->height() >= 0);
        }
        // Drawing on an empty surface must simply return, even where shapes start at negative
        // places or reach past the edge.
        surface->clear();
        surface->drawLine(0, 0, 10, 10, rgb(255, 255, 255));
        surface->fillBox(-2, -2, 3, 3, rgb(255, 255, 255));
        surface->drawBox(0, 0, 0, 0, rgb(255, 255, 255));
        QCOMPARE(widgetOf(*surface)->size(), QSize(surface->width(), surface->height()));
        // repaint() paints at once, while update() would only queue it, so each size is painted in
        // its own pass.
        widgetOf(client())->repaint();
        QVERIFY(!window().widget().grab().isNull());
    }
}

void TestQtPlatform::theFirstShowReportsTheClientSize()
{
    QList<QSize> reports;
    // Set before the window is shown, or the first report would be missed.
    window().onResize = [&] { reports << QSize(client().width(), client().height()); };
    window().setTitle(QStringLiteral("Zonko Flarq v1.03"));

    m_toolkit->showMainWindow();
    QCoreApplication::processEvents(); // the activation arrives as an event

    QVERIFY(!reports.isEmpty());
    const QSize clientArea = window().widget().centralWidget()->size();
    // How many reports arrive is left open; the last one has to be right, and the canvas must have
    // followed it.
    QCOMPARE(reports.last(), clientArea);
    QCOMPARE(client().canvas().image().size(), clientArea);
    QCOMPARE(window().widget().windowTitle(), QStringLiteral("Zonko Flarq v1.03"));
    QVERIFY(window().isActive());
}

void TestQtPlatform::outerSizeAndMinimumIncludeTheFrame()
{
    m_toolkit->showMainWindow();
    // Taken from the running system, since the frame may be nothing on one platform and a title
    // bar with borders on another.
    const QSize frame = window().widget().frameGeometry().size() - window().widget().size();

    window().setOuterSize(500, 600);
    QCOMPARE(window().outerWidth(), 500);
    QCOMPARE(window().outerHeight(), 600);
    QCOMPARE(QSize(client().width(), client().height()), QSize(500, 600) - frame);

    window().setMinimumOuterSize(385, 435);
    // Width and height are limited apart from each other: 300 is raised to 385, while 450 is above
    // 435 and stays.
    window().setOuterSize(300, 450);
    QCOMPARE(window().outerWidth(), 385);
    QCOMPARE(window().outerHeight(), 450);
}

void TestQtPlatform::aResizeHandlerMayResizeTheWindowAgain()
{
    m_toolkit->showMainWindow();
    QList<QSize> reports;
    // As the layout does: a window below its minimum is made larger at once.
    window().onResize = [&] {
        // Noted before the window is resized again, so that the nested report comes after it in
        // the list. The width test ends the nesting: at 385 it no longer holds.
        reports << QSize(client().width(), client().height());
        if (window().outerWidth() < 385)
            window().setOuterSize(385, 435);
    };

    window().setOuterSize(300, 300);

    const QSize clientArea = window().widget().centralWidget()->size();
    QCOMPARE(clientArea, QSize(385, 435) - (window().widget().frameGeometry().size()
                                            - window().widget().size()));
    QCOMPARE(QSize(client().width(), client().height()), clientArea);
    QCOMPARE(reports.last(), clientArea);
}

void TestQtPlatform::aClientAreaChangingInsideTheWindowIsReported()
{
    m_toolkit->showMainWindow();
    QList<QSize> reports;
    window().onResize = [&] { reports << QSize(client().width(), client().height()); };
    const QSize before = window().widget().centralWidget()->size();

    // The bar gains height with its first menu and takes it from the central widget, while the
    // window keeps its size. A report tied to the window's own resize event would therefore not
    // come.
    window().widget().menuBar()->addMenu(QStringLiteral("&Game"));
    QCoreApplication::processEvents(); // the layout runs on a posted request

    const QSize after = window().widget().centralWidget()->size();
    QVERIFY(after.height() < before.height());
    QCOMPARE(reports, QList<QSize>{after});
}

void TestQtPlatform::minimizingIsReportedAsAResize()
{
    m_toolkit->showMainWindow();
    QList<bool> minimizedAtReport;
    window().onResize = [&] { minimizedAtReport << window().isMinimized(); };

    // No events are processed in between, so each report must come within its call, with
    // isMinimized() already giving the new state.
    window().widget().showMinimized();
    window().widget().showNormal();

    QCOMPARE(minimizedAtReport, (QList<bool>{true, false}));
}

void TestQtPlatform::closingRunsTheCloseHandlerOnce()
{
    m_toolkit->showMainWindow();
    int closes = 0;
    window().onClose = [&] { ++closes; };

    window().widget().close();
    window().widget().close();

    QCOMPARE(closes, 1);
}

QTEST_MAIN(TestQtPlatform)
#include "tst_qt_platform.moc"
