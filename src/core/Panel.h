#pragma once

#include <QWidget>

namespace orvelin {

class Label;

/// A framed box with a title bar above its body. The title bar is tinted with the frame's colour by
/// the style's "headerAlpha"; "titleStyleName" names the style of the title.
class Panel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTitleBarHeight = 28;

    explicit Panel(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    /// Fills the frame below the title bar. Give it a layout.
    QWidget *body() const { return m_body; }

protected:
    /// What the panel adds around its body.
    static QMargins insets();

    /// Adds a control at the right end of the title bar.
    void addToTitleBar(QWidget *control);
    int titleWidth() const;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QWidget *m_titleBar;
    Label *m_titleLabel;
    QWidget *m_body;
};

} // namespace orvelin
