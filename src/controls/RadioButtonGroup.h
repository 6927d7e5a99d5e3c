#pragma once

#include "controls/JexRadioButton.h"

#include <QButtonGroup>

#include <optional>

namespace orvelin {

/// Radio buttons of which at most one is selected, each standing for a value. In the focus order
/// the group is one stop: its selected button.
class RadioButtonGroup final : public QObject
{
    Q_OBJECT

public:
    explicit RadioButtonGroup(QObject *parent = nullptr);

    /// The caller puts the button into a layout, or gives it a parent here.
    JexRadioButton *add(int value, const QString &label = {}, QWidget *parent = nullptr);

    QList<JexRadioButton *> buttons() const;
    /// Null when no button carries the value.
    JexRadioButton *button(int value) const;
    /// Null while nothing is selected.
    JexRadioButton *selection() const;

    std::optional<int> selectedValue() const;
    /// A value that no button carries leaves the selection as it is.
    void setSelectedValue(int value);
    void clearSelection();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    /// The user chose another button.
    void change(int value);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void markFocusStop();

    QButtonGroup m_group;
    QHash<const QAbstractButton *, int> m_values;
    const QAbstractButton *m_beforeClick = nullptr;
    bool m_enabled = true;
};

} // namespace orvelin
