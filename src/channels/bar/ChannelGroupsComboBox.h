#pragma once

#include "controls/IconComboBox.h"

namespace orvelin {

/// The bar's group selector; item n stands for group n + 1. Every item has the same label, in the
/// interface language, and a picture of its number.
class ChannelGroupsComboBox final : public IconComboBox
{
    Q_OBJECT

public:
    explicit ChannelGroupsComboBox(QWidget *parent = nullptr);

    int groupCount() const { return int(items().size()); }
    /// Selects the first.
    void createComboBoxItems(int count);

private:
    void languageChange();
};

} // namespace orvelin
