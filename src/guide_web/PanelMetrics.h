#pragma once

#include <optional>

namespace orvelin {

/// The sizes of the web guide panel that go with one guide font size and theme. The defaults hold
/// until a font size has been applied.
struct PanelMetrics
{
    /// Nothing for a size other than 10, 12, 14 and 16.
    static std::optional<PanelMetrics> of(int fontSize, bool lightTheme);

    bool isBold() const { return fontSize > 14; }

    int fontSize = 14;
    /// Of the labels in the bars.
    int uiFontSize = 12;
    int minWidth = 350;
    int maxWidth = 500;

    int audioRowHeight = 30;
    int languagesWidth = 146;
    int languagesHeight = 24;
    int clockRowHeight = 26;
    int delayWidth = 31;
    int bufferWidth = 62;
    int calendarButtonWidth = 170;
    /// The rows of the search and the filter, and their text fields.
    int toolRowHeight = 38;
    int fieldHeight = 28;

    int iconColumn = 28;
    int timeColumn = 60;
    int nowOnTimeColumn = 60;
    int dateColumn = 110;
    int bookmarkDateColumn = 110;
};

} // namespace orvelin
