// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuietPlatform.h"

#include <QString>

namespace {

// Filters Qt's process-wide messages by their prefix and hands the rest to the handler found at
// construction, kept in previous, so only one instance may live at a time.
QtMessageHandler previous = nullptr;

void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    previous(type, context, message);
}

}  // namespace

QuietPlatform::QuietPlatform() { previous = qInstallMessageHandler(DropPlatformNotes); }

QuietPlatform::~QuietPlatform() { qInstallMessageHandler(previous); }
