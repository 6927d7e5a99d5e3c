#pragma once

#include "guide/StreamInfo.h"

#include <QWidget>

namespace orvelin {

class ClickableLabel;
class JexCombobox;
class Label;
struct PanelContext;
struct PanelMetrics;

/// The top of the guide tab: the audio language, the clock with its time shift, and the figures of
/// the stream.
class InfoBar final : public QWidget
{
    Q_OBJECT

public:
    explicit InfoBar(const PanelContext &panel, QWidget *parent = nullptr);

    void applyMetrics(const PanelMetrics &metrics);
    void relabel();
    void updateTime();
    void adjustForMobile();

    /// Names separated by ";".
    void setAudioLanguages(const QString &languages);
    QStringList audioLanguages() const;
    /// Selects what the player has.
    void followPlayerLanguage();
    /// Counted from 0; -1 for none.
    int selectedLanguage() const;
    /// As the user would.
    void chooseLanguage(int index);

    void showStreamDelay(double position, int sequences, const QString &prefix);
    void clearStreamDelay();
    void setStreamInfoVisible(bool visible);
    void pinSourceServer() { m_streamInfo.onBufferSeqsClick(); }

signals:
    void timeShiftClicked();

private:
    const PanelContext &m_panel;
    StreamInfo m_streamInfo;
    bool m_mobile = false;

    QWidget *m_hboxAudioInfo;
    Label *m_laAudioLang;
    JexCombobox *m_cbLangCodes;
    Label *m_laLangCodeCount;

    QWidget *m_hboxLaikas;
    Label *m_laLaikas;
    Label *m_laCurrentTime;
    ClickableLabel *m_laEpgTimeLabel;

    QWidget *m_vboxParams;
    Label *m_laDelayInSecs;
    ClickableLabel *m_laBufferSeqs;
};

} // namespace orvelin
