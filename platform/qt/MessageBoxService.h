// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace lotto {

// A modal message with the information icon and one OK button. Behind an
// interface so window tests can answer it without a real box.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;

    // Returns when the user has dismissed the box. An empty title stands for
    // the application's title.
    virtual void ShowInformation(QWidget* owner, const QString& prompt,
                                 const QString& title = {}) = 0;
};

class QtMessageBoxService final : public MessageBoxService {
public:
    void ShowInformation(QWidget* owner, const QString& prompt, const QString& title = {}) override;
};

}  // namespace lotto
