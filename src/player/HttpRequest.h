#pragma once

#include "platform/net/HttpLoader.h"

#include <functional>

namespace orvelin {

/// One binary GET, with its outcome as a number that the user may be shown.
class HttpRequest final : public QObject
{
    Q_OBJECT

public:
    enum ResponseType { RESP_UNDEFINED = 0, RESP_COMPLETE = 1, RESP_ERROR = 2, RESP_SECERR = 3 };
    using Handler = std::function<void(ResponseType)>;

    explicit HttpRequest(QObject *parent = nullptr);

    /// It is called once for each request, and never from inside sendRequest().
    void setResponseHandler(Handler handler) { m_handler = std::move(handler); }
    void sendRequest(const QString &address);

    ResponseType responseType() const { return m_responseType; }
    /// Empty unless the request has completed.
    const QByteArray &respData() const { return m_loader.data(); }

private:
    void finish(ResponseType type);

    HttpLoader m_loader;
    Handler m_handler;
    ResponseType m_responseType = RESP_UNDEFINED;
};

} // namespace orvelin
