#pragma once

#include "FormServices.h"
#include "RandomScript.h"
#include "TabContainer.h"
#include "frmMain.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

namespace lotto::testing {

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
};

// Answers each ShowSave with the next scripted name, an empty one meaning
// the user cancelled, and records what the dialog was set to when shown.
class DialogScript final : public CommonDialog {
public:
    void ShowSave(QWidget*) override
    {
        shown.push_back({fileName_, filter_});
        fileName_.clear();
        if (!answers.empty()) {
            fileName_ = answers.front();
            answers.pop_front();
        }
    }
    std::deque<QString> answers;
    std::vector<DialogShow> shown;
};

// A main window with scripted services, built fresh for each test.
struct WindowWithDoubles {
    explicit WindowWithDoubles(RandomScript script = {}) : random(std::move(script))
    {
        window = std::make_unique<frmMain>(FormServices{random, messages, end, dialog, display});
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
    DialogScript dialog;
    // The real modal display: a test closes the window it opens, from a timer.
    QtWindowDisplay display;
    std::unique_ptr<frmMain> window;
};

}  // namespace lotto::testing
