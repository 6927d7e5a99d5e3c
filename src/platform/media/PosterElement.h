#pragma once

#include "platform/media/ScaleMode.h"
#include "platform/net/HttpLoader.h"

#include <QImage>
#include <QWidget>

namespace orvelin {

/// A picture from an http(s) address. It shows nothing until, and unless, the picture has loaded.
class PosterElement final : public QWidget
{
    Q_OBJECT

public:
    PosterElement(const QUrl &address, ScaleMode scaleMode, QWidget *parent = nullptr);

    bool isLoaded() const { return !m_image.isNull(); }
    ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    HttpLoader m_loader;
    QImage m_image;
    ScaleMode m_scaleMode;
};

} // namespace orvelin
