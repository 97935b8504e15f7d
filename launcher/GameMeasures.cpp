#include "GameMeasures.h"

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
    return Overrun{pixels, place, FittingChars(text, excess)};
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
    Label label(nullptr, QStringLiteral("question"), ToRect(QuestionLayout::question),
                Fonts::Comic(QuestionLayout::QuestionFont), false);
    label.WrapCentred();
    const int width = QuestionLayout::question.width;
    return Measured(question, QuestionLayout::question.height, [&label, width](const QString& part) {
        label.SetCaption(part);
        return label.heightForWidth(width);
    });
}

}  // namespace tarvelin::launcher
