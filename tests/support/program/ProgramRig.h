#pragma once

#include "core/SettingsModel.h"
#include "support/base/Wait.h"
#include "support/program/VirtualDisplay.h"
#include "support/service/PictureCounter.h"
#include "support/service/TestService.h"

namespace orvelin::test {

/// Starts the real program on a display of its own against the development service, presses real
/// keys, and knows of the program only what the service, the screen and the data directory show.
class ProgramRig
{
public:
    static constexpr QSize kScreen{1280, 720};

    /// On a display of this size.
    explicit ProgramRig(QSize screen = kScreen);
    ~ProgramRig();

    /// Ends the run before, if any, as a power cut would.
    void start(const QStringList &options = {});
    /// As `start`, with a terminal for its standard streams, as from a shell. The terminal ends
    /// each line that it passes on with "\r\n".
    void startOnTerminal();
    void powerOff();
    /// The exit status; -1 if the program does not end by itself.
    int waitForExit();
    /// All that the program has printed, over all runs. Failed checks are always among it.
    QString output();
    /// The lines of `output()` that name a failed check.
    QStringList failedChecks();

    /// Leaves in the data directory what an earlier run would have.
    void rememberLogin(int style, int colorTheme = GlobalConsts::COLOR_THEME_DARK);
    SettingsModel storedSettings() const;
    void logInByKeyboard();
    /// Waits until the `run`-th start has got as far as to accept keys.
    void waitUntilReady(int run = 1);

    /// By their X names.
    void keys(const QStringList &names);
    /// By its number in the default order, where channel 1 has the number 10.
    void typeChannel(int channelId);
    void click(QPoint position);

    /// The second and channel that the picture shows, where it lies at `videoArea`.
    std::optional<PictureCounter> counter() const;
    /// Waits until the picture shows this channel and has moved on by a second.
    [[nodiscard]] bool pictureMoves(int channelId);
    /// Whether the picture keeps its second for a while.
    [[nodiscard]] bool pictureStands();
    /// Whether a window at least this wide covers the middle of an otherwise black screen.
    bool showsWindow(int width) const;
    /// The program's window on the display, in pixels, once it shows one.
    QRect windowGeometry() const;
    /// Whether most of the area differs from `before`.
    bool differs(const QImage &before, QRect area) const;
    /// Saves the screen in the folder that ORVELIN_SCREENSHOTS names, if any.
    void screenshot(const QString &name) const;

    TestService service;
    QTemporaryDir dataDir;
    VirtualDisplay display;
    QProcessEnvironment environment = display.environment();
    QString configFile = service.configurationPath();
    /// Whether the program is told where its data folder is; else it finds its own.
    bool namesDataDir = true;
    /// Where the whole picture lies; by default it fills the screen.
    QRect videoArea;
    QProcess program;

private:
    QProcessEnvironment programEnvironment() const;

    QString m_output;
};

} // namespace orvelin::test
