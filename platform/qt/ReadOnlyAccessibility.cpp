// SPDX-License-Identifier: MIT
#include "ReadOnlyAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QObject>
#include <QVariant>

namespace lotto {
namespace {

// Gives marked line edits an accessible interface of their own. ReportReadOnlyState installs the
// factory once and sets this property on the box; when Qt asks for an interface, the factory
// answers for a marked box with a LineEditAccessible. That object adds no state: it asks the box
// afresh on each call, so a change of read-only or echo mode shows at the next query. The calls
// that change the text test isReadOnly first, then work through the box's cursor and selection.
constexpr char kMarker[] = "lottoReportsReadOnly";

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Outside the Normal echo mode the value is empty, and so are the substrings and the
        // character count of 0 taken from it.
        if (t == QAccessible::Value)
            return Box()->echoMode() == QLineEdit::Normal ? Box()->text() : QString();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        // A new value for a read-only box is dropped here rather than handed to the base class;
        // the other kinds of text do go there.
        if (t == QAccessible::Value && !Box()->isReadOnly())
            Box()->setText(text);
        else if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Set over the base class's flags; editable is the opposite of readOnly, so the two are
        // never reported together.
        state.readOnly = Box()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        state.passwordEdit = Box()->echoMode() != QLineEdit::Normal;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each interface is a separate base of this object, so the pointer is cast to the very one
        // asked for before it turns into void*, which keeps no type to adjust by.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // Offered always, as screen readers keep the list of what an object
        // offers from their first look at it; a read-only box refuses the calls.
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Reading, the caret and the selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, at index 0; another index, or no selection,
        // leaves both offsets at 0.
        if (selectionIndex == 0 && Box()->hasSelectedText()) {
            *startOffset = Box()->selectionStart();
            *endOffset = Box()->selectionEnd();
        }
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The interface gives an end offset where QLineEdit wants a length: 2 and 5 become start
        // 2, length 3.
        if (selectionIndex == 0)
            Box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        // The end is exclusive: offsets 1 and 3 of "1234" give "23".
        return text(QAccessible::Value).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override
    {
        return static_cast<int>(text(QAccessible::Value).size());
    }
    QRect characterRect(int offset) const override
    {
        const QString shown = Box()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(Box()->font());
        // The width of the text before the character gives its left edge: with digits 7 pixels
        // wide, offset 2 lies 14 pixels past the text's start.
        const int left = TextLeft() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, Box()->rect().center().y() - metrics.height() / 2,
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            const QRect character = characterRect(offset);
            if (point.x() >= character.left() && point.x() <= character.right())
                return offset;
        }
        return -1;
    }
    void scrollToSubstring(int startIndex, int) override { Box()->setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Editing, through the box's own calls, so that its length limit holds
    // and the program hears of the change as of typing.
    void deleteText(int startOffset, int endOffset) override
    {
        if (Box()->isReadOnly())
            return;
        Box()->setSelection(startOffset, endOffset - startOffset);
        Box()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        if (Box()->isReadOnly())
            return;
        Box()->setCursorPosition(offset);
        Box()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (Box()->isReadOnly())
            return;
        // insert puts its text in place of the selection: offsets 1 and 3 with "9" turn "1234"
        // into "194".
        Box()->setSelection(startOffset, endOffset - startOffset);
        Box()->insert(text);
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }

    // Where the shown text starts in the box, as its alignment places it.
    int TextLeft() const
    {
        const QRect room = Box()->contentsRect();
        const int width = QFontMetrics(Box()->font()).horizontalAdvance(Box()->displayText());
        // Half the spare room goes on each side: 100 pixels of room and 40 of text start it 30 in.
        if (Box()->alignment() & Qt::AlignHCenter)
            return room.left() + (room.width() - width) / 2;
        if (Box()->alignment() & Qt::AlignRight)
            return room.right() - width;
        return room.left();
    }
};

QAccessibleInterface* MarkedBoxFactory(const QString& className, QObject* object)
{
    // Null leaves the object to other factories or Qt's own description. Qt asks with the object's
    // own class name, then its base classes', so a class derived from QLineEdit can match too.
    if (className != QLatin1String("QLineEdit") || !object || !object->property(kMarker).toBool())
        return nullptr;
    return new LineEditAccessible(static_cast<QLineEdit*>(object));
}

}  // namespace

void ReportReadOnlyState(QLineEdit& box)
{
    // A static's initializer runs once, so later calls install no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(MarkedBoxFactory);
        return true;
    }();
    static_cast<void>(installed);
    // Marked before the query below, since that query may itself create the interface through the
    // factory, which looks for the mark.
    box.setProperty(kMarker, true);
    // With a screen reader running, setting up the box may already have made
    // Qt's own description of it, which Qt keeps for the box's life; dropped,
    // it is made anew by the factory above.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&box);
    // On a repeated call the box already has this program's interface, which is kept.
    if (existing && !dynamic_cast<LineEditAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

}  // namespace lotto
