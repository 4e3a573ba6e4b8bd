// SPDX-License-Identifier: MIT
#pragma once

#include "EntryRuleCases.h"
#include "FormServices.h"
#include "MenuCommands.h"
#include "Number.h"
#include "RandomScript.h"
#include "TabContainer.h"
#include "WinningBoxes.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lotto::test {

// A widget's objectName, for messages about where the focus went.
inline QString Name(const QWidget* widget)
{
    return widget ? widget->objectName() : QStringLiteral("<none>");
}

struct ShownMessage {
    QString prompt;
    QString title;
};

// Records every message instead of showing it.
class MessageLog final : public MessageBoxService {
public:
    void ShowInformation(QWidget*, const QString& prompt, const QString& title) override
    {
        shown.push_back({prompt, title});
    }
    std::vector<ShownMessage> shown;
};

class EndRecorder final : public ProgramEnd {
public:
    void End() override { ++ends; }
    int ends = 0;
};

struct DialogShow {
    QString fileName;
    QString filter;
    bool forOpening = false;
    QString initDir;
    int filterIndex = 1;
};

// Answers each ShowSave and ShowOpen with the next scripted name, an empty
// one meaning the user cancelled, and records what the dialog was set to
// when shown.
class DialogScript final : public CommonDialog {
public:
    void ShowSave(QWidget*) override { Answer(false); }
    void ShowOpen(QWidget*) override { Answer(true); }

    std::deque<QString> answers;
    std::vector<DialogShow> shown;

private:
    void Answer(bool forOpening)
    {
        shown.push_back({fileName_, filter_, forOpening, initDir_, filterIndex_});
        fileName_.clear();
        if (!answers.empty()) {
            fileName_ = answers.front();
            answers.pop_front();
        }
    }
};

// Prints through Qt's real printing, to PDF files: each ShowPrintDialog
// takes the next scripted answer, a PDF file's path to print to, or an empty
// one for a cancel. With `qtDialog` set, Qt's own print dialog is shown.
class PrintScript final : public QtPrintService {
public:
    bool HasPrinter() override { return hasPrinter; }

    bool ShowPrintDialog(QWidget* owner) override
    {
        ++shown;
        if (qtDialog)
            return QtPrintService::ShowPrintDialog(owner);
        QString answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (answer.isEmpty())
            return false;
        Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer().setOutputFileName(answer);
        if (paper)
            Printer().setPageSize(*paper);
        return true;
    }

    std::deque<QString> answers;
    std::optional<QPageSize> paper;
    bool qtDialog = false;
    // False: the system offers nothing to print on.
    bool hasPrinter = true;
    int shown = 0;
};

// The Enabled flag of every command, by object name: "Generate!" (cmdGen),
// "Search" (cmdSearch) and each menu command of kMenuCommands.
using CommandFlags = std::map<std::string, bool, std::less<>>;
// The state a list without sets (Initial and After New) or with a run's or
// a file's sets gives: "Generate!" only without, "Search" and the commands
// that need a full list only with them, every other command always.
inline CommandFlags CommandStateFor(bool fullList)
{
    CommandFlags flags{{"cmdGen", !fullList}, {"cmdSearch", fullList}};
    for (const MenuCommand& command : kMenuCommands)
        flags[std::string(command.name)] = fullList || !command.needsFullList;
    return flags;
}
inline const CommandFlags kEmptyListState = CommandStateFor(false);
inline const CommandFlags kGeneratedState = CommandStateFor(true);

// A main window with scripted services, built fresh for each test.
struct WindowWithDoubles {
    explicit WindowWithDoubles(RandomScript script = {}) : random(std::move(script))
    {
        window = std::make_unique<frmMain>(
            FormServices{random, messages, end, cmDiag, printer, settings});
    }

    // Shows the window and makes it the active one, as a user's click would.
    [[nodiscard]] bool ShowActive() const
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }

    template <typename T>
    T* Find(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
    TabContainer* SSTab1() const { return Find<TabContainer>(QStringLiteral("SSTab1")); }
    QListWidget* lstNums() const { return Find<QListWidget>(QStringLiteral("lstNums")); }
    QPushButton* cmdGen() const { return Find<QPushButton>(QStringLiteral("cmdGen")); }
    QPushButton* cmdSearch() const { return Find<QPushButton>(QStringLiteral("cmdSearch")); }
    QAction* Action(const char* name) const { return Find<QAction>(QString::fromLatin1(name)); }
    // Member i of a control array, "textNums" or "txtWinNums".
    QLineEdit* Box(const char* array, std::size_t i) const
    {
        return Find<QLineEdit>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    }
    QLineEdit* WinningBox(std::size_t k) const { return Box("txtWinNums", k); }
    QPlainTextEdit* txtResults() const
    {
        return Find<QPlainTextEdit>(QStringLiteral("txtResults"));
    }
    QLabel* lblResults() const { return Find<QLabel>(QStringLiteral("lblResults")); }

    CommandFlags CommandState() const
    {
        CommandFlags flags{{"cmdGen", cmdGen()->isEnabled()},
                           {"cmdSearch", cmdSearch()->isEnabled()}};
        // A command whose action is missing reads as disabled.
        for (const MenuCommand& command : kMenuCommands) {
            const QAction* action = Find<QAction>(QString::fromUtf8(command.name));
            flags[std::string(command.name)] = action && action->isEnabled();
        }
        return flags;
    }
    // The list's lines, in list order.
    QStringList ListLines() const
    {
        QStringList lines;
        for (int i = 0; i < lstNums()->count(); ++i)
            lines << lstNums()->item(i)->text();
        return lines;
    }
    // The six boxes of the set viewer, "textNums(0)" to "textNums(5)".
    QStringList NumberTexts() const
    {
        QStringList texts;
        for (std::size_t i = 0; i < kNumbersPerSet; ++i)
            texts << Box("textNums", i)->text();
        return texts;
    }
    // The winning boxes as the user sees them: their texts, and their locks
    // as 'L' (locked) or '.' from box 0 to the bonus.
    WinningTexts WinningBoxTexts() const
    {
        WinningTexts texts;
        for (std::size_t k = 0; k < kWinningBoxCount; ++k)
            texts[k] = WinningBox(k)->text().toStdString();
        return texts;
    }
    std::string WinningBoxLocks() const
    {
        return LockPattern([this](std::size_t k) { return WinningBox(k)->isReadOnly(); });
    }

    // A mouse click on "Generate!", from whichever page is in front.
    void Generate() const
    {
        const int page = SSTab1()->CurrentIndex();
        SSTab1()->SetCurrentIndex(0);
        QTest::mouseClick(cmdGen(), Qt::LeftButton);
        SSTab1()->SetCurrentIndex(page);
    }
    // On "Match numbers", a click into winning box k and its text replaced
    // by typing (an empty text deletes it); the focus stays in the box, whose
    // rules have not run yet.
    void TypeIntoWinningBox(std::size_t k, const QString& text) const
    {
        SSTab1()->SetCurrentIndex(1);
        QLineEdit* box = WinningBox(k);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    // A draw typed as a user does, box after box from the first; leaving
    // each box runs its rules, except the last one's.
    void TypeDraw(const QStringList& texts) const
    {
        for (qsizetype k = 0; k < texts.size(); ++k)
            TypeIntoWinningBox(static_cast<std::size_t>(k), texts[k]);
    }
    void ChooseNew() const { QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier); }
    // A mouse click on line `row` of the list.
    void SelectLine(int row) const
    {
        const QRect r = lstNums()->visualItemRect(lstNums()->item(row));
        QTest::mouseClick(lstNums()->viewport(), Qt::LeftButton, {}, r.center());
    }

    // A generation run and a click on its first line: the six number boxes
    // take their own face with their first number.
    void ShowASet() const
    {
        Generate();
        SelectLine(0);
    }

    // Brings up the page that holds `control`, as a user does before looking
    // at it: a page's own fonts are set when it is first shown.
    void ShowPageOf(const QWidget& control) const
    {
        auto* tabs = Find<TabContainer>(QStringLiteral("SSTab1"));
        for (int i = 0; i < tabs->PageCount(); ++i) {
            if (tabs->Page(i)->isAncestorOf(&control))
                tabs->SetCurrentIndex(i);
        }
    }

    RandomScript random;
    MessageLog messages;
    EndRecorder end;
    DialogScript cmDiag;
    PrintScript printer;
    // Settings of the test's own, never the user's.
    QTemporaryDir settingsFolder;
    QSettings settings{settingsFolder.filePath(QStringLiteral("settings.ini")),
                       QSettings::IniFormat};
    std::unique_ptr<frmMain> window;
};

}  // namespace lotto::test
