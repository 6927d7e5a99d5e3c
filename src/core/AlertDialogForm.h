#pragma once

#include <QIcon>
#include <QWidget>

#include <utility>
#include <vector>

namespace orvelin {

class Button;
class Label;
class SmoothImage;

/// The body of the message box: an optional icon and the text, above a centred row of buttons.
class AlertDialogForm final : public QWidget
{
    Q_OBJECT

public:
    /// The size of the buttons; to be changed only while no box is open.
    static inline int buttonWidth = 65;
    static inline int buttonHeight = 22;

    AlertDialogForm(const QString &text, const QIcon &icon);

    Button *addButton(int flag);
    /// Null when there is none.
    Button *button(int flag) const;
    Button *firstButton() const;

    /// Breaks the text into lines and returns the size that the form then needs.
    QSize measure(int titleWidth, int stageHeight);

private:
    void resizeEvent(QResizeEvent *event) override;
    void arrange();
    QSize iconRoom() const;

    Label *m_text;
    SmoothImage *m_icon = nullptr;
    std::vector<std::pair<int, Button *>> m_buttons;
    QSize m_textSize;
};

} // namespace orvelin
