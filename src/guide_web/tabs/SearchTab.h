#pragma once

#include "guide_web/tabs/PanelTab.h"

namespace orvelin {

class Button;
class CheckBox;
struct GuideRow;
class PanelPlayback;
class Spinner;

/// Finds programmes by text across the archive.
class SearchTab final : public PanelTab
{
    Q_OBJECT

public:
    SearchTab(PanelContext &panel, PanelPlayback &playback);

    /// The results if there are any, else the field.
    void takeFocus() override;
    void applyMetrics(const PanelMetrics &metrics) override;

    void focusField();
    // Both look for the other showings of a programme, and select that one among them.
    void searchFor(const GuideRow &row);
    void searchForCurrItem();

private:
    void searchForTitle(const QString &title, int itemID);
    void search();
    void setSearching(bool searching);
    void onAnswer();
    void indicateSearchedItem(int itemID);
    void updateSearchCurrent();
    void playSelected();

    void openSearchKeyboard();
    void onFullScreenChanged(bool fullScreen);
    bool showsFullScreenText() const;

    void onFieldKeyUp(KeyEvent &event);
    void onButtonKeyUp(Button *button, KeyEvent &event);
    void onGridKeyUp(KeyEvent &event);

    PanelPlayback &m_playback;
    QWidget *m_hboxSearch;
    TextInput *m_tiSearch;
    Button *m_btnSearchVKKeyboard;
    Button *m_btnSearch;
    CheckBox *m_cxIncldDescr;
    Button *m_btnSearchCurrent;
    Spinner *m_spinnerSearch;

    /// To be selected in the next answer; 0 for none.
    int m_searchByItemID = 0;
    /// The selected row when the last key went down.
    int m_prevGrdSearchIndex = -1;
    /// What the field says in place of `m_searchString` while it cannot be typed into.
    QString m_fullScreenSearchText;
    QString m_searchString;
};

} // namespace orvelin
