// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace lotto {

// The file dialog as the commands use it: they set the file name and the
// filter, call ShowSave or ShowOpen, and read the file name: the path the
// user confirmed, or the empty text after a cancel. The filter pairs a shown
// description with a pattern, "description|pattern", further pairs after
// further bars. The folder it starts in and the filter shown first may be
// set too; the first filter is number 1, as the filter's pairs are counted
// by the dialogs that take this form. Behind an interface so window tests
// can answer it.
class CommonDialog {
public:
    virtual ~CommonDialog() = default;

    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    const QString& FileName() const { return fileName_; }
    void SetFilter(const QString& filter) { filter_ = filter; }
    // The empty text: the dialog's own choice of folder.
    void SetInitDir(const QString& folder) { initDir_ = folder; }
    void SetFilterIndex(int index) { filterIndex_ = index; }

    // Modal; returns when the user has confirmed a name or cancelled.
    virtual void ShowSave(QWidget* owner) = 0;
    // The same for a file to read: only an existing file can be confirmed.
    virtual void ShowOpen(QWidget* owner) = 0;

protected:
    QString fileName_;
    QString filter_;
    QString initDir_;
    int filterIndex_ = 1;
};

// On Windows' own dialogs where the program shows real Windows windows
// (WindowsFileDialog.h), elsewhere on Qt's own file dialog. Either has no
// title, folder or default suffix of its own and asks nothing before an
// existing file is replaced. In Qt's, a typed name is the name returned,
// double quotes and all, and "*.*" stands for every file, as on Windows,
// names without a dot included.
class QtCommonDialog final : public CommonDialog {
public:
    void ShowSave(QWidget* owner) override;
    void ShowOpen(QWidget* owner) override;
};

}  // namespace lotto
