#pragma once

#include <QWidget>

#include <array>

class QBoxLayout;
class QStackedLayout;

namespace orvelin {

class ClickableLabel;
class DescriptionBox;
class GuideHeader;
class GuideList;
class Label;

/// The widgets of the full-screen guide and their layout. It decides nothing.
class GuideForm final : public QWidget
{
    Q_OBJECT

public:
    /// The page shown while the guide is hidden or has nothing to show yet.
    static constexpr int kEmptyPage = 0;

    explicit GuideForm(QWidget *parent);

    /// The other pages are numbered by the `COMBO_…_SCREEN` values.
    int page() const;
    void setPage(int page);
    /// Puts a row of tools above a page's list.
    void addTools(int page, QWidget *tools);
    /// The title of the guide page.
    void setChannelName(const QString &html);
    void setDatesWidth(int width);
    /// An empty text hides its label.
    void setStreamFigures(const QString &sourceFixed, const QString &sequences,
                          const QString &delay);

    std::array<GuideList *, 7> lists() const;

    GuideHeader *const header;
    GuideList *const tlChannels;
    /// The programme list with what lies beneath it.
    QWidget *const vgEPG;
    GuideList *const grdEPG;
    GuideList *const grdDates;
    GuideList *const grdNowOn;
    GuideList *const grdSearch;
    GuideList *const grdBookmarks;
    GuideList *const grdHistory;
    DescriptionBox *const boxDescription;
    QWidget *const boxParams;
    Label *const laSourceFixed;
    ClickableLabel *const laBufferSeqs;
    Label *const laDelayInSecs;

private:
    QBoxLayout *addPage(Qt::Orientation orientation);
    void arrangeProgrammeColumn();
    void showTitle();

    QStackedLayout *m_vsMiddleBox;
    QString m_channelName;
};

} // namespace orvelin
