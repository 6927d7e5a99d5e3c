#pragma once

#include "platform/ui/Label.h"

namespace orvelin {

/// A label that is never shortened with an ellipsis.
class NonTruncatingUITextField final : public Label
{
public:
    explicit NonTruncatingUITextField(const QString &text = {}, QWidget *parent = nullptr)
        : Label(text, parent)
    {
        setTruncating(false);
    }
};

} // namespace orvelin
