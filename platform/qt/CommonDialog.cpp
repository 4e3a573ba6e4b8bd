// SPDX-License-Identifier: MIT
#include "CommonDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#ifdef _WIN32
#include "WindowsFileDialog.h"
#endif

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
        const QString pattern =
            parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1];
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], pattern));
    }
    return filters;
}

// Qt's widget dialog reads a typed name that holds double quotes as a list
// of quoted names, in save mode too: "my "lucky" sets.txt" comes back as
// "lucky" in the dialog's folder, another file altogether. This dialog takes
// such a name exactly as typed.
class LiteralNameDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The typed path, where the dialog's own reading of it was set aside.
    const QString& LiteralPath() const { return literalPath_; }

    void accept() override
    {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit || !edit->text().contains(QLatin1Char('"'))) {
            QFileDialog::accept();
            return;
        }
        const QString path = directory().absoluteFilePath(WithHomeFolder(edit->text()));
        if (QFileInfo(path).isDir()) {
            // As the dialog does with any folder's name: open it.
            setDirectory(path);
            edit->clear();
            return;
        }
        literalPath_ = path;
        QDialog::accept();
    }

private:
    static QString WithHomeFolder(const QString& typed)
    {
        if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
            return QDir::homePath() + typed.mid(1);
        return typed;
    }

    QString literalPath_;
};

struct CommonDialogSettings {
    const QString& fileName;
    const QString& filter;
    const QString& initDir;
    int filterIndex;
};

// Shows the dialog set up for saving or opening and gives the name the user
// confirmed, or the empty text after a cancel. Both dialogs leave links
// unresolved (Qt resolves them on Windows otherwise): the save applies its
// own rule to each link on the path, and must see them to.
QString AskForName(LiteralNameDialog& dialog, const CommonDialogSettings& settings)
{
    const QStringList filters = QtNameFilters(settings.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(settings.filterIndex - 1, filters.first()));
    }
    if (!settings.initDir.isEmpty())
        dialog.setDirectory(settings.initDir);
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (!dialog.LiteralPath().isEmpty())
        return dialog.LiteralPath();
    return dialog.selectedFiles().value(0);
}

}  // namespace

void QtCommonDialog::ShowSave(QWidget* owner)
{
#ifdef _WIN32
    if (WindowsFileDialogsAvailable()) {
        fileName_ = AskWindowsForName(owner, {true, fileName_, filter_, initDir_, filterIndex_});
        return;
    }
#endif
    LiteralNameDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontConfirmOverwrite | QFileDialog::DontResolveSymlinks);
    fileName_ = AskForName(dialog, {fileName_, filter_, initDir_, filterIndex_});
}

void QtCommonDialog::ShowOpen(QWidget* owner)
{
#ifdef _WIN32
    if (WindowsFileDialogsAvailable()) {
        fileName_ = AskWindowsForName(owner, {false, fileName_, filter_, initDir_, filterIndex_});
        return;
    }
#endif
    LiteralNameDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontResolveSymlinks);
    fileName_ = AskForName(dialog, {fileName_, filter_, initDir_, filterIndex_});
}

}  // namespace lotto
