#include "stream/wire/HTTPStream.h"

namespace orvelin {

HTTPStream::HTTPStream()
{
    connect(&m_loader, &HttpStream::opened, this, &HTTPStream::onOpen);
    connect(&m_loader, &HttpStream::dataReceived, this, &BaseStream::progress);
    connect(&m_loader, &HttpStream::completed, this, &HTTPStream::onComplete);
    connect(&m_loader, &HttpStream::failed, this, &HTTPStream::onFailure);
}

void HTTPStream::start(const StreamRequest &request, std::chrono::milliseconds connectTimeout)
{
    // Until the head is complete, the request has not truly got through.
    m_loader.setHeadTimeout(connectTimeout);
    m_loader.load(QUrl(request.text));
}

} // namespace orvelin
