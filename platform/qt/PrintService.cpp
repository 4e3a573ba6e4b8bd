// SPDX-License-Identifier: MIT
#include "PrintService.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <array>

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

// Qt's PDF engine tells neither a short write nor an output it could not
// open, and opens a FIFO as its file, waiting for a reader: the PDF is made
// in memory, with the printer's page layout, and written as the caller
// writes its files.
bool PrintToPdfFile(const QPrinter& printer, const std::vector<PrintPage>& pages,
                    const PrintFileWriter& writeFile)
{
    QBuffer bytes;
    if (!bytes.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&bytes);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (!PaintPages(writer, pages))
            return false;
    }
    return writeFile(printer.outputFileName(), bytes.data());
}

#ifndef Q_OS_WIN
// Qt's own dialog checks the file it is to print to by opening it: a FIFO
// there holds the window until something reads it, and a dangling link
// leaves an empty file where it points and is itself removed. This check
// opens nothing and asks what Qt's asks, in Qt's words; whether the file can
// be written shows when it is. Qt's other checks still run, with the file
// field off for them, so they leave the file alone.
bool FileNameConfirmed(QPrintDialog& dialog, const QString& typed)
{
    const QString path =
        QDir::isRelativePath(typed) ? QDir::homePath() + QDir::separator() + typed : typed;
    const QFileInfo file(path);
    if (file.isDir()) {
        QMessageBox::warning(
            &dialog, dialog.windowTitle(),
            QPrintDialog::tr("%1 is a directory.\nPlease choose a different file name.")
                .arg(typed));
        return false;
    }
    if (file.exists() && !file.isWritable()) {
        QMessageBox::warning(
            &dialog, dialog.windowTitle(),
            QPrintDialog::tr("File %1 is not writable.\nPlease choose a different file name.")
                .arg(typed));
        return false;
    }
    return !file.exists() ||
           QMessageBox::question(
               &dialog, dialog.windowTitle(),
               QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(typed),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void CheckFileWithoutOpeningIt(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!buttons || !fileName)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
        if (fileName->isEnabled() && !FileNameConfirmed(dialog, fileName->text()))
            return;
        const bool printToFile = fileName->isEnabled();
        fileName->setEnabled(false);
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
            dialog.accept();
        fileName->setEnabled(printToFile);
    });
}
#endif

}  // namespace

bool PaintPages(QPagedPaintDevice& device, const std::vector<PrintPage>& pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Qt's PDF engine, under the Linux printers too, keeps the pen of its
    // last job, while a new painter takes its own default pen for the
    // engine's and passes on only a pen that differs from it: a second job's
    // first black texts would come out in the first job's last colour. A pen
    // unlike the default makes the job's first own pen reach the engine.
    painter.setPen(Qt::NoPen);
    const double pixelsPerPoint = device.logicalDpiX() / 72.0;
    bool taken = true;
    for (std::size_t i = 0; i < pages.size() && taken; ++i) {
        if (i > 0)
            taken = device.newPage();
        for (const PrintText& text : pages[i])
            Paint(painter, text, pixelsPerPoint);
    }
    return painter.end() && taken;
}

QPageSize::PageSizeId LocalPaperSize(const QLocale& locale)
{
    // The regions that print on US Letter, as the Unicode CLDR lists them.
    static constexpr std::array kLetterRegions{
        QLocale::Belize,       QLocale::Canada,     QLocale::Chile,       QLocale::Colombia,
        QLocale::CostaRica,    QLocale::ElSalvador, QLocale::Guatemala,   QLocale::Mexico,
        QLocale::Nicaragua,    QLocale::Panama,     QLocale::Philippines, QLocale::PuertoRico,
        QLocale::UnitedStates, QLocale::Venezuela,
    };
    return std::find(kLetterRegions.begin(), kLetterRegions.end(), locale.territory()) !=
                   kLetterRegions.end()
               ? QPageSize::Letter
               : QPageSize::A4;
}

QtPrintService::QtPrintService() = default;
QtPrintService::~QtPrintService() = default;

QPrinter& QtPrintService::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The name of the job in the queue, and of the file Print to File offers.
        //: The name of the print job in the system's printer queue.
        printer_->setDocName(QCoreApplication::translate("PrintService", "Lotto sets"));
        // Without a printer Qt prints on A4 wherever the user lives.
        if (printer_->outputFormat() == QPrinter::PdfFormat ||
            !printer_->pageLayout().pageSize().isValid())
            printer_->setPageSize(QPageSize(LocalPaperSize(QLocale())));
    }
    return *printer_;
}

bool QtPrintService::HasPrinter()
{
#ifdef Q_OS_WIN
    // Windows' dialog offers the installed printers only, and with none
    // Qt's shows nothing at all.
    return !QPrinterInfo::availablePrinterNames().isEmpty();
#else
    // Qt's own dialog always offers printing to a PDF file.
    return true;
#endif
}

bool QtPrintService::ShowPrintDialog(QWidget* owner)
{
    QPrintDialog dialog(&Printer(), owner);
    // The sets are printed whole: no page ranges, no selection.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
#ifndef Q_OS_WIN
    CheckFileWithoutOpeningIt(dialog);
#endif
    return dialog.exec() == QDialog::Accepted;
}

QSizeF QtPrintService::PrintableSize()
{
    return Printer().pageLayout().paintRect(QPageLayout::Point).size();
}

bool QtPrintService::PrintPages(const std::vector<PrintPage>& pages,
                                const PrintFileWriter& writeFile)
{
    QPrinter& printer = Printer();
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return PrintToPdfFile(printer, pages, writeFile);
    return PaintPages(printer, pages) && printer.printerState() != QPrinter::Error;
}

}  // namespace lotto
