#include "QuestionBank.h"

#include "LineReader.h"
#include "QuestionFile.h"

namespace tarvelin {

void QuestionBank::LoadQuestions(const TitleReceiver& receiver) {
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
                      });
    const auto noteEncoding = [&] {
        Encoding = {reader.Scanned().Valid(), reader.Scanned().MultiByte()};
    };
    // A read error leaves ReadLine before its text is handed on or stored.
    const auto nextLine = [&] {
        Text line = reader.ReadLine();
        noteEncoding();
        return line;
    };

    for (int theme = 1; theme <= ThemeCount; ++theme) {
        receiver(theme, nextLine());
        for (int level = 1; level <= LevelCount; ++level) Questions[theme][level] = nextLine();
    }
    PrizeQuestion = nextLine();
    reader.Finish();
    noteEncoding();
    file.Close();
}

}  // namespace tarvelin
