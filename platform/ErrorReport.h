// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvelin {

// The program's error report: a message box modal to the whole program with an OK button and
// the error icon, the message as text and the program title as caption.
namespace ErrorReport {

// The message with a full stop added, unless it is empty or its last character's code is at most
// that of the full stop.
QString WithFullStop(const QString& message);

// The program's file name without its folder, cut at its first full stop, every letter after the
// first in lower case.
QString ProgramTitle(const QString& programFilePath);

// Shows the box and waits until it is dismissed; timers go on ticking meanwhile.
void Show(const QString& caption, const QString& message);

// Shows the box for an error raised in a handler.
void ShowHandlerError(const QString& message);

}  // namespace ErrorReport

}  // namespace tarvelin
