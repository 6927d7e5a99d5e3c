#include "player/TouchInfoScreen.h"

#include "platform/media/ChromeAssets.h"
#include "platform/ui/Effects.h"
#include "player/PlaybackState.h"
#include "player/PlaybackStatus.h"
#include "player/VideoView.h"

#include <QPainter>

namespace orvelin {

namespace {

enum Glyph { BackFar, Back, Forward, ForwardFar, Play, Pause, Information };

constexpr int kBands = 3;
constexpr int kColumns = 5;
constexpr int kMiddleColumn = 2;
/// Of a band's height.
constexpr qreal kPictureSize = 0.5;
constexpr qreal kInitialGrowth = 0.6;

} // namespace

TouchInfoScreen::TouchInfoScreen(QWidget *parent)
    : QWidget(parent)
    , m_picBottom(ChromeAssets().picture(AssetIDs::PLAYER_CONTROLS + AssetIDs::LARGE))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TouchInfoScreen::init(int stageHeight, int stageWidth, const VideoView &view,
                           const PlaybackState &playing)
{
    const auto picture = [&](Glyph which) { return view.getJumDisplayObject(which); };
    m_picInfo = picture(Information);
    if (playing.playbackStatus().playerPaused)
        m_columns[kMiddleColumn] = picture(Play);
    else
        m_columns = {picture(BackFar), picture(Back), picture(Pause), picture(Forward),
                     picture(ForwardFar)};

    positionForm(stageHeight, stageWidth);
    Effects::setOpacity(this, 1);
    show();
    m_growth = kInitialGrowth;
    Effects::animate(this, u"scaleOn"_s, [this](qreal progress) {
        m_growth = kInitialGrowth + (1 - kInitialGrowth) * progress;
        update();
    });
}

void TouchInfoScreen::fadeOutForm()
{
    Effects::fadeOut(this);
}

QRect TouchInfoScreen::columnRect(int column) const
{
    const int band = height() / kBands;
    const int side = width() / kColumns;
    const int middle = width() - (kColumns - 1) * side;
    const int x = column * side + (column > kMiddleColumn ? middle - side : 0);
    return {x, band, column == kMiddleColumn ? middle : side, height() - 2 * band};
}

void TouchInfoScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int band = height() / kBands;
    const int side = qRound(band * kPictureSize * m_growth);
    const auto draw = [&](const QIcon &picture, const QRect &region) {
        QRect square(0, 0, side, side);
        square.moveCenter(region.center());
        picture.paint(&painter, square);
    };

    draw(m_picInfo, {0, 0, width(), band});
    for (int column = 0; column < kColumns; ++column)
        draw(m_columns.at(column), columnRect(column));
    draw(m_picBottom, {0, height() - band, width(), band});
}

} // namespace orvelin
