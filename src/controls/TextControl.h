#pragma once

#include <QString>

namespace orvelin {

/// A widget that an on-screen keyboard can edit.
class TextControl
{
public:
    virtual ~TextControl() = default;

    virtual QString editedText() const = 0;
    /// Replaces the text, whatever limits there are on typing, and raises the control's change().
    virtual void editText(const QString &text) = 0;
    virtual bool isMultiLine() const { return false; }
};

} // namespace orvelin
