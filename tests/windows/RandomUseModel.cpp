// SPDX-License-Identifier: MIT
#include "RandomUseModel.h"

#include "EntryRuleCases.h"
#include "SetsFileSamples.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <iterator>

namespace lotto::random_use {
namespace {

// A saved file holds 100 lines of six numbers, each number in a column of
// seven characters, and each line ends in CR LF.
constexpr qint64 kSavedFileSize = 4400;

const char* const kRefusalNames[] = {
    "a refused search",
    "a failed save",
    "an open of a name that holds no readable file",
    "an open of a file of too few sets",
    "an open of a file with a wrong line",
    "refused prizes",
};

std::string NameOf(Refusal refusal)
{
    return kRefusalNames[static_cast<std::size_t>(refusal)];
}

bool Same(const test::ShownMessage& a, const test::ShownMessage& b)
{
    return a.prompt == b.prompt && a.title == b.title;
}

std::string Described(const test::ShownMessage& message)
{
    return "\"" + message.prompt.toStdString() + "\" " +
           (message.title.isEmpty() ? std::string("with no title")
                                    : "titled \"" + message.title.toStdString() + "\"");
}

// The figure a refusal for a file's contents must name, as a word of its own.
std::optional<std::size_t> FigureOf(Refusal refusal)
{
    switch (refusal) {
    case Refusal::TooFewSets: return kTooFewSetsCount;
    case Refusal::WrongLine: return kWrongLineNumber;
    default: return std::nullopt;
    }
}

}  // namespace

Seen Look(const test::WindowWithDoubles& ui)
{
    Seen seen;
    seen.page = ui.SSTab1()->CurrentIndex();
    seen.focus = ui.window->focusWidget();
    seen.lines = ui.ListLines();
    const QList<QListWidgetItem*> selected = ui.lstNums()->selectedItems();
    seen.selectedRow = selected.isEmpty() ? -1 : ui.lstNums()->row(selected.front());
    seen.commands = ui.CommandState();
    seen.report = ui.txtResults()->toPlainText();
    seen.summary = ui.lblResults()->text();
    seen.boxTexts = ui.WinningBoxTexts();
    seen.boxLocks = ui.WinningBoxLocks();
    seen.model = ui.window->Winning();
    seen.numbers = ui.NumberTexts();
    seen.messages = ui.messages.shown.size();
    seen.dialogs = ui.cmDiag.shown.size();
    return seen;
}

bool FolderModel::Plant()
{
    const QDir folder(path_);
    if (!folder.mkdir(QStringLiteral("folder")))
        return false;
    entries_[QStringLiteral("folder")] = {};
    const std::pair<const char*, std::string> planted[] = {
        {"too few.txt", test::SampleFile(kTooFewSetsCount)},
        {"wrong line.txt", test::SampleFileWithLine(kWrongLineNumber, "07 12 23 31 40 50")},
    };
    for (const auto& [name, bytes] : planted) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        const QByteArray content = QByteArray::fromStdString(bytes);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
        entries_[QString::fromLatin1(name)] = {content, std::nullopt};
    }
    return true;
}

void FolderModel::Saved(const QString& name, const QStringList& lines)
{
    entries_[name] = {std::nullopt, lines};
}

std::optional<QStringList> FolderModel::SavedLines(const QString& name) const
{
    const auto entry = entries_.find(name);
    if (entry == entries_.end())
        return std::nullopt;
    return entry->second.saved;
}

std::optional<std::string> FolderModel::Broken() const
{
    QStringList expected;
    for (const auto& [name, entry] : entries_)
        expected << name;
    const QStringList names =
        QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    expected.sort();
    if (names != expected)
        return "the folder holds " + names.join(", ").toStdString() + " instead of " +
               expected.join(", ").toStdString();
    for (const auto& [name, entry] : entries_) {
        if (entry.saved) {
            if (auto broken = BrokenSave(name, *entry.saved))
                return broken;
        } else if (entry.planted) {
            QFile file(QDir(path_).filePath(name));
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != *entry.planted)
                return name.toStdString() + " does not hold what was planted in it";
        }
    }
    return std::nullopt;
}

// Read back as a reader would: cut at each CR LF, the file is the list's
// lines and nothing after the last line end.
std::optional<std::string> FolderModel::BrokenSave(const QString& name,
                                                   const QStringList& lines) const
{
    QFile file(QDir(path_).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return name.toStdString() + " cannot be read";
    const QByteArray bytes = file.readAll();
    if (bytes.size() != kSavedFileSize)
        return name.toStdString() + " holds " + std::to_string(bytes.size()) + " bytes, not the " +
               std::to_string(kSavedFileSize) + " of the 100 lines last saved to it";
    QStringList expected = lines;
    expected << QString();
    if (QString::fromUtf8(bytes).split(QStringLiteral("\r\n")) != expected)
        return name.toStdString() +
               " does not hold the list's lines, each ended by CR LF, as last saved to it";
    return std::nullopt;
}

std::optional<std::string> MessageModel::Broken(Refusal refusal, const test::ShownMessage& shown)
{
    if (shown.prompt.isEmpty())
        return NameOf(refusal) + " showed an empty message";
    const auto first = firstShown_.try_emplace(refusal, shown).first;
    if (!Same(first->second, shown))
        return NameOf(refusal) + " showed " + Described(shown) + ", not the " +
               Described(first->second) + " it showed before";
    for (const auto& [other, message] : firstShown_) {
        if (other != refusal && message.prompt == shown.prompt)
            return NameOf(refusal) + " showed the message of " + NameOf(other);
    }
    if (const auto figure = FigureOf(refusal)) {
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(*figure));
        if (!shown.prompt.contains(word))
            return NameOf(refusal) + " does not name " + std::to_string(*figure) + ": \"" +
                   shown.prompt.toStdString() + "\"";
    }
    return std::nullopt;
}

}  // namespace lotto::random_use
