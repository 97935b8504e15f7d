// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameEndResult.h"

#include <limits>

#include "GameError.h"

namespace tarvelin {

namespace GameEndResult {

std::uint32_t ReadScore(const QString& labelText) {
    const QString digits = labelText.trimmed();
    // Only builds the error, quoting the label's text untrimmed; the callers throw it.
    const auto fail = [&labelText] {
        return GameError(std::string("'").append(labelText.toStdString()).append("' is not a valid integer value"));
    };
    // Without this an empty label would pass the loop and read as 0.
    if (digits.isEmpty()) throw fail();
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') throw fail();
        value = value * 10 + (c.unicode() - u'0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text:
        // 4294967295 passes, 4294967296 fails.
        if (value > std::numeric_limits<std::uint32_t>::max()) throw fail();
    }
    return static_cast<std::uint32_t>(value);
}

QString ResultText(std::uint32_t green, std::uint32_t red) {
    if (green > red) return QStringLiteral("ПОБЕДИЛА КОМАНДА ЗЕЛЁНЫХ!");
    if (red > green) return QStringLiteral("ПОБЕДИЛА КОМАНДА КРАСНЫХ!");
    // Reached only with equal scores, 0 to 0 included.
    return QStringLiteral("НИЧЬЯ!");
}

}  // namespace GameEndResult

}  // namespace tarvelin
