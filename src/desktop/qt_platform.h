#pragma once

#include "desktop/files/file_settings_store.h"
#include "desktop/sdl_gamepads.h"
#include "desktop/launching/document_launcher.h"
#include "desktop/termination_requests.h"
#include "desktop/widgets/qt_main_window.h"
#include "platform/audio_output.h"
#include "platform/platform.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace platform {

// The toolkit of the real game, on Qt widgets. Needs a QApplication.
class QtPlatform : public Platform
{
public:
    // The store is the user's own unless a test names another.
    explicit QtPlatform(QString storePath = FileSettingsStore::userStorePath());
    ~QtPlatform() override;

    MainWindow &mainWindow() override { return m_window; }
    std::unique_ptr<Surface> createSurface(Surface &parent, Rgb background) override;
    std::unique_ptr<Label> createLabel(Surface &parent) override;
    std::unique_ptr<ImageView> createImageView(Surface &parent) override;
    std::unique_ptr<Timer> createTimer() override;
    std::unique_ptr<MenuItem> createMenu(MenuItem *parent, const QString &caption) override;
    std::unique_ptr<MenuItem> createMenuItem(MenuItem *parent, const QString &caption) override;
    AudioOutput &audio() override;
    Gamepads *gamepads() override { return &m_gamepads; }
    std::unique_ptr<Dialog> createDialog(DialogFrame frame) override;
    std::unique_ptr<Button> createButton(Surface &parent) override;
    std::unique_ptr<TextBox> createTextBox(Surface &parent, bool multiLine) override;
    std::unique_ptr<Slider> createSlider(Surface &parent) override;
    void setClipboardText(const QString &text) override;
    bool askYesNo(const QString &title, const QString &question) override;
    void showCriticalError(const QString &title, const QString &message) override;
    void openDocument(const QString &address,
                      std::function<void(LaunchOutcome)> outcome) override;
    void endProgram() override;
    void yield() override;
    void giveBackFreeMemory() override;
    void destroyLater(std::shared_ptr<void> leftover) override;
    std::uint64_t randomSeed() override;
    int twipsPerPixel() const override;
    SettingsStore &settingsStore() override { return m_store; }
    QString musicFile(const QString &fileName) const override;
    QDateTime currentDateTime() const override { return QDateTime::currentDateTime(); }

    QtMainWindow &window() { return m_window; }
    // A seed chosen on the command line, in place of the system's.
    void setRandomSeed(std::uint64_t seed) { m_seed = seed; }
    void showMainWindow() { m_window.showAndActivate(); }
    // Where the sound engine comes from when sound is first wanted, in
    // place of the game's module.
    void setSoundEngineMaker(std::function<std::unique_ptr<AudioOutput>()> make)
    {
        m_makeSoundEngine = std::move(make);
    }

private:
    QtMainWindow m_window;
    std::optional<std::uint64_t> m_seed;
    std::function<std::unique_ptr<AudioOutput>()> m_makeSoundEngine;
    std::unique_ptr<AudioOutput> m_audio; // made at its first use
    DocumentLauncher m_launcher;
    // The system ending the program closes the main window like its close box.
    TerminationRequests m_termination;
    // Installed at the end: drops every event still on its way to the game.
    std::unique_ptr<QObject> m_endBarrier;
    FileSettingsStore m_store;
    SdlGamepads m_gamepads;
    // The parent of what waits to be destroyed: what the event loop never
    // came back for goes with the toolkit, before its windows.
    QObject m_leftovers;
    QTimer m_freeHeapDelay;
};

} // namespace platform
