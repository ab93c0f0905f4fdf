/*
 * Stands in for the desktop toolkit by recording what the game asks for and letting test code act
 * as the player. Controls and menu items belong to the caller, while the platform lists plain
 * pointers to them with their parents, and lookups by caption or text walk those lists. Modal
 * showings, message boxes and yields call test-supplied functions before returning, so the
 * player's part runs inside the game's own call. Questions and launches read scripted results in
 * order and fall back to a default when the script runs out.
 */
#include "headless_platform.h"

#include "desktop/files/data_files.h"

#include <QFileInfo>

#include <algorithm>

HeadlessMainWindow::HeadlessMainWindow()
{
    m_client.setGeometry(0, 0, 450, 550);
}

void HeadlessMainWindow::setOuterSize(int width, int height)
{
    // The minimum is an outer size, so it applies before the frame comes off: with a 6 by 28
    // frame, 300 by 200 leaves a client of 294 by 172. Unlike resizeClient, this does not call
    // onResize.
    width = std::max(width, m_minWidth);
    height = std::max(height, m_minHeight);
    m_client.setGeometry(0, 0, width - m_frameWidth, height - m_frameHeight);
}

void HeadlessMainWindow::setMinimumOuterSize(int width, int height)
{
    m_minWidth = width;
    m_minHeight = height;
}

void HeadlessMainWindow::setFullScreen(bool on)
{
    // A repeated "on" must stop here, or the full-screen client size would be saved as the
    // windowed one and leaving could not restore it.
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    if (on) {
        // Saved before resizeClient, whose onResize handler may ask for outerWidth() and is then
        // answered from these fields.
        m_windowedWidth = m_client.width();
        m_windowedHeight = m_client.height();
        resizeClient(m_screenWidth, m_screenHeight);
    } else {
        resizeClient(m_windowedWidth, m_windowedHeight);
    }
}

void HeadlessMainWindow::resizeClient(int width, int height)
{
    m_client.setGeometry(0, 0, width, height);
    if (onResize)
        onResize();
}

void MemorySettingsStore::load()
{
    std::optional<formats::StoreDocument> document;
    if (fileExists) {
        document = formats::StoreDocument::parse(file);
        if (!document)
            keptCopy = file;
    }
    // A missing file and one that does not parse both load as an empty document.
    takeRead(document.value_or(formats::StoreDocument()));
}

bool MemorySettingsStore::saveMerging(const Merge &merge)
{
    m_saveError.clear();
    if (!writable) {
        m_saveError = failure;
        return false;
    }
    // The file is read again at each save so that changes written to it since the load reach
    // takeOnDisk before the bytes are replaced. One that does not parse is simply overwritten.
    if (fileExists) {
        if (auto onDisk = formats::StoreDocument::parse(file))
            takeOnDisk(*onDisk, merge);
    }
    file = m_document.toBytes();
    fileExists = true;
    ++saves;
    takeSaved();
    return true;
}

namespace {

// A control that takes itself off the platform's list when it goes: a new
// control made where a destroyed one lay must not find its old children.
template <class Kind>
class Tracked final : public Kind
{
public:
    template <class... Arguments>
    explicit Tracked(HeadlessPlatform &platform, Arguments &&...arguments)
        : Kind(std::forward<Arguments>(arguments)...), m_platform(platform)
    {
    }
    // The platform is held by reference, so it must outlive each control made on it.
    ~Tracked() override { m_platform.forgetChild(this); }

private:
    HeadlessPlatform &m_platform;
};

} // namespace

template <class Kind, class... Arguments>
std::unique_ptr<Kind> HeadlessPlatform::madeOn(platform::Surface &parent, Arguments &&...arguments)
{
    auto control = std::make_unique<Tracked<Kind>>(*this, &parent, std::forward<Arguments>(arguments)...);
    m_children.push_back({control.get(), &parent});
    return control;
}

void HeadlessPlatform::forgetChild(const platform::Control *control)
{
    // Only entries directly on the control go with it; deeper ones stay listed until their own
    // parent or they themselves are destroyed.
    std::erase_if(m_children, [control](const Child &child) {
        return child.control == control || child.parent == control;
    });
}

std::unique_ptr<platform::Surface> HeadlessPlatform::createSurface(platform::Surface &parent,
                                                                   platform::Rgb background)
{
    return madeOn<HeadlessSurface>(parent, background);
}

std::unique_ptr<platform::Label> HeadlessPlatform::createLabel(platform::Surface &parent)
{
    return madeOn<platform::Label>(parent);
}

// A Fixed frame makes a 300 by 200 client 306 by 228 outside, which centreOnScreen places at 487,
// 398.
HeadlessDialog::HeadlessDialog(HeadlessPlatform &platform, platform::DialogFrame frame)
    : m_platform(platform),
      m_frameWidth(frame == platform::DialogFrame::Fixed ? 6 : 0),
      m_frameHeight(frame == platform::DialogFrame::Fixed ? 28 : 0)
{
}

void HeadlessDialog::showModal()
{
    m_visible = true;
    m_modal = true;
    ++m_modalShows;
    HeadlessMainWindow &window = m_platform.window();
    // Remembered rather than assumed true: a dialog opened from within another's script must hand
    // back an inactive main window.
    const bool wasActive = window.isActive();
    window.setActive(false);
    activate();
    if (m_platform.whileDialogOpen)
        m_platform.whileDialogOpen(*this);
    // The script may have hidden the dialog already, and then onCloseBox must not run on top of
    // that.
    if (m_visible)
        pressCloseBox();
    m_modal = false;
    window.setActive(wasActive);
}

std::unique_ptr<platform::Dialog> HeadlessPlatform::createDialog(platform::DialogFrame frame)
{
    return std::make_unique<HeadlessDialog>(*this, frame);
}

std::unique_ptr<platform::Button> HeadlessPlatform::createButton(platform::Surface &parent)
{
    return madeOn<platform::Button>(parent);
}

std::unique_ptr<platform::TextBox> HeadlessPlatform::createTextBox(platform::Surface &parent,
                                                                   bool multiLine)
{
    return madeOn<platform::TextBox>(parent, multiLine);
}

std::unique_ptr<platform::Slider> HeadlessPlatform::createSlider(platform::Surface &parent)
{
    return madeOn<platform::Slider>(parent);
}

platform::Button *HeadlessPlatform::button(platform::Dialog &dialog, const QString &caption) const
{
    // Looks only at controls lying directly on the client area; of several with the same caption,
    // the first made wins.
    for (platform::Button *button : controlsOn<platform::Button>(dialog.client()))
        if (button->caption() == caption)
            return button;
    return nullptr;
}

platform::Label *HeadlessPlatform::label(platform::Dialog &dialog, const QString &text) const
{
    for (platform::Label *label : controlsOn<platform::Label>(dialog.client()))
        if (label->text() == text)
            return label;
    return nullptr;
}

std::unique_ptr<platform::ImageView> HeadlessPlatform::createImageView(platform::Surface &parent)
{
    return madeOn<platform::ImageView>(parent);
}

std::unique_ptr<platform::Timer> HeadlessPlatform::createTimer()
{
    return std::make_unique<HeadlessTimer>();
}

std::unique_ptr<platform::MenuItem> HeadlessPlatform::createMenu(platform::MenuItem *parent,
                                                                 const QString &caption)
{
    return createMenuItem(parent, caption);
}

std::unique_ptr<platform::MenuItem> HeadlessPlatform::createMenuItem(platform::MenuItem *parent,
                                                                     const QString &caption)
{
    auto item = std::make_unique<platform::MenuItem>(caption);
    // A null parent means the menu bar. Entries are not removed, so an item must outlive later
    // menu lookups.
    m_menu.push_back({item.get(), parent});
    return item;
}

platform::MenuItem *HeadlessPlatform::menuChild(const platform::MenuItem *parent,
                                                const QString &caption) const
{
    for (const MenuEntry &entry : m_menu) {
        if (entry.parent == parent && entry.item->caption() == caption)
            return entry.item;
    }
    return nullptr;
}

platform::MenuItem *HeadlessPlatform::menuItem(const QStringList &captions) const
{
    // Null starts the search at the menu bar, and each item found becomes the parent for the next
    // caption. An empty list therefore gives null.
    platform::MenuItem *item = nullptr;
    for (const QString &caption : captions) {
        item = menuChild(item, caption);
        if (!item)
            return nullptr;
    }
    return item;
}

QStringList HeadlessPlatform::menuCaptions(const platform::MenuItem *parent) const
{
    QStringList captions;
    for (const MenuEntry &entry : m_menu) {
        if (entry.parent == parent)
            captions << entry.item->caption();
    }
    return captions;
}

std::vector<QStringList> HeadlessPlatform::menuCommandPaths() const
{
    std::vector<QStringList> paths;
    for (const MenuEntry &entry : m_menu) {
        if (!menuCaptions(entry.item).isEmpty())
            continue;
        QStringList path;
        // Climbs from the command to the menu bar, prepending: "&Start" first, then its parent
        // "&Game", giving "&Game", "&Start".
        for (const platform::MenuItem *item = entry.item; item;) {
            path.prepend(item->caption());
            const platform::MenuItem *parent = nullptr;
            for (const MenuEntry &up : m_menu)
                if (up.item == item)
                    parent = up.parent;
            item = parent;
        }
        paths.push_back(path);
    }
    return paths;
}

bool HeadlessPlatform::chooseMenu(const QStringList &captions)
{
    platform::MenuItem *item = nullptr;
    for (const QString &caption : captions) {
        item = menuChild(item, caption);
        if (!item || !item->isEnabled())
            return false;
    }
    if (!item)
        return false;
    item->trigger();
    return true;
}

bool HeadlessPlatform::askYesNo(const QString &title, const QString &question)
{
    messages.push_back({ShownMessage::Kind::Question, title, question});
    // The answer is fixed before whileMessageOpen runs, so answers added there serve later
    // questions. Unanswered questions use up a place too: after two questions with one answer
    // listed, the next one read is answers[2].
    const bool yes = m_answered < answers.size() && answers[m_answered];
    ++m_answered;
    showModal();
    return yes;
}

void HeadlessPlatform::showCriticalError(const QString &title, const QString &message)
{
    messages.push_back({ShownMessage::Kind::CriticalError, title, message});
    showModal();
}

void HeadlessPlatform::showModal()
{
    const bool wasActive = m_window.isActive();
    m_window.setActive(false);
    if (whileMessageOpen)
        whileMessageOpen();
    m_window.setActive(wasActive);
}

void HeadlessPlatform::openDocument(const QString &address,
                                    std::function<void(platform::LaunchOutcome)> outcome)
{
    // Taken before the address is added, so the first launch reads launchOutcomes[0]. The result
    // is settled now even if it is reported later.
    const std::size_t launch = openedDocuments.size();
    openedDocuments.push_back(address);
    const platform::LaunchOutcome result = launch < launchOutcomes.size()
                                               ? launchOutcomes[launch]
                                               : platform::LaunchOutcome::Started;
    if (launchesAnswerLater)
        laterLaunchReports.push_back([outcome = std::move(outcome), result] { outcome(result); });
    else
        outcome(result);
}

void HeadlessPlatform::atYield(int n, std::function<void()> action)
{
    // yield() counts up before it looks for actions, so an offset of 0 would never be met. After 4
    // yields, n = 2 gives key 6, the second yield from now.
    m_queued.emplace(m_yields + std::max(n, 1), std::move(action));
}

QString HeadlessPlatform::musicFile(const QString &fileName) const
{
    return findMusicFile(fileName);
}

void HeadlessPlatform::yield()
{
    ++m_yields;
    // Actions queued by the actions themselves for a later yield stay queued.
    auto due = m_queued.equal_range(m_yields);
    // Moved out and erased before any runs, because an action may itself call atYield() or yield()
    // and change the queue.
    std::vector<std::function<void()>> actions;
    for (auto it = due.first; it != due.second; ++it)
        actions.push_back(std::move(it->second));
    m_queued.erase(due.first, due.second);
    for (auto &action : actions)
        action();
}

QString RecordingAudio::openMusic(const QString &path)
{
    // Recorded even when the open is set to fail; the command text keeps just the file name, so it
    // does not depend on the folder.
    openedPaths << path;
    music << QStringLiteral("open ") + QFileInfo(path).fileName();
    return openFailure;
}
