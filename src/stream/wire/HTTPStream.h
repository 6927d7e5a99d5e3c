#pragma once

#include "platform/net/HttpStream.h"
#include "stream/wire/BaseStream.h"

namespace orvelin {

/// Loads the request's address with a GET and reads the body as it arrives.
class HTTPStream final : public BaseStream
{
public:
    HTTPStream();

    bool isConnected() const override { return m_loader.isOpen(); }

private:
    void start(const StreamRequest &request, std::chrono::milliseconds connectTimeout) override;
    void drop() override { m_loader.close(); }

    HttpStream m_loader;
};

} // namespace orvelin
