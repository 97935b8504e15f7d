// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guard.h"

#include <QString>
#include <exception>

#include "ErrorReport.h"

namespace tarvelin {

void ReportCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            ErrorReport::ShowHandlerError(QString::fromUtf8(error.what()));
        } catch (...) {
            ErrorReport::ShowHandlerError(QStringLiteral("Unknown error"));
        }
    } catch (...) {
        // The report itself failed (out of memory): nothing more can be shown, the loop goes on.
    }
}

}  // namespace tarvelin
