// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionBank.h"

#include "LineReader.h"
#include "QuestionFile.h"

namespace tarvelin {

// Fills the bank in one forward pass: QuestionFile supplies bytes, LineReader cuts them into
// lines, and ItemOfLine decides where each line goes. Titles go straight to the receiver and are
// not stored.
void QuestionBank::LoadQuestions(const TitleReceiver& receiver) {
    // The temporary lives until the inner call returns, as QuestionFile needs, since it keeps only
    // a reference.
    LoadQuestions(receiver, QuestionFileCalls::System());
}

void QuestionBank::LoadQuestions(const TitleReceiver& receiver, const QuestionFileCalls& calls) {
    Questions = {};
    PrizeQuestion.clear();
    Encoding = {};

    QuestionFile file(calls);
    file.Open();
    LineReader reader([&file](char* buffer, std::size_t size) { return file.Read(buffer, size); },
                      [&file](char* buffer, std::size_t size, std::uint64_t offset) {
                          return file.Peek(buffer, size, offset);
                      },
                      [&file] { return file.SkipHole(); });
    const auto noteEncoding = [&] {
        Encoding = {reader.Scanned().Valid(), reader.Scanned().MultiByte()};
    };
    // A read error leaves ReadLine before its text is handed on or stored.
    const auto nextLine = [&] {
        Text line = reader.ReadLine();
        // Noted before the line is handed on, so the receiver sees evidence that includes its own
        // title.
        noteEncoding();
        return line;
    };

    for (int line = 1; line <= QuestionLineCount; ++line) {
        const LineItem item = ItemOfLine(line);
        switch (item.part) {
            case LineItem::Part::Title: receiver(item.theme, nextLine()); break;
            case LineItem::Part::Question: Questions[item.theme][item.level] = nextLine(); break;
            case LineItem::Part::Prize: PrizeQuestion = nextLine(); break;
            case LineItem::Part::None: break;  // no line of the file
        }
    }
    // Finishing can still turn the evidence invalid, through a sequence left open, so it is noted
    // once more.
    reader.Finish();
    noteEncoding();
    file.Close();
}

}  // namespace tarvelin
