/*
 * Builds the controls of the settings tab and shows a SettingsDraft in them. The constructor fills
 * three boxes on the left, a side column and a button bar. offer() has to run before present(),
 * since it stores the options that present() and the height calculation read. Rows of the middle
 * box come and go with the style and the options: a row's enabled state says whether it takes
 * part, the number of enabled rows goes into BoxHeights, and the resulting heights are set on the
 * boxes at once or by animation.
 */
#include "userpanel/settings/SettingsForm.h"

#include "controls/JexRadioButton.h"
#include "platform/base/Assets.h"
#include "platform/base/Texts.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Style.h"
#include "userpanel/settings/SettingsDraft.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr QMargins kContentMargins{10, 8, 10, 0};
constexpr int kColumnGap = 10;
constexpr int kBoxPadding = 14;
constexpr int kCaptionWidth = 196;
// The radio columns, the protocol chooser and the time grid all use this width, which is what
// lines them up under one another.
constexpr int kChoiceWidth = 124;
constexpr int kControlHeight = 24;
constexpr int kControlGap = 6;
constexpr int kSideColumnWidth = 160;
constexpr int kSideWidth = 140;
// resizeMiddleBoxes() takes this off the form's height, so the bar is fixed to exactly this value.
constexpr int kButtonBarHeight = 68;
constexpr int kButtonHeight = 30;
constexpr int kLabelMaxChars = 16;
constexpr int kTickLabelStep = 10;

template <typename Layout>
Layout *makeLayout(QWidget *owner, int spacing, const QMargins &margins = {})
{
    // With an owner the layout is installed on that widget at once. With nullptr it stays loose
    // until it is added to another layout, which then takes it over.
    auto *layout = new Layout(owner);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

QWidget *makeBox(QWidget *form)
{
    auto *box = new QWidget(form);
    Style::setName(box, "SettingsBoxContent");
    makeLayout<QVBoxLayout>(box, 0, {kBoxPadding, 0, kBoxPadding, 0});
    return box;
}

template <typename Control>
Control *captioned(Control *control, const QString &id)
{
    // The function outlives this call, so the id is captured by copy; a reference would dangle.
    // Labels that are plain words or numbers, such as the font sizes, take the same path through
    // Texts::text().
    Texts::follow(control, [control, id] { control->setText(Texts::text(id)); });
    return control;
}

Label *makeCaption(const char *id, QAnyStringView styleName = "defaultSetsAndSubs")
{
    return captioned(new Label({}, styleName), QString::fromLatin1(id));
}

JexRadioButton *addRadio(RadioButtonGroup *group, int value, const QString &label)
{
    JexRadioButton *radio = captioned(group->add(value), label);
    radio->setCompact(true);
    // BoxHeights reckons a middle row as this height plus the gap, 22 + 2 = 24. A taller radio
    // would no longer fit the box it is given.
    radio->setFixedHeight(BoxHeights::kRowHeight);
    return radio;
}

void select(RadioButtonGroup *group, std::optional<int> value)
{
    // An empty choice leaves the group alone, so a stored value that is not on offer does not
    // select a wrong button.
    if (value)
        group->setSelectedValue(*value);
}

} // namespace

SettingsForm::SettingsForm(const AgentTraits &build, QWidget *parent)
    : QWidget(parent)
    , m_boxSettingsTop(makeBox(this))
    , m_boxMiddle(makeBox(this))
    , m_boxTime(makeBox(this))
{
    Style::setName(this, "SettingsTabContent");
    buildStreamBox();
    buildDisplayBox();
    buildTimeBox();

    auto *boxes = makeLayout<QVBoxLayout>(nullptr, BoxHeights::kBoxGap);
    for (QWidget *box : {m_boxSettingsTop, m_boxMiddle, m_boxTime})
        boxes->addWidget(box);
    // A row grows by at most 20, so in a very tall form there is height left over, which gathers
    // here below the boxes.
    boxes->addStretch();

    auto *columns = makeLayout<QHBoxLayout>(nullptr, kColumnGap, kContentMargins);
    columns->addLayout(boxes, 1);
    columns->addLayout(buildSideColumn(build));

    auto *page = makeLayout<QVBoxLayout>(this, 0);
    // The boxes have fixed heights that are worked out from the form's height. Without this the
    // layout could turn them into a minimum size for the form, and the result would limit its own
    // input.
    page->setSizeConstraint(QLayout::SetNoConstraint);
    page->addLayout(columns, 1);
    page->addWidget(buildButtonBar());

    // relabel() uses the caption in m_boxFullScreenMode, which buildDisplayBox() fills in, so this
    // comes after the builders.
    Texts::follow(this, [this] { relabel(); });
}

// Building

SettingsForm::Row SettingsForm::addRow(QWidget *box, const char *captionId)
{
    auto *widget = new QWidget(box);
    const Row row{widget, makeCaption(captionId), makeLayout<QHBoxLayout>(widget, 0)};
    row.caption->setFixedWidth(kCaptionWidth);
    row.controls->addWidget(row.caption);
    // The equal stretch divides a box among its visible rows, so setting the height of the box is
    // enough to place them. The cast relies on makeBox() having given the box a QVBoxLayout.
    static_cast<QVBoxLayout *>(box->layout())->addWidget(widget, 1);
    return row;
}

SettingsForm::Row SettingsForm::addChoices(QWidget *box, const char *captionId,
                                           RadioButtonGroup *group, const QList<Choice> &choices)
{
    const Row row = addRow(box, captionId);
    // The choices of all rows line up; four short ones take half a column each.
    const int width = choices.size() > 3 ? kChoiceWidth / 2 : kChoiceWidth;
    for (const Choice &choice : choices) {
        // The cell holds the column's width while the radio keeps its natural one at the left, so
        // empty space beside a short label is not part of the button.
        auto *cell = makeLayout<QGridLayout>(nullptr, 0);
        cell->setColumnMinimumWidth(0, width);
        cell->addWidget(addRadio(group, choice.value, choice.label), 0, 0, Qt::AlignLeft);
        row.controls->addLayout(cell);
    }
    row.controls->addStretch(1);
    return row;
}

// Makes five rows, three of which offer() hides for HLS. kTopRows and kHlsTopRows in BoxHeights
// stand for the 5 and the 2 that remain, so a row added here has to be counted there too.
void SettingsForm::buildStreamBox()
{
    QWidget *box = m_boxSettingsTop;

    Style::setName(slSigBufferSize, "SettingsBufferSlider");
    slSigBufferSize->setSingleStep(SettingsOptions::kBufferStep);
    slSigBufferSize->setTickInterval(SettingsOptions::kBufferStep);
    addRow(box, QT_TRID_NOOP("settings.buffer")).controls->addWidget(slSigBufferSize, 1);

    cbConnProtocol->setRowCount(9);
    cbConnProtocol->setFixedSize(74, kControlHeight);
    auto *chooser = makeLayout<QGridLayout>(nullptr, 0);
    auto *stepped = makeLayout<QHBoxLayout>(nullptr, kControlGap);
    stepped->addWidget(navConProtLeft);
    stepped->addWidget(cbConnProtocol);
    stepped->addWidget(navConProtRight);
    // The minimum width keeps the auto-find box in the second column even when offer() hides the
    // arrows and the list alone takes just 74.
    chooser->setColumnMinimumWidth(0, kChoiceWidth);
    chooser->addLayout(stepped, 0, 0, Qt::AlignLeft);
    const Row protocol = addRow(box, QT_TRID_NOOP("settings.protocol"));
    protocol.controls->addLayout(chooser);
    protocol.controls->addWidget(
        captioned(cConnProtocolAutoFind, QT_TRID_NOOP("settings.protocolAutoFind")));
    protocol.controls->addStretch(1);
    m_ownProtocolRows.append(protocol.widget);

    nsStreamCount->setMaxValue(SettingsOptions::kMaxStreamCount);
    // Rows made here join the list that offer() hides for HLS. The channel gets its maximum in
    // offer(), because that depends on the options.
    const auto addStepper = [&](const char *captionId, JexSpinner *stepper) {
        const Row row = addRow(box, captionId);
        row.controls->addWidget(stepper);
        row.controls->addStretch();
        m_ownProtocolRows.append(row.widget);
    };
    addStepper(QT_TRID_NOOP("settings.streamCount"), nsStreamCount);
    addStepper(QT_TRID_NOOP("settings.streamChannel"), nsStreamChannel);

    addChoices(box, QT_TRID_NOOP("settings.keyFrames"), rbgJustKeyFrames,
               {{KeyFramesYes, QT_TRID_NOOP("settings.yes")},
                {KeyFramesNo, QT_TRID_NOOP("settings.no")},
                {KeyFramesAuto, QT_TRID_NOOP("settings.auto")}});
}

// The radio values are the same constants that the draft holds, so select() needs no translation.
// Rows that presentDisplay() shows or hides are kept in members; the one for a start by one click
// is not, as it stays in the box throughout.
void SettingsForm::buildDisplayBox()
{
    QWidget *box = m_boxMiddle;
    const QList<Choice> yesOrNo{{1, QT_TRID_NOOP("settings.yes")},
                                {0, QT_TRID_NOOP("settings.no")}};
    const QList<Choice> styles{{GUI_STYLE_WEB, QT_TRID_NOOP("settings.style.classic")},
                               {GUI_STYLE_STB, QT_TRID_NOOP("settings.style.modern")},
                               {GUI_STYLE_STB_TOUCH, QT_TRID_NOOP("settings.style.touch")}};
    const QList<Choice> themes{{COLOR_THEME_DARK, QT_TRID_NOOP("settings.theme.dark")},
                               {COLOR_THEME_LIGHT, QT_TRID_NOOP("settings.theme.light")}};
    const QList<Choice> barSizes{
        {PlayerSettingsVO::CTRL_BTN_SIZEVAR_AUTO, QT_TRID_NOOP("settings.auto")},
        {PlayerSettingsVO::CTRL_BTN_SIZEVAR_1X, u"x1 "_s},
        {PlayerSettingsVO::CTRL_BTN_SIZEVAR_2X, u"x2 "_s}};
    QList<Choice> fontSizes;
    // The size of the list is read before the item goes in, so the labels run 1, 2, 3 and so on,
    // while the value behind each is the real font size.
    for (const int size : SettingsOptions::kFontSizes)
        fontSizes.append({size, QString::number(fontSizes.size() + 1)});

    m_boxGUIStyle = addChoices(box, QT_TRID_NOOP("settings.style"), rbgGUIStyle, styles).widget;
    m_boxColorTheme = addChoices(box, QT_TRID_NOOP("settings.theme"), rbgColorTheme, themes).widget;
    m_boxFontSize =
        addChoices(box, QT_TRID_NOOP("settings.fontSize"), rbgFontSize, fontSizes).widget;
    m_boxCntrlSize =
        addChoices(box, QT_TRID_NOOP("settings.controlSize"), rbgCntrlSize, barSizes).widget;
    m_boxFullScreenMode = addChoices(box, QT_TRID_NOOP("settings.fullScreenInteractive"),
                                     rbgWantFullScreenInteractive, yesOrNo);
    addChoices(box, QT_TRID_NOOP("settings.oneClick"), rbgOneClickChannelStart, yesOrNo);
    m_boxAutoClosePanelsOnPlaying =
        addChoices(box, QT_TRID_NOOP("settings.autoClose"), rbgAutoClosePanelsOnPlaying, yesOrNo)
            .widget;
}

// Makes two rows, the number that kTimeRows in BoxHeights stands for.
void SettingsForm::buildTimeBox()
{
    Style::setName(tiEpgTimeLabel, "epgLocationLabel");
    tiEpgTimeLabel->setFixedSize(86, kControlHeight);
    tiEpgTimeLabel->setMaxChars(kLabelMaxChars);
    tiEpgTimeLabel->setRestrict(uR"(A-Za-zĄČĘĖĮŠŲŪŽąčęėįšųūž0-9\-.!()\[\] )"_s);
    btnVKLocationName->setFixedSize(24, 16);

    QList<JexCombobox::Item> hours;
    // Runs from the largest hour down to the smallest. Hour 0 gets no plus sign, which fits
    // offsetMinutes(): 0 and 30 together mean -30.
    for (int hour = SettingsOptions::kMaxHours; hour >= SettingsOptions::kMinHours; --hour)
        hours.append({QString::asprintf(hour > 0 ? "+%d" : "%d", hour), hour, {}});
    cbEpgTimeHours->setItems(hours);
    cbEpgTimeHours->setRowCount(6);
    cbEpgTimeHours->setFixedSize(55, kControlHeight);
    QList<JexCombobox::Item> minutes;
    for (int minute = 0; minute < 60; minute += SettingsOptions::kMinuteStep)
        minutes.append({QString::asprintf("%02d", minute), minute, {}});
    cbEpgTimeMinutes->setItems(minutes);
    cbEpgTimeMinutes->setFixedSize(50, kControlHeight);

    auto *shifted = makeLayout<QHBoxLayout>(nullptr, 3);
    JexRadioButton *off = addRadio(rbgEpgTimeDelta, 0, QT_TRID_NOOP("settings.epgTime.off"));
    // This radio gets no words, since the location field and the two lists beside it show what it
    // turns on.
    shifted->addWidget(addRadio(rbgEpgTimeDelta, 1, {}));
    shifted->addSpacing(kControlGap / 2);
    shifted->addWidget(tiEpgTimeLabel);
    shifted->addWidget(btnVKLocationName);
    shifted->addStretch();
    shifted->addWidget(cbEpgTimeHours);
    shifted->addWidget(new Label(u":"_s));
    shifted->addWidget(cbEpgTimeMinutes);

    Label *lblLaikoSkirtumas = makeCaption(QT_TRID_NOOP("settings.epgTime.difference"), "note");
    lblLaikoSkirtumas->setTruncating(false);
    auto *grid = makeLayout<QGridLayout>(nullptr, 0);
    // Column 0 is as wide as one choice, so the radio that turns the shift on stands above the
    // second choice of the row below.
    grid->setColumnMinimumWidth(0, kChoiceWidth);
    grid->setColumnStretch(1, 1);
    // The same room above the controls as the small caption takes below keeps them in the middle.
    grid->setRowMinimumHeight(0, 13);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->addWidget(off, 1, 0, Qt::AlignLeft);
    grid->addLayout(shifted, 1, 1);
    grid->addWidget(lblLaikoSkirtumas, 2, 1, Qt::AlignRight | Qt::AlignTop);
    addRow(m_boxTime, QT_TRID_NOOP("settings.epgTime")).controls->addLayout(grid, 1);

    addChoices(m_boxTime, QT_TRID_NOOP("settings.liveByLocation"), rbgLiveByLocation,
               {{1, QT_TRID_NOOP("settings.yes")}, {0, QT_TRID_NOOP("settings.no")}});
}

QLayout *SettingsForm::buildSideColumn(const AgentTraits &build)
{
    // (160 - 140) / 2 leaves 10 on each side, so controls 140 wide fill a column of 160.
    const int inset = (kSideColumnWidth - kSideWidth) / 2;
    const QMargins margins{inset, 0, inset, 0};

    QList<JexCombobox::Item> languages;
    for (const LanguageOption &language : SettingsOptions::languages(build)) {
        languages.append({language.label.toString(), language.id,
                          QIcon(assetPath(u"images/flags/%1.svg"_s.arg(language.icon)))});
    }
    cbLocale->setItems(languages);
    cbLocale->setFixedSize(kSideWidth, kControlHeight);
    Style::setName(cbLocale, "comboBoxLanguage");
    auto *language = makeLayout<QVBoxLayout>(m_boxLanguage, 4, margins);
    language->addWidget(makeCaption(QT_TRID_NOOP("settings.language")));
    language->addWidget(cbLocale);
    // resizeMiddleBoxes() sets the height of this box to suit the left column; the stretch takes
    // what the caption and the list do not need.
    language->addStretch();

    auto *buttons = makeLayout<QVBoxLayout>(m_boxSideButtons, 4, margins);
    buttons->addWidget(captioned(btnRestore, QT_TRID_NOOP("settings.restore")));
    buttons->addWidget(captioned(btnChangePassword, QT_TRID_NOOP("settings.changePassword")));
    buttons->addWidget(captioned(btnChangePinCode, QT_TRID_NOOP("settings.changePin")));
    buttons->addStretch();
    // The size is taken once, so a text that is set later does not change the button's width and
    // has to fit into it.
    for (MLButton *button : {btnRestore, btnChangePassword, btnChangePinCode})
        button->setFixedSize(button->sizeHint());
    // The build settles this for good: offer() enables or disables the button but does not show
    // it.
    btnChangePassword->setHidden(!build.offersPasswordChange);

    btnLogout->setFixedSize(kSideWidth, kButtonHeight);
    makeLayout<QVBoxLayout>(m_btnLogoutBox, 0, margins)
        ->addWidget(captioned(btnLogout, QT_TRID_NOOP("settings.logout")));

    auto *column = makeLayout<QVBoxLayout>(nullptr, BoxHeights::kBoxGap);
    column->addWidget(m_boxLanguage);
    column->addWidget(m_boxSideButtons);
    // Holds the logout box at the bottom of the column, whatever heights the two boxes above it
    // get.
    column->addStretch();
    column->addWidget(m_btnLogoutBox);
    return column;
}

QWidget *SettingsForm::buildButtonBar()
{
    auto *bar = new QWidget(this);
    Style::setName(bar, "SettingsSetttingsBottom");
    bar->setFixedHeight(kButtonBarHeight);
    auto *row = makeLayout<QHBoxLayout>(bar, 20);
    row->addStretch();
    row->addWidget(captioned(btnSave, QT_TRID_NOOP("settings.save")));
    row->addWidget(captioned(btnClose, QT_TRID_NOOP("settings.close")));
    row->addStretch();
    for (Button *button : {btnSave, btnClose})
        button->setFixedSize(240, kButtonHeight);
    return bar;
}

// Registered with Texts::follow() and also called by offer(), because the tips depend on the
// options and on which buttons are enabled as well as on the texts.
void SettingsForm::relabel()
{
    const auto tip = [](QWidget *widget, bool shown, const QString &text) {
        widget->setToolTip(shown ? text : QString());
    };
    tip(btnLogout, btnLogout->isEnabled(), qtTrId("settings.logout.toolTip"));
    tip(btnChangePassword, btnChangePassword->isEnabled(),
        qtTrId("settings.changePassword.toolTip"));
    // The other way round from the two above: this tip goes with choices that are disabled, so it
    // is shown when the mode is not on offer.
    tip(m_boxFullScreenMode.caption, !m_options.offersInteractiveFullScreen,
        qtTrId("settings.need113Flash"));
    btnRestore->setToolTip(qtTrId("settings.restore.toolTip"));
    btnVKLocationName->setToolTip(qtTrId("settings.epgTimeDeltaLocation.toolTip"));
    tiEpgTimeLabel->setPlaceholderText(qtTrId("settings.notSet"));
}

// Showing

void SettingsForm::offer(const SettingsOptions &options, bool isDemo)
{
    m_options = options;

    QStringList ticks;
    // Labels start at the least buffer and not at a round number: a range from 5 to 30 would read
    // 5, 15, 25, with none at the upper end.
    for (int tick = options.minBuffer(); tick <= options.maxBuffer(); tick += kTickLabelStep)
        ticks.append(QString::number(tick));
    slSigBufferSize->setRange(options.minBuffer(), options.maxBuffer());
    slSigBufferSize->setLabels(ticks);
    navConProtLeft->setVisible(options.isLimitedRuntime);
    navConProtRight->setVisible(options.isLimitedRuntime);
    nsStreamChannel->setMaxValue(options.maxStreamChannel());
    for (QWidget *row : std::as_const(m_ownProtocolRows))
        row->setVisible(!options.playsHls);

    // Hiding alone would not do: resizeMiddleBoxes() counts enabled rows, and those of a disabled
    // box count as disabled. A middle box that is not offered thus gets 0 rows and the height 0.
    const auto provide = [](QWidget *widget, bool offered) {
        widget->setVisible(offered);
        widget->setEnabled(offered);
    };
    provide(m_boxMiddle, options.offersDisplay);
    provide(m_boxTime, options.offersTimeShift);
    provide(m_boxLanguage, options.offersLanguage);
    provide(btnChangePinCode, options.offersPinChange);
    rbgWantFullScreenInteractive->setEnabled(options.offersInteractiveFullScreen);
    m_btnLogoutBox->setContentsMargins(0, 0, 0, options.offersPinChange ? 5 : 0);

    // Both buttons need their new state before relabel(), which gives a tip to an enabled button
    // and takes it from a disabled one.
    btnLogout->setEnabled(!isDemo);
    btnChangePassword->setEnabled(!isDemo);
    relabel();
}

void SettingsForm::present(const SettingsDraft &draft)
{
    presentStream(draft);
    // Switches the rows of the middle box on and off, so it has to come before
    // resizeMiddleBoxes(), which counts them.
    presentDisplay(draft);
    presentTimeShift(draft);
    resizeMiddleBoxes();
}

void SettingsForm::presentStream(const SettingsDraft &draft)
{
    slSigBufferSize->setValue(draft.buffer());

    QList<JexCombobox::Item> protocols;
    for (const ProtocolOption &protocol : draft.protocols())
        protocols.append({protocol.label, protocol.data, {}});
    // New items would close the list while the user steps through it.
    constexpr auto label = &JexCombobox::Item::label;
    // Lists with the same labels in the same order count as equal and are left in place; the data
    // behind the labels is not compared.
    if (!std::ranges::equal(protocols, cbConnProtocol->items(), {}, label, label))
        cbConnProtocol->setItems(protocols);
    cbConnProtocol->selectData(draft.protocol());
    // Auto-find fixes the protocol in the draft, so the list shows it but takes no choice until
    // auto-find is off.
    cbConnProtocol->setEnabled(!draft.autoFind());
    cConnProtocolAutoFind->setSelected(draft.autoFind());

    nsStreamCount->setValue(draft.plain.streamCount);
    nsStreamCount->setEnabled(draft.canChooseStreamCount());
    nsStreamChannel->setValue(draft.streamChannel());
    nsStreamChannel->setEnabled(draft.usesOwnProtocol());
    select(rbgJustKeyFrames, draft.keyFrames());
    // Matches applyProtocolRule(), which turns "Yes" into Auto under CONN_PROT_HSP; the other two
    // choices stay open.
    rbgJustKeyFrames->button(KeyFramesYes)->setEnabled(draft.usesOwnProtocol());
}

void SettingsForm::presentDisplay(const SettingsDraft &draft)
{
    const SettingsDraft::Plain &plain = draft.plain;
    select(rbgGUIStyle, plain.guiStyle);
    select(rbgColorTheme, plain.colorTheme);
    select(rbgFontSize, plain.fontSize);
    select(rbgCntrlSize, plain.cntrlBarSize);
    select(rbgWantFullScreenInteractive, plain.wantFullScreenInteractive);
    select(rbgOneClickChannelStart, plain.oneClickChannelStart);
    select(rbgAutoClosePanelsOnPlaying, plain.autoClosePanelsOnPlaying);

    setRowShown(m_boxGUIStyle, m_options.offersStyle);
    // isClassic() looks at the style chosen in the draft, so these rows react as soon as the user
    // picks another style and not only after Save.
    setRowShown(m_boxColorTheme, draft.isClassic());
    setRowShown(m_boxFontSize, draft.isClassic());
    setRowShown(m_boxCntrlSize, m_options.inPage);
    setRowShown(m_boxFullScreenMode.widget, m_options.inPage);
    setRowShown(m_boxAutoClosePanelsOnPlaying, m_options.inPage && draft.isClassic());
}

void SettingsForm::presentTimeShift(const SettingsDraft &draft)
{
    const bool on = draft.isTimeShiftOn();
    // The bool becomes 0 or 1, the values given to the two radios in buildTimeBox().
    select(rbgEpgTimeDelta, on);
    // The field is left alone when it already shows the draft's label, so presenting again during
    // typing does not set the text anew.
    if (tiEpgTimeLabel->text() != draft.plain.epgTimeLabel)
        tiEpgTimeLabel->setText(draft.plain.epgTimeLabel);
    cbEpgTimeHours->selectData(draft.hours());
    cbEpgTimeMinutes->selectData(draft.minutes());
    select(rbgLiveByLocation, draft.plain.liveByLocation);

    tiEpgTimeLabel->setEnabled(on);
    btnVKLocationName->setEnabled(on);
    cbEpgTimeHours->setEnabled(on);
    cbEpgTimeMinutes->setEnabled(on);
    rbgLiveByLocation->setEnabled(draft.canChooseLiveByLocation());
    // With the shift off the field is disabled, and an error tip still on it would point at
    // something the user cannot edit.
    if (!on && !tiEpgTimeLabel->toolTip().isEmpty())
        tiEpgTimeLabel->setErrorTip({});
}

// A row is disabled from the moment it begins to fade, so that the focus passes it by.
void SettingsForm::setRowShown(QWidget *row, bool shown)
{
    // Asks for the row's own state, leaving out that of m_boxMiddle, which offer() may have
    // disabled; isEnabled() would then be false for each row. Returning here also keeps a repeated
    // present() from starting the same fade again.
    if (row->isEnabledTo(m_boxMiddle) == shown)
        return;
    row->setEnabled(shown);
    // A fade would go unseen while the form is hidden, so the row gets its final state directly.
    if (!isVisible())
        row->setVisible(shown);
    else if (shown)
        Effects::fadeIn(row);
    else
        Effects::fadeOut(row);
}

void SettingsForm::resizeEvent(QResizeEvent *)
{
    // Forgetting the old heights has two effects: the new ones cannot compare equal, as a computed
    // top is at least 54, and they are set without animation, so the boxes keep up with the form
    // while it is being resized.
    m_heights = {};
    resizeMiddleBoxes();
}

void SettingsForm::resizeMiddleBoxes()
{
    const auto rows = m_boxMiddle->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // A row that is fading out is still visible but already disabled, so the box starts to shrink
    // together with the fade.
    const auto middleRows = std::ranges::count_if(rows, &QWidget::isEnabled);
    // A form 480 high leaves 480 - 68 - 8 = 404. With all boxes and 7 middle rows the least
    // heights and gaps need 402, so 2 are left to share out.
    const int room = height() - kButtonBarHeight - kContentMargins.top();
    const BoxHeights heights = BoxHeights::of(m_options, int(middleRows), room);
    if (heights == m_heights)
        return;

    // The first heights after a resize or after construction are set directly; later changes glide
    // if the form can be seen.
    const bool animated = isVisible() && m_heights != BoxHeights();
    m_heights = heights;
    const std::pair<QWidget *, int> boxes[] = {{m_boxSettingsTop, heights.top},
                                               {m_boxMiddle, heights.middle},
                                               {m_boxTime, heights.time},
                                               {m_boxLanguage, heights.language},
                                               {m_boxSideButtons, heights.sideButtons}};
    // Only the heights are decided here. The animated way needs a full size, so it is given the
    // box's present width.
    for (const auto &[box, height] : boxes) {
        if (animated)
            Effects::resize(box, {box->width(), height});
        else
            box->setFixedHeight(height);
    }
}

} // namespace orvelin
