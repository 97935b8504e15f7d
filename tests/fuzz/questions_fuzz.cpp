// SPDX-License-Identifier: GPL-3.0-or-later
// The question file reader against a plain model of its line rules and its UTF-8 evidence.
// Input: the file's bytes, then four bytes that seed the sizes of the reads (1 byte to 1 MiB), so
// that the reader's buffer ends fall anywhere in the file. Any difference aborts with a report.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <random>
#include <string>

#include "LineModel.h"
#include "LineReader.h"
#include "QuestionBank.h"
#include "QuestionFile.h"
#include "ScratchFolder.h"

namespace {

using fuzzsupport::LineModel;
using fuzzsupport::ModelUtf8;
using fuzzsupport::Utf8Model;

constexpr std::size_t SeedBytes = 4;
constexpr std::size_t LargestRead = 1 << 20;

// Read sizes spread evenly over the powers of two, so that one-byte reads and whole buffers both
// come often.
class ReadSizes {
public:
    explicit ReadSizes(std::uint32_t seed) : random_(seed) {}
    std::size_t Next() {
        const std::size_t low = std::size_t{1} << (random_() % 21);
        return std::min(LargestRead, low + random_() % low);
    }

private:
    std::mt19937 random_;
};

std::string Shown(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < 80; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        char hex[8];
        std::snprintf(hex, sizeof hex, c >= 0x20 && c < 0x7F && c != '\\' ? "%c" : "\\x%02X", c);
        out += hex;
    }
    if (bytes.size() > 80) out += "... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

[[noreturn]] void Differs(const std::string& what, const std::string& expected, const std::string& actual) {
    std::fprintf(stderr, "\nquestion reader differs from the model at %s\n  model:  %s\n  reader: %s\n", what.c_str(),
                 Shown(expected).c_str(), Shown(actual).c_str());
    std::abort();
}

void CheckText(const std::string& what, const std::string& expected, const std::string& actual) {
    if (expected != actual) Differs(what, expected, actual);
}

std::string Evidence(bool valid, bool multiByte) {
    return std::string(valid ? "valid" : "not valid") + (multiByte ? ", multi-byte" : ", no multi-byte");
}

// Once a fault is found the rest is not looked at, so only a valid scan must know about multi-byte.
void CheckEvidence(const std::string& what, const Utf8Model& model, const tarvelin::EncodingEvidence& actual) {
    if (model.valid != actual.validUtf8 || (model.valid && model.multiByte != actual.multiByte))
        Differs("UTF-8 evidence " + what, Evidence(model.valid, model.multiByte),
                Evidence(actual.validUtf8, actual.multiByte));
}

void WriteQuestionFile(const std::uint8_t* data, std::size_t size) {
    const int fd = ::open(tarvelin::QuestionFile::Name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < size;) {
        const ssize_t wrote = ::write(fd, data + done, size - done);
        if (wrote <= 0) std::abort();
        done += static_cast<std::size_t>(wrote);
    }
    ::close(fd);
}

const fuzzsupport::ScratchFolder& GameFolder() {
    static const fuzzsupport::ScratchFolder folder("questions-fuzz");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fuzzsupport::ScratchFolder::Inside inside(GameFolder());
    if (::mkdir("que", 0755) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t seed = 0;
    if (size >= SeedBytes) {
        size -= SeedBytes;
        std::memcpy(&seed, data + size, SeedBytes);
    }
    const std::string file(reinterpret_cast<const char*>(data), size);
    const fuzzsupport::ScratchFolder::Inside inside(GameFolder());
    WriteQuestionFile(data, size);

    ReadSizes sizes(seed);
    tarvelin::QuestionFileCalls calls;
    calls.read = [&sizes](int fd, void* buffer, std::size_t wanted) {
        return ::read(fd, buffer, std::min(wanted, sizes.Next()));
    };

    LineModel model(file, tarvelin::LineReader::KeptBytes);
    // On the heap: clang 14 crashes evaluating this type's constant destructor for a local.
    const auto bankOnHeap = std::make_unique<tarvelin::QuestionBank>();
    tarvelin::QuestionBank& bank = *bankOnHeap;
    int nextTheme = 1;
    const auto receiver = [&](int theme, const tarvelin::Text& title) {
        const std::string what = "title " + std::to_string(nextTheme);
        if (theme != nextTheme) Differs(what + " (theme number)", std::to_string(nextTheme), std::to_string(theme));
        CheckText(what, model.ReadLine(), title);
        // What the evidence says so far: the lines read up to here.
        const std::size_t consumed = model.Consumed();
        CheckEvidence("after " + what, ModelUtf8(file.substr(0, consumed), consumed == file.size()), bank.Encoding);
        for (int level = 1; level <= tarvelin::LevelCount; ++level) model.ReadLine();
        ++nextTheme;
    };
    try {
        bank.LoadQuestions(receiver, calls);
    } catch (const std::exception& error) {
        Differs("loading", "no error", error.what());
    }
    if (nextTheme != tarvelin::ThemeCount + 1)
        Differs("titles handed on", std::to_string(tarvelin::ThemeCount), std::to_string(nextTheme - 1));

    LineModel items(file, tarvelin::LineReader::KeptBytes);
    for (int theme = 1; theme <= tarvelin::ThemeCount; ++theme) {
        items.ReadLine();
        for (int level = 1; level <= tarvelin::LevelCount; ++level)
            CheckText("question " + std::to_string(theme) + "." + std::to_string(level), items.ReadLine(),
                      bank.Questions[theme][level]);
    }
    CheckText("prize question", items.ReadLine(), bank.PrizeQuestion);
    CheckEvidence("of lines 1 to 31", ModelUtf8(file.substr(0, items.Consumed()), true), bank.Encoding);
    return 0;
}
