// SPDX-License-Identifier: GPL-3.0-or-later
// The folder check on any question file, with the sample's pictures beside it, as
// `tarvelin-start --check` prints it. Input: the same as the question reader's (the file's bytes,
// then four bytes that only the reader's target uses). The check must not crash; its exit code
// must be 1 exactly when its printed report holds an error; every finding must name no line or a
// line of the question file that the file has.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FolderCheck.h"
#include "Fonts.h"
#include "FuzzApplication.h"
#include "LineModel.h"
#include "ScratchFolder.h"

namespace {

constexpr std::size_t SeedBytes = 4;
const std::string QuestionFile = "que/vopros.txt";
const std::string ErrorMark = "ОШИБКА: ";
const std::string WarningMark = "ПРЕДУПРЕЖДЕНИЕ: ";

[[noreturn]] void Fails(const std::string& what, const std::string& report) {
    std::fprintf(stderr, "\nthe folder check fails its check: %s\nits report:\n%s\n", what.c_str(), report.c_str());
    std::abort();
}

const fuzzsupport::ScratchFolder& GameFolder() {
    static const fuzzsupport::ScratchFolder folder("check-fuzz");
    return folder;
}

// The lines the game reads from the file before its end: the line numbers that exist.
std::size_t LinesOf(const std::string& file) {
    fuzzsupport::LineModel model(file);
    std::size_t lines = 0;
    while (model.Consumed() < file.size()) {
        model.ReadLine();
        ++lines;
    }
    return lines;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

// The line a finding names after its severity ("que/vopros.txt, строка 7 (…): …"), 0 for none.
std::size_t NamedLine(const std::string& place, const std::string& report) {
    const std::string named = ", строка ";
    const std::size_t fileEnd = place.find_first_of(",:");
    if (fileEnd == std::string::npos || place.compare(fileEnd, named.size(), named) != 0) return 0;
    if (place.compare(0, fileEnd, QuestionFile) != 0) Fails("a line named in another file: " + place, report);
    std::size_t line = 0;
    std::size_t at = fileEnd + named.size();
    for (; at < place.size() && place[at] >= '0' && place[at] <= '9'; ++at)
        line = line * 10 + static_cast<std::size_t>(place[at] - '0');
    if (at == fileEnd + named.size() || line == 0) Fails("a line number that is none: " + place, report);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::StartApplication();
    tarvelin::Fonts::Install();
    const fuzzsupport::ScratchFolder::Inside inside(GameFolder());
    std::filesystem::create_directory("que");
    std::filesystem::copy(TARVELIN_SOURCE_SAMPLE "/im", "im");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= SeedBytes) size -= SeedBytes;
    const std::string file(reinterpret_cast<const char*>(data), size);
    {
        const fuzzsupport::ScratchFolder::Inside inside(GameFolder());
        std::ofstream out(QuestionFile, std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        if (!out) std::abort();
    }

    char* printed = nullptr;
    std::size_t length = 0;
    std::FILE* out = ::open_memstream(&printed, &length);
    if (out == nullptr) std::abort();
    const int code = tarvelin::launcher::PrintReport(QByteArray::fromStdString(GameFolder().Path()), out);
    std::fclose(out);
    const std::string report(printed, length);
    std::free(printed);

    const std::vector<std::string> lines = SplitLines(report);
    if (lines.empty() || lines.back().rfind("Игра ", 0) != 0) Fails("no summary as the last line", report);
    bool error = false;
    const std::size_t existing = LinesOf(file);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool isError = line.rfind(ErrorMark, 0) == 0;
        if (!isError && line.rfind(WarningMark, 0) != 0) Fails("a report line that is no finding: " + line, report);
        error = error || isError;
        const std::size_t named = NamedLine(line.substr(isError ? ErrorMark.size() : WarningMark.size()), report);
        if (named > existing)
            Fails("line " + std::to_string(named) + " named, the file has " + std::to_string(existing), report);
    }
    if (code != (error ? 1 : 0))
        Fails("exit code " + std::to_string(code) + " with " + (error ? "an error" : "no error") + " printed", report);
    return 0;
}
