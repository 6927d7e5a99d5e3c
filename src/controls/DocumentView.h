#pragma once

#include <QTextEdit>

namespace orvelin {

/// Formatted text to be read: not editable, not selectable, and without a ground or a frame beyond
/// what its style gives it. The owner decides which keys scroll it.
class DocumentView : public QTextEdit
{
    Q_OBJECT

public:
    explicit DocumentView(QWidget *parent = nullptr);

    /// From its top. Formatting only; see Html::sanitized.
    void showHtml(const QString &html);
    /// Upwards when negative; stops at either end.
    void scrollByLines(int lines);
};

} // namespace orvelin
