// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>

#include "QuestionBank.h"
#include "Text.h"

namespace tarvelin {

class Label;

// The theme labels Tema1..Tema5 as the title receiver of the question bank fills them. A title
// comes before the rest of the file has been read, when its encoding is not yet known for sure,
// so each title handed is kept as bytes (as much of them as its label can show) and decoded again
// once the reading has ended.
class MainThemeTitles {
public:
    using Labels = std::array<Label*, ThemeCount + 1>;
    // The labels [1..5] may be created after this.
    explicit MainThemeTitles(const Labels& labels) : labels_(labels) {}

    // Shows theme t's title, decoded by what the file has shown of its encoding so far.
    void Receive(int theme, const Text& title, const EncodingEvidence& soFar);
    // Shows every title handed so far again, decoded by what the whole reading found.
    void Redecode(const EncodingEvidence& encoding);

private:
    const Labels& labels_;
    std::array<std::optional<Text>, ThemeCount + 1> handed_;
};

}  // namespace tarvelin
