#include "platform/media/SoundLibraries.h"

#include "platform/media/MediaTrace.h"

#include <alsa/asoundlib.h>
#include <pipewire/pipewire.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace orvelin {
namespace {

QByteArray formatted(const char *format, va_list arguments)
{
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0)
        return {};
    QByteArray text(length, Qt::Uninitialized);
    std::vsnprintf(text.data(), size_t(length) + 1, format, arguments);
    return text.trimmed();
}

void alsaMessage(const char *, int, const char *, int error, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QByteArray text = formatted(format, arguments);
    va_end(arguments);
    if (error != 0)
        qCInfo(lcMedia, "ALSA: %s: %s", text.constData(), snd_strerror(error));
    else
        qCInfo(lcMedia, "ALSA: %s", text.constData());
}

void pipeWireMessage(void *, spa_log_level, const char *, int, const char *, const char *format,
                     va_list arguments)
{
    const QByteArray text = formatted(format, arguments);
    qCInfo(lcMedia, "PipeWire: %s", text.constData());
}

void pipeWireMessage(void *object, spa_log_level level, const char *file, int line,
                     const char *function, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    pipeWireMessage(object, level, file, line, function, format, arguments);
    va_end(arguments);
}

// Version 0 of the interface: the library then calls only the two functions without a topic.
constexpr spa_log_methods kPipeWireMethods{
    .version = 0,
    .log = &pipeWireMessage,
    .logv = &pipeWireMessage,
    .logt = nullptr,
    .logtv = nullptr,
    .topic_init = nullptr,
};

spa_log g_pipeWireLog{
    .iface = SPA_INTERFACE_INIT(SPA_TYPE_INTERFACE_Log, 0, &kPipeWireMethods, nullptr),
    .level = SPA_LOG_LEVEL_WARN,
};

} // namespace

void routeSoundLibraryMessages()
{
    static std::once_flag routed;
    std::call_once(routed, [] {
        snd_lib_error_set_handler(&alsaMessage);
        // The first initialisation installs PipeWire's own printer and later ones keep whatever
        // is installed; this one is never undone, so libmpv's own never come first.
        pw_init(nullptr, nullptr);
        pw_log_set(&g_pipeWireLog);
    });
}

} // namespace orvelin
