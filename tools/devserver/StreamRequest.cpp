/*
 * Takes apart the text of a request to a stream server: its prefix picks a row in a table of
 * forms, and that row's regular expression yields the fields by named groups. Raw text and HTTP
 * targets both go through parse() and differ only in the table they are looked up in. The kind is
 * set as soon as the prefix fits, so a request whose remainder fails the pattern keeps its kind
 * but stays malformed. The names of kinds are converted in both directions through a table of
 * their own.
 */
#include "devserver/StreamRequest.h"

#include "platform/base/Literals.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>

namespace orvelin::devserver {
namespace {

// The pattern covers only what follows the prefix. It is held by reference, so it has to live as
// long as the table, as the constants below do.
struct Form
{
    RequestKind kind;
    QLatin1StringView prefix;
    const QRegularExpression &pattern;
    bool fastPlay = false;
};

/// Compiles a request's grammar, in which the pieces that several kinds share go by name.
QRegularExpression grammar(QString pattern)
{
    // The replacement is case-sensitive, so "<MODE>" is expanded while the group name in
    // "(?<mode>" stays as it is. A piece must not contain the name of a later one, or that would
    // be expanded inside it.
    const std::pair<QLatin1StringView, QLatin1StringView> pieces[] = {
        {"<RANDOM>"_L1, R"(!(?<random>0|[1-9a-f][0-9a-f]{0,4}))"_L1},
        {"<MASKED>"_L1, R"((?<maskedLength>-?\d)(?<masked>[0-9A-F]+))"_L1},
        {"<STEM>"_L1, R"((?<day>\d{6})-(?<time>\d{6}))"_L1},
        {"<SEQUENCE>"_L1, R"((?<sequence>\d{1,6}))"_L1},
        {"<ADDED>"_L1, R"((?<added>-?\d{1,9}))"_L1},
        {"<MODE>"_L1, R"((?<mode>\d{1,10}))"_L1},
        {"<MISC>"_L1, R"((?<misc>\d{1,10}))"_L1},
        {"<SESSION>"_L1, R"((?<session>[\w-]+))"_L1},
    };
    for (const auto &[name, piece] : pieces)
        pattern.replace(name, piece);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

const QRegularExpression kBatch =
    grammar(uR"(<RANDOM>\.f4v\?p1=<MASKED>\(<ADDED>(?:\](?<worker>\d{1,2}))?_<MODE>\.<MISC>)"
            R"(&p2=<SESSION>:(?<cookie>[^)]*)\)(?<offset>-1|\d{1,8})\.(?<flags>[01])\.<SEQUENCE>)"
            R"(\.(?<count>[1-9]\d{0,2})\.(?<keyFrames>-?\d{1,3})\.(?<buffer>\d{1,6})&p3=e)"_s);
const QRegularExpression kProgressive = grammar(
    uR"(<RANDOM>\.f4v\?p1=<MASKED>\(<ADDED>_<MODE>\.<MISC>&p2=<SEQUENCE>&p3=0&p4=<SESSION>\))"_s);
const QRegularExpression kPreview =
    grammar(uR"(<RANDOM>\.f4v\?p1=<MASKED>\(<ADDED>_<MODE>&p2=<SEQUENCE>&p3=0&p4=<SESSION>\))"_s);
const QRegularExpression kPlaylist = grammar(
    uR"(<RANDOM>\.m3u8\?p1=<STEM>&p2=<SEQUENCE>&p3=\d+&p4=(?<token>\w+)&p5=<ADDED>_<MODE>\.<MISC>&p6=<SESSION>)"_s);
const QRegularExpression kSegment = grammar(uR"(<SESSION>/(?<playlist>\d{1,9})/<SEQUENCE>\.ts)"_s);
const QRegularExpression kSnapshot = grammar(
    uR"(<RANDOM>\.f4v\?p1=<STEM>&p2=<SEQUENCE>(?:\.\d+)?&p3=\d+\.\d+\.\d+&p4=(?<token>[0-9A-F]+))"
    R"(&p5=<ADDED>_<MODE>&p6=<SESSION>(?:%20)?)"_s);
const QRegularExpression kReport = grammar(
    uR"(<RANDOM>\.f4v\?p1=<STEM>&p2=<SEQUENCE>&p3=(?<action>[UR?OH]\d+)&p5=<ADDED>&p6=<SESSION>!)"_s);

const Form kRawForms[] = {
    {RequestKind::RawSocket, "qivsp.1.0.4"_L1, kBatch},
    {RequestKind::RawSocket, "sp.3F"_L1, kBatch, true},
};

const Form kHttpForms[] = {
    {RequestKind::HttpSocket, "/s4_"_L1, kBatch},
    {RequestKind::HttpSocket, "/s3F_"_L1, kBatch, true},
    {RequestKind::HttpStream, "/c4_"_L1, kBatch},
    {RequestKind::HttpStream, "/c3F_"_L1, kBatch, true},
    {RequestKind::Progressive, "/h4_"_L1, kProgressive},
    {RequestKind::Playlist, "/chnk_"_L1, kPlaylist},
    {RequestKind::Segment, "/segments/"_L1, kSegment},
    {RequestKind::Preview, "/1.3_"_L1, kPreview},
    {RequestKind::Snapshot, "/snp2_"_L1, kSnapshot},
    {RequestKind::Report, "/uant_"_L1, kReport},
};

constexpr std::pair<RequestKind, const char *> kKindNames[] = {
    {RequestKind::Unknown, "unknown"},         {RequestKind::RawSocket, "raw"},
    {RequestKind::HttpSocket, "http-socket"},  {RequestKind::HttpStream, "http-stream"},
    {RequestKind::Progressive, "progressive"}, {RequestKind::Playlist, "playlist"},
    {RequestKind::Segment, "segment"},         {RequestKind::Preview, "preview"},
    {RequestKind::Snapshot, "snapshot"},       {RequestKind::Report, "report"},
    {RequestKind::Command, "command"},
};

// Groups that a pattern lacks come back as empty text and read as 0, so one function can serve all
// kinds. A segment, for one, has no random number and passes the range check with 0.
void readFields(StreamRequest &request, const QRegularExpressionMatch &match)
{
    constexpr int kRandomLimit = 100000;
    constexpr int kDayDigits = 6;
    constexpr int kMaskedLengthBias = 11;
    const auto has = [&](QStringView name) { return match.hasCaptured(name); };
    const auto number = [&](QStringView name) { return match.captured(name).toInt(); };

    // The grammar lets through five hex digits, up to fffff or 1048575, so the range needs its own
    // check: "!1869f" is 99999 and passes, "!186a0" is 100000 and does not.
    const int random = match.captured(u"random").toInt(nullptr, 16);
    request.wellFormed = random < kRandomLimit;
    request.sessionId = match.captured(u"session");
    // The added amount is the user's id plus the random number: with "!1f", which is 31, and an
    // added amount of 1031 the user is 1000.
    request.userId = number(u"added") - random;
    request.sequence = number(u"sequence");
    request.sessionMode = match.captured(u"mode").toUInt();
    request.miscPars = match.captured(u"misc").toUInt();
    request.action = match.captured(u"action");
    request.playlist = number(u"playlist");

    if (has(u"masked")) {
        // The file's name, with the added amount mixed into its time, runs straight into the token.
        const QString masked = match.captured(u"masked");
        // The number in front is the name's length less 11, from -9 to 9. With 1 and an added
        // amount of 500, "240315120500" is the 12-character name: the day is 240315, the time
        // 120500 - 500 = 120000, and the token starts right after it.
        const int length = number(u"maskedLength") + kMaskedLengthBias;
        const qint64 time = masked.left(length).mid(kDayDigits).toLongLong() - number(u"added");
        request.recording = Recording::fromName(masked.left(kDayDigits), time);
        request.token = masked.mid(length);
    } else {
        request.recording = Recording::fromName(match.captured(u"day"), number(u"time"));
        request.token = match.captured(u"token");
    }

    if (request.isBatch()) {
        // Without a worker the field stays empty rather than 0, which the grammar accepts as a
        // number of its own.
        if (has(u"worker"))
            request.worker = number(u"worker");
        request.userCookie = match.captured(u"cookie");
        request.timeOffset = number(u"offset");
        request.strict = number(u"flags") != 0;
        request.count = number(u"count");
        request.keyFrameMode = number(u"keyFrames");
        request.bufferLength = number(u"buffer");
    }
}

StreamRequest parse(const QString &text, std::span<const Form> forms)
{
    StreamRequest request;
    request.text = text;
    // The loop goes on after a match, so no prefix in a table may begin with another one of the
    // same table, or the later row would overwrite the kind.
    for (const Form &form : forms) {
        if (!text.startsWith(form.prefix))
            continue;
        request.kind = form.kind;
        request.fastPlayForm = form.fastPlay;
        if (const auto match = form.pattern.match(text.mid(form.prefix.size())); match.hasMatch())
            readFields(request, match);
    }
    return request;
}

} // namespace

QString nameOf(RequestKind kind)
{
    const auto *found =
        std::ranges::find(kKindNames, kind, &std::pair<RequestKind, const char *>::first);
    return QLatin1StringView(found != std::end(kKindNames) ? found->second : "unknown");
}

std::optional<RequestKind> requestKindNamed(const QString &name)
{
    for (const auto &[kind, kindName] : kKindNames) {
        // The word "unknown" is what nameOf() gives for lack of a kind, so it is not accepted as a
        // name.
        if (kind != RequestKind::Unknown && name == QLatin1StringView(kindName))
            return kind;
    }
    return std::nullopt;
}

QString requestKindNames()
{
    QStringList names;
    for (const auto &[kind, name] : kKindNames) {
        if (kind != RequestKind::Unknown)
            names.append(QLatin1StringView(name));
    }
    return names.join(", "_L1);
}

bool StreamRequest::isBatch() const
{
    return kind == RequestKind::RawSocket || kind == RequestKind::HttpSocket
           || kind == RequestKind::HttpStream;
}

// A worker of 21 gives 2; one below 10, or none, gives 1, so the step is never 0.
int StreamRequest::step() const
{
    // The tens of the worker number count the connections that interleave.
    return std::max(1, worker.value_or(0) / 10);
}

StreamRequest StreamRequest::fromRawText(const QString &text)
{
    return parse(text, kRawForms);
}

StreamRequest StreamRequest::fromHttpTarget(const QString &target)
{
    return parse(target, kHttpForms);
}

} // namespace orvelin::devserver
