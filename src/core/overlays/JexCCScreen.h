#pragma once

#include "core/JexCanvas.h"

namespace orvelin {

class Label;

/// The last three lines of a caption, in yellow on nothing. VideoOverlays shows it.
class JexCCScreen final : public JexCanvas
{
    Q_OBJECT

public:
    /// `info` is simple HTML whose lines end in "<br>".
    explicit JexCCScreen(const QString &info);

    /// The lines that are shown.
    QString info() const { return m_info; }

    void resizeScreen(int fontSize, int vHeight, int width);

private:
    QString m_info;
    Label *m_lblCC;
};

} // namespace orvelin
