#pragma once

#include <QWidget>

namespace orvelin {

class JexRadioButton;
class Label;

/// A card for one package or duration: its radio button above a description. It is outlined while
/// the button is selected, and a click anywhere on it focuses the button.
class OfferBox final : public QWidget
{
    Q_OBJECT

public:
    /// Takes the button in. Hidden at first.
    explicit OfferBox(JexRadioButton *button, QWidget *parent = nullptr);

    /// Shown and enabled, as far as the box itself is concerned.
    bool canBeChosen() const;
    /// As the description. What the box cannot hold ends in an ellipsis, and the whole text
    /// becomes the tool tip.
    void setNotes(const QString &html);

    JexRadioButton *const radio;
    Label *const description;

signals:
    /// Beside the button.
    void clicked();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void fitNotes();

    QString m_notes;
};

} // namespace orvelin
