// SPDX-License-Identifier: MIT
#pragma once

// What the random-use runs see of the main window, and the model they keep
// beside it of what lasts from step to step: the files in the run's folder
// and the message each kind of refusal shows.

#include "WindowDoubles.h"
#include "WinningBoxes.h"

#include <QByteArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace lotto::random_use {

using test::CommandFlags;
using test::kEmptyListState;
using test::kGeneratedState;

// What the user can see of the main window, and the window's own model of
// the winning boxes.
struct Seen {
    int page = 0;
    const QWidget* focus = nullptr;
    QStringList lines;
    int selectedRow = -1;
    CommandFlags commands{};
    QString report;
    QString summary;
    WinningTexts boxTexts;
    std::string boxLocks;
    WinningBoxes model;
    QStringList numbers;
    std::size_t messages = 0;
    std::size_t dialogs = 0;
};

Seen Look(const test::WindowWithDoubles& ui);

// The two files of the folder that are no sets files: too few sets, and a
// number out of range on one line.
inline constexpr std::size_t kTooFewSetsCount = 99;
inline constexpr std::size_t kWrongLineNumber = 7;

// What each name in the run's folder should be: the folder planted at the
// start, the files planted beside it byte for byte, and each saved file as
// the lines the list held when it was saved.
class FolderModel {
public:
    explicit FolderModel(QString path) : path_(std::move(path)) {}

    // Makes the planted folder and files; false when one cannot be made.
    bool Plant();
    // A save to `name` went through while the list held `lines`.
    void Saved(const QString& name, const QStringList& lines);
    // The lines last saved to `name`, or nothing when no save wrote it.
    std::optional<QStringList> SavedLines(const QString& name) const;
    // The first way the folder differs from the model, or nothing.
    std::optional<std::string> Broken() const;

private:
    // Neither planted bytes nor saved lines: a folder.
    struct Entry {
        std::optional<QByteArray> planted;
        std::optional<QStringList> saved;
    };
    std::optional<std::string> BrokenSave(const QString& name, const QStringList& lines) const;

    QString path_;
    std::map<QString, Entry> entries_;
};

// The refusals a step may meet; each kind has its own message.
enum class Refusal { Search, Save, Unreadable, TooFewSets, WrongLine, Prizes };

// Checks which message a refusal showed. The words of each message are
// pinned by the example tests of its command; a run checks that every
// refusal of a kind shows the message the first one of that kind showed,
// that no two kinds share one, and that a file refused for what it holds is
// refused with the figure the model knows is wrong in it.
class MessageModel {
public:
    std::optional<std::string> Broken(Refusal refusal, const test::ShownMessage& shown);

private:
    std::map<Refusal, test::ShownMessage> firstShown_;
};

}  // namespace lotto::random_use
