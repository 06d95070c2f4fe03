#pragma once

#include <QListView>

#include <memory>

struct ReportDocument;

// One small picture per page of a report; choosing one shows that page.
// Pictures are drawn when first shown, so long reports open at once.
class ReportThumbnails final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportThumbnails)

public:
    explicit ReportThumbnails(QWidget *parent = nullptr);

    void setDocument(std::shared_ptr<const ReportDocument> document);
    void setCurrentPage(int page);

Q_SIGNALS:
    void pageChosen(int aPage);
};
