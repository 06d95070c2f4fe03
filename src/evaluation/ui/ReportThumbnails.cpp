/*
 * Lists the pages of a report as numbered pictures and reports which one is chosen. The model
 * hands out row numbers and icons on request and draws a page's picture the first time the view
 * asks for it. Making a row current, by the user or by setCurrentPage(), runs through the
 * selection model and leaves as pageChosen().
 */
#include "evaluation/ui/ReportThumbnails.h"

#include "controls/HouseLook.h"
#include "evaluation/page/ReportPage.h"
#include "evaluation/page/ReportPainter.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int PictureWidth = 110;
const QColor PaperEdge(0xDA, 0xDA, 0xDA);

// The page on paper with a one-pixel border and shadow.
QPixmap thumbnailOf(const ReportPage &page)
{
    // The width is fixed and the height follows the page's proportions in whole numbers: a page
    // 21000 wide and 29700 high becomes 110 x 155. Both qMax calls guard the edges: no division by
    // zero and no picture of height 0.
    const QSize paper(PictureWidth, qMax(1, PictureWidth * page.height() / qMax(1, page.width())));
    QPixmap picture(paper + QSize(2, 2));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(2, 2), paper), PaperEdge);
    painter.drawImage(QPoint(0, 0), ReportPainter::pageImage(page, paper));
    painter.setPen(PaperEdge);
    painter.drawRect(QRect(QPoint(0, 0), paper).adjusted(0, 0, -1, -1));
    return picture;
}

// The chosen page is marked by its item's colour; its picture stays as it is.
QIcon iconOf(const QPixmap &picture)
{
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    // Without its own picture for the selected state, Qt would derive a tinted one.
    icon.addPixmap(picture, QIcon::Selected);
    return icon;
}

class ThumbnailModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setDocument(std::shared_ptr<const ReportDocument> document)
    {
        beginResetModel();
        FDocument = std::move(document);
        // Icons are stored by row number alone, so pictures left from the previous document would
        // show up for the new one's rows.
        FPictures.clear();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() || !FDocument ? 0 : int(FDocument->pages.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !FDocument)
            return {};
        if (role == Qt::DisplayRole)
            return QString::number(index.row() + 1);
        if (role != Qt::DecorationRole)
            return {};
        auto known = FPictures.find(index.row());
        if (known == FPictures.end())
            known = FPictures.insert(index.row(), iconOf(thumbnailOf(FDocument->pages[std::size_t(index.row())])));
        return known.value();
    }

private:
    std::shared_ptr<const ReportDocument> FDocument;
    // Filled from data(), which is const, hence mutable.
    mutable QHash<int, QIcon> FPictures;
};

} // namespace

ReportThumbnails::ReportThumbnails(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("ThumbnailPreview"));
    setModel(new ThumbnailModel(this));
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setIconSize(QSize(PictureWidth + 2, PictureWidth * 2));
    setSpacing(6);
    // The view may take one item's size for all, so laying out the list does not ask for every
    // page's picture.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QListView { background: %1; }"
                                 "QListView::item:selected { background: %2; color: white; }")
                      .arg(HouseLook::css(HouseLook::WindowBack), HouseLook::css(HouseLook::ThumbSelection)));
    // setModel() creates the selection model, so this connection has to come after it; another
    // setModel() would replace that object and leave the signal unconnected.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            emit pageChosen(current.row());
    });
}

void ReportThumbnails::setDocument(std::shared_ptr<const ReportDocument> document)
{
    static_cast<ThumbnailModel *>(model())->setDocument(std::move(document));
    // The reset has cleared the current row, so this emits pageChosen(0) even if page 0 was
    // current before. An empty document has no row 0 and emits nothing.
    setCurrentPage(0);
}

void ReportThumbnails::setCurrentPage(int page)
{
    const QModelIndex index = model()->index(page, 0);
    if (index.isValid())
        setCurrentIndex(index);
}
