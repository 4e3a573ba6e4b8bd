// SPDX-License-Identifier: MIT
#include "PrintService.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace lotto {
namespace {

QRectF InDevicePixels(const QRectF& points, double pixelsPerPoint)
{
    return {points.left() * pixelsPerPoint, points.top() * pixelsPerPoint,
            points.width() * pixelsPerPoint, points.height() * pixelsPerPoint};
}

void Paint(QPainter& painter, const PrintText& text, double pixelsPerPoint)
{
    // The font keeps its size in points: the painter converts it at the
    // printer's resolution, so only the boxes need converting here.
    painter.setFont(text.font);
    painter.setPen(text.colour);
    const QRectF box = InDevicePixels(text.box, pixelsPerPoint);
    const QString shown = QFontMetricsF(text.font, painter.device())
                              .elidedText(text.text, Qt::ElideRight, box.width());
    painter.drawText(box, static_cast<int>(text.alignment | Qt::AlignVCenter), shown);
}

}  // namespace

QtPrintService::QtPrintService() = default;
QtPrintService::~QtPrintService() = default;

QPrinter& QtPrintService::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The name of the job in the queue, and of the file Print to File offers.
        printer_->setDocName(QStringLiteral("Lotto sets"));
    }
    return *printer_;
}

bool QtPrintService::ShowPrintDialog(QWidget* owner)
{
    QPrintDialog dialog(&Printer(), owner);
    // The sets are printed whole: no page ranges, no selection.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

QSizeF QtPrintService::PrintableSize()
{
    return Printer().pageLayout().paintRect(QPageLayout::Point).size();
}

bool QtPrintService::PrintPages(const std::vector<PrintPage>& pages)
{
    QPrinter& printer = Printer();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double pixelsPerPoint = printer.resolution() / 72.0;
    bool taken = true;
    for (std::size_t i = 0; i < pages.size() && taken; ++i) {
        if (i > 0)
            taken = printer.newPage();
        for (const PrintText& text : pages[i])
            Paint(painter, text, pixelsPerPoint);
    }
    taken = painter.end() && taken;
    return taken && printer.printerState() != QPrinter::Error;
}

}  // namespace lotto
