// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

// What an error box showed, read by the test while the box was really up.
struct SeenBox {
    bool seen = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hadOkButton = false;
    Qt::TextFormat format = Qt::AutoText;
};

// Waits (from a polling timer, inside whatever nested loop is running) for the next message box,
// records what it shows and presses its OK button. Returns the record, filled in once seen.
std::shared_ptr<SeenBox> DismissNextMessageBox();

// Every message box that comes up while it lives, recorded and dismissed with OK, so that an
// unexpected error fails a test instead of hanging it.
class BoxRecorder {
public:
    BoxRecorder();
    const std::vector<SeenBox>& Boxes() const { return boxes_; }
    QStringList Texts() const;

private:
    QTimer poll_;
    std::vector<SeenBox> boxes_;
};
