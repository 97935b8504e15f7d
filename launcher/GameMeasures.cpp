// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameMeasures.h"

#include <QFontMetrics>
#include <algorithm>
#include <functional>

#include "Fonts.h"
#include "Label.h"
#include "MainLayout.h"
#include "QuestionLayout.h"

namespace tarvelin::launcher {

namespace {

// The longest start of the text for which `excess` is not positive.
int FittingChars(const QString& text, const std::function<int(const QString&)>& excess) {
    int low = 0, high = static_cast<int>(text.size());
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (excess(text.left(middle)) <= 0)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

std::optional<Overrun> Measured(const QString& text, int place, const std::function<int(const QString&)>& extent) {
    const auto excess = [&](const QString& part) { return extent(part) - place; };
    const int pixels = excess(text);
    if (pixels <= 0) return std::nullopt;
    return Overrun{pixels, place, FittingChars(text, excess), false};
}

}  // namespace

std::optional<Overrun> TitleOverrun(int theme, const QString& title) {
    // The main window's theme label: sized to its text, growing to the right from its place.
    const Box design = MainLayout::ThemeTitle(theme);
    Label label(nullptr, QStringLiteral("Tema%1").arg(theme), ToRect(design), Fonts::Sans(MainLayout::TitleFont), true);
    const int room = MainLayout::QuestionButton(theme, 1).left - design.left;
    return Measured(title, room, [&label](const QString& part) {
        label.SetCaption(part);
        return label.width();
    });
}

std::optional<Overrun> QuestionOverrun(const QString& question) {
    // The question window's label: a fixed box on the card, wrapping by words.
    const Box box = QuestionLayout::question;
    Label label(nullptr, QStringLiteral("question"), ToRect(box), Fonts::Comic(QuestionLayout::QuestionFont), false);
    label.WrapCentred();
    // A word longer than a whole line cannot be wrapped: it runs out at both sides. Measured as
    // the label lays out its text, with its font and its flags.
    const auto tooWide = [&label, box](const QString& part) {
        const QRect text = label.fontMetrics().boundingRect(QRect(0, 0, box.width, 1 << 20),
                                                            int(label.alignment()) | Qt::TextWordWrap, part);
        return text.width() - box.width;
    };
    const auto tooHigh = [&label, box](const QString& part) {
        label.SetCaption(part);
        return label.heightForWidth(box.width) - box.height;
    };
    const auto excess = [&](const QString& part) { return std::max(tooWide(part), tooHigh(part)); };
    const int wide = tooWide(question), high = tooHigh(question);
    if (wide <= 0 && high <= 0) return std::nullopt;
    return wide > 0 ? Overrun{wide, box.width, FittingChars(question, excess), true}
                    : Overrun{high, box.height, FittingChars(question, excess), false};
}

}  // namespace tarvelin::launcher
