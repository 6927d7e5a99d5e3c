// What it costs to watch live television in the whole program, interleaved in rounds (`--rounds
// N`).
//
//   set-top-box   (the default) the set-top-box layout against the mpv program showing the same
//                 stream from a file at the same time, at the same size and place on a display
//                 of its own
//   web           the same in the web layout, in a page window of 1280 x 720
//   captions      the set-top box on the captioned channel against the same on the plain one
//   information   the set-top box with the information box (Up) over the plain and over the
//                 captioned channel, against the bare plain picture
//
// `--screen WxH` runs the set-top box in a device window of that size, on a display as large;
// without, it fills a display of 1280 x 720.

#include "bench/ProcessCost.h"
#include "bench/ReferenceMpv.h"
#include "bench/Rounds.h"
#include "devserver/Flv.h"
#include "support/program/ProgramRig.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>

#include <string_view>

using namespace orvelin;

namespace {

/// Until the information box and the control bar have gone.
constexpr auto kSettling = 8s;
constexpr auto kMeasured = 30s;
/// The information box is measured in spans that it covers from start to end: it stays four
/// seconds after Up, and the first are its own fade.
constexpr int kInformationSpans = 4;
constexpr auto kInformationSpan = 2500ms;

enum class Word { SetTopBox, Web, Captions, Information };

struct Layout
{
    Word word;
    int style;
    QStringList options;
    /// The display's size.
    QSize screen;
    /// Where the picture lies on the screen.
    QRect picture;
};

/// The web layout at 1280 x 720 puts the picture there.
constexpr QRect kWebPicture(0, 64, 915, 515);

std::optional<Layout> layoutNamed(std::string_view name, std::optional<QSize> window)
{
    const QSize screen = window.value_or(test::ProgramRig::kScreen);
    const QStringList options =
        window ? QStringList{u"--screen"_s, u"%1x%2"_s.arg(screen.width()).arg(screen.height())}
               : QStringList();
    const auto setTopBox = [&](Word word) {
        return Layout{word, GlobalConsts::GUI_STYLE_STB, options, screen, QRect({}, screen)};
    };
    if (name == "set-top-box")
        return setTopBox(Word::SetTopBox);
    if (name == "captions")
        return setTopBox(Word::Captions);
    if (name == "information")
        return setTopBox(Word::Information);
    if (name == "web" && !window) {
        return Layout{Word::Web,
                      GlobalConsts::GUI_STYLE_WEB,
                      {u"--page"_s, u"https://tv.example/?lang=en"_s, u"--screen"_s, u"1280x720"_s},
                      test::ProgramRig::kScreen,
                      kWebPicture};
    }
    return std::nullopt;
}

/// Where mpv shows the picture: where the viewer does, as wide as the viewer renders it. The viewer
/// renders an odd-width picture a column wider and leaves the last one out, since libmpv's scaler
/// takes a path several times slower at odd widths; mpv at the odd width would take that path.
QRect referencePlace(QRect picture)
{
    return {picture.topLeft(), QSize(picture.width() + picture.width() % 2, picture.height())};
}

/// "WxH", as the program takes it.
std::optional<QSize> sizeNamed(std::string_view text)
{
    const QStringList sides = QString::fromUtf8(text.data(), qsizetype(text.size())).split(u'x');
    bool wide = false;
    bool high = false;
    const QSize size =
        sides.size() == 2 ? QSize(sides[0].toInt(&wide), sides[1].toInt(&high)) : QSize();
    return wide && high && !size.isEmpty() ? std::optional(size) : std::nullopt;
}

std::optional<bench::Cost> watch(test::ProgramRig &rig, const QProcess &player, int channel,
                                 std::chrono::milliseconds span = kMeasured)
{
    if (!rig.pictureMoves(channel))
        return std::nullopt;
    test::runFor(kSettling);
    const bench::ProcessCost process(player);
    const bench::Cost cost{process.cpuSecondsDuring(span), process.peakMegabytes()};
    return rig.pictureMoves(channel) ? std::optional(cost) : std::nullopt;
}

/// Opens the information box again and again, and counts only while it is up.
std::optional<bench::Cost> watchInformation(test::ProgramRig &rig, int channel)
{
    if (!rig.pictureMoves(channel))
        return std::nullopt;
    test::runFor(kSettling);
    const bench::ProcessCost process(rig.program);
    bench::Cost cost;
    for (int span = 0; span < kInformationSpans; ++span) {
        rig.keys({u"Up"_s});
        cost.cpuSeconds += process.cpuSecondsDuring(kInformationSpan);
        test::runFor(kSettling);
    }
    cost.peakMegabytes = process.peakMegabytes();
    return rig.pictureMoves(channel) ? std::optional(cost) : std::nullopt;
}

/// One run of the program, from its start to its end.
template <typename Watch>
std::optional<bench::Cost> run(test::ProgramRig &rig, const Layout &layout, int &starts,
                               int channel, const char *who, Watch watching)
{
    rig.start(layout.options);
    rig.waitUntilReady(++starts);
    rig.typeChannel(channel);
    const std::optional<bench::Cost> cost = watching(rig, channel);
    rig.powerOff();
    if (cost)
        bench::printCost(who, *cost);
    return cost;
}

std::optional<bench::Cost> plainly(test::ProgramRig &rig, int channel)
{
    return watch(rig, rig.program, channel);
}

constexpr bool kTimed = std::string_view(BENCHMARK_NAME) == "playback-cpu";
constexpr const char *kUnit = kTimed ? "s" : "MB";

/// CPU seconds or peak megabytes.
double figure(const bench::Cost &cost)
{
    return kTimed ? cost.cpuSeconds : cost.peakMegabytes;
}

/// Whether the picture shown at `place` on `display` is that of the channel and moves on.
bool counterMoves(const test::VirtualDisplay &display, QRect place, int channelId)
{
    std::optional<test::PictureCounter> last;
    return test::waitFor([&] {
        test::runFor(40ms);
        const std::optional<test::PictureCounter> now = test::readCounter(display.grab(), place);
        if (!now || now->channelId != channelId)
            return false;
        const std::optional<test::PictureCounter> before = std::exchange(last, now);
        return before && now->second == before->second + 1;
    });
}

/// The mpv program playing the clip on a display of its own, as large as the viewer's, at the
/// viewer's place.
class Reference final
{
public:
    Reference(bench::MpvSettings settings, const test::VirtualDisplay &display)
        : m_settings(settings)
        , m_display(display)
    {}
    ~Reference() { stop(); }

    void start(QRect picture, const QString &clip)
    {
        QStringList arguments = bench::mpvArguments(m_settings, referencePlace(picture), clip);
        // Its socket waits on a thread of its own and costs nothing until asked.
        arguments.insert(arguments.size() - 1, u"--input-ipc-server="_s + socketPath());
        m_process.setProcessEnvironment(m_display.environment());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(u"mpv"_s, arguments);
        m_process.waitForStarted();
    }

    /// The frames that it has dropped since it began, as its socket says.
    std::optional<int> droppedFrames() const
    {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (!socket.waitForConnected(1000))
            return std::nullopt;
        socket.write(R"({"command":["get_property","frame-drop-count"],"request_id":1})"
                     "\n");
        while (socket.waitForReadyRead(1000)) {
            while (socket.canReadLine()) {
                const QJsonObject reply = QJsonDocument::fromJson(socket.readLine()).object();
                if (reply.value("request_id"_L1).toInt() == 1)
                    return reply.value("data"_L1).toInt();
            }
        }
        return std::nullopt;
    }

    /// Ends it; whether its X11 output could use shared memory.
    bool stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        m_process.kill();
        m_process.waitForFinished();
        return bench::usesSharedMemory(m_process.readAll());
    }

    bool pictureMoves(QRect picture) const
    {
        return counterMoves(m_display, referencePlace(picture), devserver::kPlainChannel);
    }

    const QProcess &process() const { return m_process; }

private:
    QString socketPath() const { return m_folder.filePath(u"mpv.socket"_s); }

    bench::MpvSettings m_settings;
    const test::VirtualDisplay &m_display;
    QTemporaryDir m_folder;
    QProcess m_process;
};

/// What each of several processes spent over the same stretch of time.
std::vector<double> cpuSecondsDuring(std::initializer_list<const QProcess *> processes,
                                     std::chrono::milliseconds span)
{
    std::vector<bench::ProcessCost> costs;
    std::vector<double> before;
    for (const QProcess *process : processes) {
        costs.emplace_back(*process);
        before.push_back(costs.back().cpuSeconds());
    }
    test::runFor(span);
    std::vector<double> used;
    for (size_t i = 0; i < costs.size(); ++i)
        used.push_back(costs[i].cpuSeconds() - before[i]);
    return used;
}

/// Shows the clip with mpv as it ships on `display`, alone, and measures it as the viewer.
std::optional<bench::Cost> watchShipped(const test::VirtualDisplay &display, QRect picture,
                                        const QString &clip)
{
    Reference shipped(bench::MpvSettings::Shipped, display);
    shipped.start(picture, clip);
    if (!shipped.pictureMoves(picture))
        return std::nullopt;
    test::runFor(kSettling);
    const bench::ProcessCost process(shipped.process());
    const bench::Cost cost{process.cpuSecondsDuring(kMeasured), process.peakMegabytes()};
    if (!shipped.pictureMoves(picture))
        return std::nullopt;
    if (!shipped.stop()) {
        std::fputs(bench::kNoSharedMemory, stderr);
        return std::nullopt;
    }
    return cost;
}

/// The program against mpv. mpv given the viewer's options plays beside the viewer, on a display
/// of its own, and the two are measured over the same seconds: the machine's load, which moves
/// from minute to minute, reaches both alike, where one after the other it would not. Each X
/// server serves one of them, and what it spends is counted too. mpv as it ships follows alone.
int compareWithMpv(test::ProgramRig &rig, const test::VirtualDisplay &beside, const Layout &layout,
                   int rounds)
{
    const QString clip = rig.dataDir.filePath(u"stream.flv"_s);
    std::vector<bench::Round> measured;
    int starts = 0;
    for (int round = 1; round <= rounds; ++round) {
        rig.start(layout.options);
        rig.waitUntilReady(++starts);
        rig.typeChannel(devserver::kPlainChannel);
        if (!rig.pictureMoves(devserver::kPlainChannel))
            return 1;
        if (round == 1) {
            // The stream that the viewer is shown, long enough for the whole watch.
            test::writeFile(clip,
                            devserver::flvStream(*rig.service.mainServer.batches().first().playback,
                                                 int(2 * (kSettling + kMeasured).count())));
        }
        Reference reference(bench::MpvSettings::Viewers, beside);
        reference.start(rig.videoArea, clip);
        if (!reference.pictureMoves(rig.videoArea))
            return 1;
        test::runFor(kSettling);
        const std::optional<int> droppedBefore = reference.droppedFrames();
        const std::vector<double> used = cpuSecondsDuring(
            {&rig.program, &reference.process(), &rig.display.server(), &beside.server()},
            kMeasured);
        const std::optional<int> droppedAfter = reference.droppedFrames();
        const bench::Cost viewer{used[0], bench::ProcessCost(rig.program).peakMegabytes()};
        const bench::Cost mpv{used[1], bench::ProcessCost(reference.process()).peakMegabytes()};
        const bool moved =
            rig.pictureMoves(devserver::kPlainChannel) && reference.pictureMoves(rig.videoArea);
        const bool shared = reference.stop();
        rig.powerOff();
        if (!moved)
            return 1;
        if (!shared) {
            std::fputs(bench::kNoSharedMemory, stderr);
            return 1;
        }
        bench::printCost("viewer", viewer);
        bench::printCost("mpv", mpv);
        if (droppedBefore && droppedAfter)
            std::printf("mpv dropped %d frames\n", *droppedAfter - *droppedBefore);
        const std::optional<bench::Cost> shipped = watchShipped(beside, rig.videoArea, clip);
        if (!shipped)
            return 1;
        bench::printCost("mpv-shipped", *shipped);
        measured.push_back({.viewer = figure(viewer),
                            .reference = figure(mpv),
                            .shipped = figure(*shipped),
                            .viewerServer = kTimed ? used[2] : -1,
                            .referenceServer = kTimed ? used[3] : -1});
    }
    bench::printRounds(BENCHMARK_NAME, measured, kUnit);
    return 0;
}

/// The program with something over the picture against the bare plain picture.
int compareOverlays(test::ProgramRig &rig, const Layout &layout, int rounds)
{
    const bool captions = layout.word == Word::Captions;
    std::vector<bench::Column> columns =
        captions
            ? std::vector<bench::Column>{{"captioned"}, {"plain"}}
            : std::vector<bench::Column>{{"information"}, {"plain"}, {"information-captioned"}};
    int starts = 0;
    for (int round = 1; round <= rounds; ++round) {
        std::vector<std::optional<bench::Cost>> costs;
        if (captions) {
            costs = {run(rig, layout, starts, devserver::kCaptionedChannel, "captioned", plainly),
                     run(rig, layout, starts, devserver::kPlainChannel, "plain", plainly)};
        } else {
            // The bare picture is measured as long as the box is, in one span.
            const auto bare = [](test::ProgramRig &rig, int channel) {
                return watch(rig, rig.program, channel, kInformationSpans * kInformationSpan);
            };
            costs = {
                run(rig, layout, starts, devserver::kPlainChannel, "information", watchInformation),
                run(rig, layout, starts, devserver::kPlainChannel, "plain", bare),
                run(rig, layout, starts, devserver::kCaptionedChannel, "information-captioned",
                    watchInformation)};
        }
        if (!std::ranges::all_of(costs, [](const auto &cost) { return cost.has_value(); }))
            return 1;
        for (size_t i = 0; i < costs.size(); ++i)
            columns[i].values.push_back(figure(*costs[i]));
    }
    bench::printColumns(BENCHMARK_NAME, columns, kUnit);
    return 0;
}

/// Takes "--screen WxH" out of the arguments; whether it was well formed, if there.
bool takeScreen(std::vector<char *> &arguments, std::optional<QSize> &screen)
{
    const auto it = std::ranges::find(arguments, std::string_view("--screen"));
    if (it == arguments.end())
        return true;
    if (std::next(it) == arguments.end())
        return false;
    screen = sizeNamed(*std::next(it));
    arguments.erase(it, it + 2);
    return screen.has_value();
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    std::vector<char *> arguments(argv + 1, argv + argc);
    std::optional<QSize> screen;
    const bool screenRead = takeScreen(arguments, screen);
    const std::optional<bench::Comparison> comparison =
        screenRead ? bench::readComparison(arguments) : std::nullopt;
    const std::optional<Layout> layout =
        comparison
            ? layoutNamed(comparison->word.empty() ? "set-top-box" : comparison->word, screen)
            : std::nullopt;
    if (!layout) {
        std::fprintf(stderr,
                     "usage: %s [--rounds N] [--screen WxH] [set-top-box|captions|information]\n"
                     "       %s [--rounds N] web\n",
                     argv[0], argv[0]);
        return 2;
    }
    const bool withMpv = layout->word == Word::SetTopBox || layout->word == Word::Web;
    // Before the program's, so that it takes the lower number of those free: mpv puts the picture
    // in shared memory only on a display numbered below 10, and the viewer's Qt on any.
    std::optional<test::VirtualDisplay> beside;
    if (withMpv)
        beside.emplace(layout->screen);
    test::ProgramRig rig(layout->screen);
    rig.videoArea = layout->picture;
    rig.rememberLogin(layout->style);
    return withMpv ? compareWithMpv(rig, *beside, *layout, comparison->rounds)
                   : compareOverlays(rig, *layout, comparison->rounds);
}
