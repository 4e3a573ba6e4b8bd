// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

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

// The system's printing as a command uses it: ShowPrintDialog, then read the
// printable size of the paper chosen and print the pages laid out for it.
// Behind an interface so window tests can answer the dialog.
class PrintService {
public:
    virtual ~PrintService() = default;

    // Modal; false when the user cancelled.
    virtual bool ShowPrintDialog(QWidget* owner) = 0;
    // The printable area of the chosen paper, in points.
    virtual QSizeF PrintableSize() = 0;
    // False when the printer did not take the pages.
    [[nodiscard]] virtual bool PrintPages(const std::vector<PrintPage>& pages) = 0;
};

// On QPrinter and the system's print dialog (Qt's own on Linux, with its
// "Print to File (PDF)", the native one on Windows). The printer is made on
// first use and kept, so the dialog offers the choices of the last print in
// this run.
class QtPrintService : public PrintService {
public:
    QtPrintService();
    ~QtPrintService() override;

    bool ShowPrintDialog(QWidget* owner) override;
    QSizeF PrintableSize() override;
    [[nodiscard]] bool PrintPages(const std::vector<PrintPage>& pages) override;

protected:
    QPrinter& Printer();

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace lotto
