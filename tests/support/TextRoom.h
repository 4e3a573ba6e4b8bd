// SPDX-License-Identifier: MIT
#pragma once

// Where the style draws the text of a control, for tests that measure it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionTab>
#include <QTabBar>

namespace lotto::test {

enum class Shape { Label, Button, Tab, NumberBox, ComboBox };

// The room a control gives its text, where the style draws it.
inline QRect TextRoom(QWidget& control, Shape shape, int tab)
{
    QStyle* style = control.style();
    switch (shape) {
    case Shape::Label: {
        auto& label = static_cast<QLabel&>(control);
        return label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                             -label.margin());
    }
    case Shape::Button: {
        QStyleOptionButton option;
        option.initFrom(&control);
        option.text = static_cast<QPushButton&>(control).text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, &control);
    }
    case Shape::Tab: {
        auto& strip = static_cast<QTabBar&>(control);
        QStyleOptionTab option;
        option.initFrom(&strip);
        option.rect = strip.tabRect(tab);
        option.text = strip.tabText(tab);
        option.shape = strip.shape();
        // The style's text rectangle reaches above and below the tab itself.
        return style->subElementRect(QStyle::SE_TabBarTabText, &option, &strip) & option.rect;
    }
    case Shape::NumberBox: {
        auto& box = static_cast<QLineEdit&>(control);
        QStyleOptionFrame option;
        option.initFrom(&box);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
        const QMargins text = box.textMargins();
        // Within its frame a line edit keeps 2 pixels at each side and 1 above and below.
        return style->subElementRect(QStyle::SE_LineEditContents, &option, &box)
            .adjusted(text.left() + 2, text.top() + 1, -text.right() - 2, -text.bottom() - 1);
    }
    case Shape::ComboBox: {
        auto& list = static_cast<QComboBox&>(control);
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.editable = list.isEditable();
        option.frame = list.hasFrame();
        option.currentText = list.currentText();
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                     &list);
    }
    }
    return {};
}

// The text a control shows, and the flags it is laid out with.
inline QString ShownText(QWidget& control, Shape shape, int tab)
{
    switch (shape) {
    case Shape::Label: return static_cast<QLabel&>(control).text();
    case Shape::Button: return static_cast<QPushButton&>(control).text();
    case Shape::Tab: return static_cast<QTabBar&>(control).tabText(tab);
    case Shape::NumberBox: return static_cast<QLineEdit&>(control).text();
    case Shape::ComboBox: return static_cast<QComboBox&>(control).currentText();
    }
    return {};
}

inline int TextFlags(QWidget& control)
{
    if (auto* label = qobject_cast<QLabel*>(&control))
        return int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    if (auto* box = qobject_cast<QLineEdit*>(&control))
        return int(box->alignment());
    if (qobject_cast<QComboBox*>(&control))
        return Qt::AlignLeft | Qt::AlignVCenter;
    return Qt::AlignCenter | Qt::TextShowMnemonic;
}

}  // namespace lotto::test
