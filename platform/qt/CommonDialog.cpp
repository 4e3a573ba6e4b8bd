#include "CommonDialog.h"

#include <QFileDialog>

namespace lotto {
namespace {

// Qt filters on the last parenthesised group of a filter and, told to hide
// the details, shows only what comes before it. Wrapping each pattern after
// its description therefore shows the description exactly as given and
// filters on the pattern exactly as given, even where they disagree.
QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt's "*.*" wants a dot in the name; a saved "sets" has none.
        const QString pattern = parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1];
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], pattern));
    }
    return filters;
}

}  // namespace

void QtCommonDialog::ShowSave(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtNameFilters(filter_);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    const bool confirmed = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    fileName_ = confirmed ? dialog.selectedFiles().constFirst() : QString();
}

void QtCommonDialog::ShowOpen(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    const QStringList filters = QtNameFilters(filter_);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    const bool confirmed = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    fileName_ = confirmed ? dialog.selectedFiles().constFirst() : QString();
}

}  // namespace lotto
