#pragma once

#include <QWidget>

namespace orvelin {

class KeyEvent;
class SpinnerButton;
class TextInput;

/// A number stepper. Left and Right step it and Down moves the focus on; it leaves Up, Escape,
/// Search and Menu to its form and swallows every other key-down. Its field holds the focus for it.
class JexSpinner final : public QWidget
{
    Q_OBJECT

public:
    explicit JexSpinner(QWidget *parent = nullptr);

    int value() const { return m_value; }
    /// A value outside the limits is ignored.
    void setValue(int value);

    /// New limits count from the next write of the value or change of the enabled state.
    int minValue() const { return m_minValue; }
    void setMinValue(int value) { m_minValue = value; }
    int maxValue() const { return m_maxValue; }
    void setMaxValue(int value) { m_maxValue = value; }

    SpinnerButton *const btnSpinnerLeft;
    TextInput *const tiValue;
    SpinnerButton *const btnSpinnerRight;

signals:
    /// The user has made a step.
    void spinnerValueChanged();

private:
    void changeEvent(QEvent *event) override;
    void onKeyDown(KeyEvent &event);
    void step(int amount);

    int m_value = 1;
    int m_minValue = 1;
    int m_maxValue = 10;
};

} // namespace orvelin
