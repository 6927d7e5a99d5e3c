#pragma once

#include <QStringList>
#include <QWidget>

namespace orvelin {

/// The selected programme's description, as plain text. It takes the height of its lines, of which
/// it shows no more than leave the programme list usable.
class DescriptionBox final : public QWidget
{
    Q_OBJECT

public:
    explicit DescriptionBox(QWidget *parent);

    QString text() const { return m_text; }
    void setText(const QString &text);

signals:
    void heightChanged(int height);

private:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void breakLines();

    QString m_text;
    QStringList m_lines;
};

} // namespace orvelin
