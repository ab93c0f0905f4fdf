/*
 * Implements the game's abstract toolkit with Qt widgets. The factories turn an abstract parent
 * back into its Qt class and give the caller ownership of the new object, while menus, dialogs and
 * message boxes hang on the one main window. Work that must not happen inside a running handler,
 * such as destroying a finished screen or trimming the heap, is put off to the event loop. Ending
 * the program stops that loop and then filters out the events still to come.
 */
#include "desktop/qt_platform.h"

#include "desktop/files/data_files.h"
#include "desktop/free_heap.h"
#include "desktop/message_boxes.h"
#include "desktop/sound_on_demand.h"
#include "desktop/widgets/accessible_roles.h"
#include "desktop/widgets/qt_button.h"
#include "desktop/widgets/qt_dialog.h"
#include "desktop/widgets/qt_image_view.h"
#include "desktop/widgets/qt_label.h"
#include "desktop/widgets/qt_menu_item.h"
#include "desktop/widgets/qt_slider.h"
#include "desktop/widgets/qt_text_box.h"
#include "desktop/widgets/qt_timer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Every surface and label of the game lies on a surface of this toolkit.
QWidget *widgetOf(Surface &surface)
{
    // The cast is unchecked: a surface made by another toolkit must not be passed in.
    return static_cast<QtSurface &>(surface).widget();
}

// Swallows every event once the program has ended, so that no timer, key,
// paint or launcher report reaches a handler between the end and the
// return from the event loop. Deleting objects is not a handler: it goes on.
class EndBarrier : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning true stops the event before its receiver sees it.
        return event->type() != QEvent::DeferredDelete;
    }
};

// Holds what is to be destroyed until Qt deletes it, which it does only
// outside every handler.
class Leftover : public QObject
{
public:
    Leftover(std::shared_ptr<void> thing, QObject *parent)
        : QObject(parent), m_thing(std::move(thing))
    {
    }

private:
    // A shared_ptr<void> still runs the deleter of the real type, so anything can be held here.
    std::shared_ptr<void> m_thing;
};

} // namespace

// The module is looked up inside the lambda, so building the toolkit loads no sound module yet.
QtPlatform::QtPlatform(QString storePath)
    : m_makeSoundEngine([] { return loadSoundModule(soundModuleCandidates()); }), m_store(std::move(storePath))
{
    installAccessibleRoles();
    // Single shot, or the heap would be trimmed again every second after the first request.
    m_freeHeapDelay.setSingleShot(true);
    m_freeHeapDelay.setInterval(1000);
    QObject::connect(&m_freeHeapDelay, &QTimer::timeout, giveBackFreeHeap);
    // The game hears of the request first, and the window closes whether or not a handler is set.
    // The handler is looked up when the request comes, so it may be set after construction.
    m_termination.onRequested = [this] {
        if (m_window.onEndRequested)
            m_window.onEndRequested();
        m_window.closing();
    };
    m_termination.onSaveRequested = [this] {
        if (m_window.onSessionSave)
            m_window.onSessionSave();
    };
}
// Members go in reverse order of declaration, so the window, declared first, outlives the others.
QtPlatform::~QtPlatform() = default;

AudioOutput &QtPlatform::audio()
{
    // Later calls return this same object, so references already handed out stay valid as long as
    // the toolkit.
    if (!m_audio)
        m_audio = std::make_unique<SoundOnDemand>(m_makeSoundEngine);
    return *m_audio;
}

std::unique_ptr<Surface> QtPlatform::createSurface(Surface &parent, Rgb background)
{
    return std::make_unique<QtSurface>(&parent, background, widgetOf(parent));
}

std::unique_ptr<Label> QtPlatform::createLabel(Surface &parent)
{
    return std::make_unique<QtLabel>(&parent, widgetOf(parent));
}

std::unique_ptr<ImageView> QtPlatform::createImageView(Surface &parent)
{
    return std::make_unique<QtImageView>(&parent, widgetOf(parent));
}

std::unique_ptr<Timer> QtPlatform::createTimer()
{
    return std::make_unique<QtTimer>();
}

// A null parent stays null through the cast; any other must be a QtMenuItem.
std::unique_ptr<MenuItem> QtPlatform::createMenu(MenuItem *parent, const QString &caption)
{
    return std::make_unique<QtMenuItem>(QtMenuItem::Kind::Submenu, caption,
                                        *m_window.widget().menuBar(),
                                        static_cast<QtMenuItem *>(parent));
}

std::unique_ptr<MenuItem> QtPlatform::createMenuItem(MenuItem *parent, const QString &caption)
{
    return std::make_unique<QtMenuItem>(QtMenuItem::Kind::Command, caption,
                                        *m_window.widget().menuBar(),
                                        static_cast<QtMenuItem *>(parent));
}

std::unique_ptr<Dialog> QtPlatform::createDialog(DialogFrame frame)
{
    return std::make_unique<QtDialog>(frame, m_window);
}

std::unique_ptr<Button> QtPlatform::createButton(Surface &parent)
{
    return std::make_unique<QtButton>(&parent, widgetOf(parent));
}

std::unique_ptr<TextBox> QtPlatform::createTextBox(Surface &parent, bool multiLine)
{
    return std::make_unique<QtTextBox>(&parent, widgetOf(parent), multiLine);
}

std::unique_ptr<Slider> QtPlatform::createSlider(Surface &parent)
{
    return std::make_unique<QtSlider>(&parent, widgetOf(parent));
}

void QtPlatform::setClipboardText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

bool QtPlatform::askYesNo(const QString &title, const QString &question)
{
    // exec() runs its own event loop until the box closes, so timers and other events can reach
    // the game meanwhile. Escape counts as No.
    const bool yes = makeQuestionBox(&m_window.widget(), title, question)->exec() == QMessageBox::Yes;
    m_window.reactivate();
    return yes;
}

void QtPlatform::showCriticalError(const QString &title, const QString &message)
{
    makeErrorBox(&m_window.widget(), title, message)->exec();
    m_window.reactivate();
}

void QtPlatform::openDocument(const QString &address, std::function<void(LaunchOutcome)> outcome)
{
    m_launcher.open(address, std::move(outcome));
}

void QtPlatform::endProgram()
{
    // exit() only tells the loop to return: the caller's code after this call still runs.
    QCoreApplication::exit(0);
    // A second call keeps the barrier already installed; replacing it would gain nothing.
    if (m_endBarrier)
        return;
    m_endBarrier = std::make_unique<EndBarrier>();
    // A filter on the application object sees the events of all objects in the main thread, not
    // just its own.
    QCoreApplication::instance()->installEventFilter(m_endBarrier.get());
}

void QtPlatform::yield()
{
    QCoreApplication::processEvents();
}

// Starting a running timer begins its second afresh, so calls close together end in a single trim.
void QtPlatform::giveBackFreeMemory()
{
    // The screen the caller has just ended is destroyed once the event loop
    // comes back, and its music changes on the sound thread: a second later
    // all of that is free too.
    m_freeHeapDelay.start();
}

// Only the caller's share is given up here: the thing lives on while another shared_ptr holds it.
// A yield() within the same handler does not delete it, as Qt waits for control to return to the
// event loop.
void QtPlatform::destroyLater(std::shared_ptr<void> leftover)
{
    (new Leftover(std::move(leftover), &m_leftovers))->deleteLater();
}

std::uint64_t QtPlatform::randomSeed()
{
    // A chosen seed is returned on every call, so runs can be repeated.
    if (m_seed)
        return *m_seed;
    return QRandomGenerator::system()->generate64();
}

int QtPlatform::twipsPerPixel() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Guards the division below; 15 is the result for 96 dpi.
    if (dpi <= 0)
        return 15;
    // An inch has 1440 twips: 96 dpi gives 15, 144 gives 10, and 110 gives 13.09, rounded to 13.
    // Above 2880 dpi rounding would give 0, so the result is held at 1 or more.
    return std::max(1, int(std::lround(1440.0 / dpi)));
}

QString QtPlatform::musicFile(const QString &fileName) const
{
    return findMusicFile(fileName);
}

} // namespace platform
