#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Key.h"

#include <QVariantHash>

#include <memory>

namespace orvelin {

class SpinnerButton;

/// An entry of the control menu: its label, perhaps a value between two arrows, and its hotkey in
/// brackets. The menu sets the selection (setChecked); a click leaves that alone.
///
/// Space, Left, Right and Tab end here; the other keys travel on to the menu.
class TwoLabelButton final : public Button
{
    Q_OBJECT

public:
    static constexpr int kNoValue = -1;

    struct Spinner
    {
        int value = kNoValue;
        int minValue = -30;
        int maxValue = 30;
        int stepSize = 5;
        QString suffixText;
        /// The arguments of the entry's action; each step writes "jumpCustomCounter" there.
        std::shared_ptr<QVariantHash> privArgs;
    };

    explicit TwoLabelButton(const QString &label = {}, QWidget *parent = nullptr);

    Key keyCode() const { return m_keyCode; }
    void setKeyCode(Key key);
    /// "[M]"; empty without a hotkey.
    QString hotkeyText() const;

    int btnIndex() const { return m_btnIndex; }
    void setBtnIndex(int index) { m_btnIndex = index; }

    const Spinner &spinner() const { return m_spinner; }
    void setSpinner(const Spinner &spinner);
    int value() const { return m_spinner.value; }

    /// The room of the label in an item with a spinner, so that a menu can line its spinners up.
    void setLeftLabelWidth(int width);

    /// While on, the item looks pressed and not selected, even if it is disabled.
    void setIsKeyDown(bool down);
    SkinState skinState() const;

    QSize sizeHint() const override;

    SpinnerButton *const btnSpinLeft;
    SpinnerButton *const btnSpinRight;

private:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void nextCheckState() override {}
    void onKeyDown(KeyEvent &event) override;
    void step(int direction);
    void placeSpinner();
    QRect valueRect() const;

    Key m_keyCode = Key::None;
    int m_btnIndex = 0;
    Spinner m_spinner;
    bool m_hasSpinner = false;
    int m_leftLabelWidth = 0;
    bool m_isKeyDown = false;
};

} // namespace orvelin
