#pragma once

#include <QWidget>

namespace orvelin {

/// Two bars and a percentage, for the time before the first screen.
class PreloaderDisplay final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBarWidth = 275;

    explicit PreloaderDisplay(QWidget *parent);

    void setMainProgress(double fraction);
    void setInitalizeProgress(double fraction);
    void setText(const QString &text);

    int mainBarWidth() const { return m_mainBar; }
    int initializeBarWidth() const { return m_initializeBar; }
    QString text() const { return m_text; }

private:
    void paintEvent(QPaintEvent *event) override;

    int m_mainBar = 0;
    int m_initializeBar = 0;
    QString m_text;
};

} // namespace orvelin
