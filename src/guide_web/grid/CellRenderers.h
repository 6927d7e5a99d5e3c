#pragma once

#include "guide/GuideRow.h"
#include "guide_web/grid/RowLook.h"

#include <QAbstractItemDelegate>

class QTextLayout;

/// The cells of the web guide panel's grids. None keeps anything from one row to the next.
namespace orvelin {

class InfoGrid;
struct PanelContext;

/// Draws one column of `grid`, whose child it is, over the row's bar.
class CellRenderer : public QAbstractItemDelegate
{
public:
    CellRenderer(const PanelContext &panel, InfoGrid *grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const final;

protected:
    virtual void paintCell(QPainter &painter, const QRect &cell, const GuideRow &row,
                           RowLook look) const = 0;

    const InfoGrid &grid() const { return *m_grid; }
    /// Not yet in the very instant at which it starts.
    bool hasStarted(const GuideRow &row) const;
    /// Under the panel's time shift; empty for a row without a readable start.
    QString startText(const GuideRow &row, QStringView format) const;

private:
    const PanelContext &m_panel;
    const InfoGrid *m_grid;
};

class TextRenderer : public CellRenderer
{
public:
    using CellRenderer::CellRenderer;

    virtual QString text(const GuideRow &row) const = 0;
    virtual QColor color(const GuideRow &row, RowLook look) const;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;

protected:
    /// Otherwise the text is one line, which may run on to the edge of its cell.
    virtual bool wraps() const { return false; }

private:
    void paintCell(QPainter &painter, const QRect &cell, const GuideRow &row,
                   RowLook look) const final;
    /// Breaks the text into lines for a cell of this width, and returns their height.
    int layOut(QTextLayout &layout, int cellWidth) const;
};

class EpgTimeTextRenderer final : public TextRenderer
{
public:
    using TextRenderer::TextRenderer;

    QString text(const GuideRow &row) const override { return startText(row, u"HH:mm"); }
};

class EpgTitleTextRenderer final : public TextRenderer
{
public:
    using TextRenderer::TextRenderer;

    QString text(const GuideRow &row) const override { return row.title; }

private:
    bool wraps() const override { return true; }
};

/// For the light theme, whose text colour it keeps.
class DateTimeStrRenderer : public TextRenderer
{
public:
    using TextRenderer::TextRenderer;

    QString text(const GuideRow &row) const final { return startText(row, u"MM/dd HH:mm"); }
    QColor color(const GuideRow &row, RowLook look) const override;
};

/// For the dark theme.
class DateTimeStrTextRenderer final : public DateTimeStrRenderer
{
public:
    using DateTimeStrRenderer::DateTimeStrRenderer;

    QColor color(const GuideRow &row, RowLook look) const override;
};

/// A cell with a small picture, over which the pointer is a hand.
class PictureRenderer : public CellRenderer
{
public:
    using CellRenderer::CellRenderer;

    virtual bool hasPicture(const GuideRow &) const { return true; }
    virtual QString toolTip(const GuideRow &) const { return {}; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;

protected:
    virtual void paintPicture(QPainter &painter, const QRectF &rect, const GuideRow &row,
                              RowLook look) const = 0;

private:
    void paintCell(QPainter &painter, const QRect &cell, const GuideRow &row,
                   RowLook look) const final;
};

/// The play picture, or the rank of a ranked programme; nothing before the programme has started.
class PlayImageRenderer final : public PictureRenderer
{
public:
    using PictureRenderer::PictureRenderer;

    bool hasPicture(const GuideRow &row) const override { return hasStarted(row); }

private:
    void paintPicture(QPainter &painter, const QRectF &rect, const GuideRow &row,
                      RowLook look) const override;
};

/// Marks a bookmark that another user has sent.
class BookmarkSourceRenderer final : public PictureRenderer
{
public:
    using PictureRenderer::PictureRenderer;

    bool hasPicture(const GuideRow &row) const override { return !row.refUserEmail.isEmpty(); }
    QString toolTip(const GuideRow &row) const override;

private:
    void paintPicture(QPainter &painter, const QRectF &rect, const GuideRow &row,
                      RowLook look) const override;
};

class SearchIconRenderer final : public PictureRenderer
{
public:
    using PictureRenderer::PictureRenderer;

    QString toolTip(const GuideRow &row) const override;

private:
    void paintPicture(QPainter &painter, const QRectF &rect, const GuideRow &row,
                      RowLook look) const override;
};

class RemoveImageRenderer final : public PictureRenderer
{
public:
    using PictureRenderer::PictureRenderer;

    QString toolTip(const GuideRow &row) const override;

private:
    void paintPicture(QPainter &painter, const QRectF &rect, const GuideRow &row,
                      RowLook look) const override;
};

} // namespace orvelin
