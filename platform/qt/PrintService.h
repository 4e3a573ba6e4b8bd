// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLocale;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace lotto {

// One text to print, in a box given in points from the top-left corner of
// the printable area. A text wider than its box is cut short with an
// ellipsis rather than run past it.
struct PrintText {
    QString text;
    QRectF box;
    QFont font;  // with its size in points
    QColor colour;
    Qt::Alignment alignment;
};

using PrintPage = std::vector<PrintText>;

// Writes a printed file's bytes under its name; false when they are not all
// there. The caller's own safe file writing, so a print to a file keeps the
// promises of a save.
using PrintFileWriter = std::function<bool(const QString& fileName, const QByteArray& bytes)>;

// The system's printing as a command uses it: HasPrinter, ShowPrintDialog,
// then read the printable size of the paper chosen and print the pages laid
// out for it. Behind an interface so window tests can answer the dialog.
class PrintService {
public:
    virtual ~PrintService() = default;

    // False when the system offers nothing to print on, and the dialog
    // would show nothing.
    virtual bool HasPrinter() = 0;
    // Modal; false when the user cancelled.
    virtual bool ShowPrintDialog(QWidget* owner) = 0;
    // The printable area of the chosen paper, in points.
    virtual QSizeF PrintableSize() = 0;
    // False when the printer did not take the pages, or the file printed to
    // could not be written. A print to a file is made in memory whole and
    // handed to `writeFile`; nothing is written when it cannot be made.
    [[nodiscard]] virtual bool PrintPages(const std::vector<PrintPage>& pages,
                                          const PrintFileWriter& writeFile) = 0;
};

// Paints the pages on the device, one after the other, each text in its own
// colour whatever the device drew before. False when the device took them
// not all.
[[nodiscard]] bool PaintPages(QPagedPaintDevice& device, const std::vector<PrintPage>& pages);

// The paper where no printer chooses one: Letter in the regions that use
// it, A4 everywhere else.
QPageSize::PageSizeId LocalPaperSize(const QLocale& locale);

// On QPrinter and the system's print dialog (Qt's own on Linux, with its
// "Print to File (PDF)", the native one on Windows). The printer is made on
// first use and kept, so the dialog offers the choices of the last print in
// this run; on the paper of the user's locale when no printer sets one.
class QtPrintService : public PrintService {
public:
    QtPrintService();
    ~QtPrintService() override;

    bool HasPrinter() override;
    bool ShowPrintDialog(QWidget* owner) override;
    QSizeF PrintableSize() override;
    [[nodiscard]] bool PrintPages(const std::vector<PrintPage>& pages,
                                  const PrintFileWriter& writeFile) override;

protected:
    QPrinter& Printer();

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace lotto
