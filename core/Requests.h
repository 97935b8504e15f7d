// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "Text.h"

namespace tarvelin {

enum class Team { Red, Green };

enum class ImageKind { Miss, Deck, Prize, Used };

// An image the rules ask a button to show; level (1..5) only for ImageKind::Used.
struct Image {
    ImageKind kind;
    int level = 0;
    bool operator==(const Image&) const = default;
};

// Everything the rules do to the screen. The main window carries these out; any of them may throw,
// which ends the operation that made the request at that point. A request names the place it
// concerns; the screen finds its own control there.
class Requests {
public:
    virtual ~Requests() = default;
    // The cell at row, column (1..10 each).
    virtual void ShowCellImage(int row, int column, Image image) = 0;
    // The question button of theme, level (1..5 each).
    virtual void ShowQuestionImage(int theme, int level, Image image) = 0;
    virtual void HandQuestionText(const Text& text) = 0;
    virtual void AnnouncePrize() = 0;
    virtual void AskQuestion() = 0;
    virtual void ShowScore(Team team, const std::string& text) = 0;
    virtual void StartEndDelay() = 0;
    virtual void StopEndDelay() = 0;
    virtual void ShowGameOver() = 0;
};

}  // namespace tarvelin
