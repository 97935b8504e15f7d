// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <functional>

#include "QuestionLines.h"
#include "Text.h"

namespace tarvelin {

struct QuestionFileCalls;

// Receives theme t's title (t = 1..5) as soon as its line has been read.
using TitleReceiver = std::function<void(int theme, const Text& title)>;

// What the bytes read so far (lines 1..31 with their breaks) say about the file's encoding. The
// window layer shows the texts as UTF-8 only when everything read is valid UTF-8 and holds at
// least one multi-byte sequence.
struct EncodingEvidence {
    bool validUtf8 = true;
    bool multiByte = false;
    bool LooksUtf8() const { return validUtf8 && multiByte; }
};

// The question bank: 25 questions [theme 1..5][level 1..5] and the prize question, read from
// "que/vopros.txt" relative to the working directory.
class QuestionBank {
public:
    // Every text starts empty by its own constructor. (A braced default initializer here makes
    // clang 14 crash wherever a QuestionBank is declared.)
    std::array<std::array<Text, LevelCount + 1>, ThemeCount + 1> Questions;
    Text PrizeQuestion;
    EncodingEvidence Encoding;

    // Reads the question file once. Raises GameError with the system's message on failure;
    // whatever was read before the failure stays in place. Encoding is kept up to date line by
    // line, so it already means something inside the receiver and after a failure; it is final
    // once LoadQuestions has returned.
    void LoadQuestions(const TitleReceiver& receiver);
    // The same, reading through the given system calls (tests make one of them fail).
    void LoadQuestions(const TitleReceiver& receiver, const QuestionFileCalls& calls);
};

}  // namespace tarvelin
