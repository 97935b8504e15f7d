// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the question bank against a plain read() loop over the same bytes, in alternating runs:
// a 1 MB file and a file whose question 1.1 is one line of 100 MB, each in UTF-8 (every byte
// checked) and in Windows-1251 (the check gives up early). Also how far one load raises the peak
// resident size, against the most a line keeps, and how long a sparse file whose question 1.1 is
// a line of 4 GiB takes against the 1 MB file.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Figures.h"
#include "LineReader.h"
#include "QuestionBank.h"

namespace {

using Clock = std::chrono::steady_clock;

// A temporary working directory holding que/vopros.txt.
class BankFolder {
public:
    BankFolder() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "questionbench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "que");
        std::filesystem::current_path(folder_);
    }
    ~BankFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

enum class Encoding { Utf8, Windows1251 };

// Russian-looking words: the 32 lower-case letters а..я in the given encoding, a space after
// every seventh.
std::string CyrillicText(std::size_t bytes, Encoding encoding) {
    std::string text;
    text.reserve(bytes);
    for (unsigned i = 0; text.size() < bytes; ++i) {
        if (i % 8 == 7) {
            text += ' ';
            continue;
        }
        const unsigned letter = (i * 7 + i / 8) % 32;
        if (encoding == Encoding::Windows1251) {
            text += static_cast<char>(0xE0 + letter);
        } else if (text.size() + 2 <= bytes) {
            text += static_cast<char>(letter < 16 ? 0xD0 : 0xD1);
            text += static_cast<char>(letter < 16 ? 0xB0 + letter : 0x80 + letter - 16);
        } else {
            text += ' ';
        }
    }
    return text;
}

struct Case {
    std::string name;
    std::size_t fileBytes = 0;
    std::size_t longestLine = 0;
};

// Titles of a few bytes; the 25 questions share `questionBytes`, or question 1.1 takes all of it.
Case WriteBank(const std::string& name, std::size_t questionBytes, bool oneLongLine, Encoding encoding) {
    std::ofstream file("que/vopros.txt", std::ios::binary | std::ios::trunc);
    Case c{name};
    for (int line = 1; line <= 31; ++line) {
        std::string text;
        if (line % 6 == 1) text = CyrillicText(10, encoding);
        else if (oneLongLine) text = line == 2 ? CyrillicText(questionBytes, encoding) : CyrillicText(40, encoding);
        else text = CyrillicText(questionBytes / 25, encoding);
        file << text << "\r\n";
        c.fileBytes += text.size() + 2;
        c.longestLine = std::max(c.longestLine, text.size());
    }
    return c;
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void Load() {
    tarvelin::QuestionBank bank;
    bank.LoadQuestions([](int, const tarvelin::Text&) {});
    if (bank.Questions[1][1].empty()) std::abort();
}

// Every byte through one 64 KiB buffer, as a program that only looks at them would.
void PlainReadLoop() {
    const int fd = ::open("que/vopros.txt", O_RDONLY);
    static char buffer[64 * 1024];
    std::size_t total = 0;
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) total += static_cast<std::size_t>(got);
    ::close(fd);
    if (total == 0) std::abort();
}

// The whole file into fresh memory of its size: what holding the bytes costs at the least.
void ReadIntoFreshMemory(std::size_t size) {
    const int fd = ::open("que/vopros.txt", O_RDONLY);
    const std::unique_ptr<char[]> memory(new char[size]);
    std::size_t total = 0;
    ssize_t got;
    while (total < size && (got = ::read(fd, memory.get() + total, size - total)) > 0)
        total += static_cast<std::size_t>(got);
    ::close(fd);
    if (total != size) std::abort();
}

long PeakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// How far one load raises the peak resident size, in bytes, measured in a child process whose
// peak starts out at the size it has now. Telling for lines above malloc's largest mmap threshold
// (32 MiB); smaller blocks may reuse memory already resident.
double PeakGrowthOfOneLoad() {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const long before = PeakResidentKiB();
        Load();
        const long growth = (PeakResidentKiB() - before) * 1024;
        ::_exit(::write(channel[1], &growth, sizeof growth) == sizeof growth ? 0 : 1);
    }
    ::close(channel[1]);
    long growth = -1;
    if (child < 0 || ::read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    ::close(channel[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return double(growth);
}

void Measure(const Case& c, int runs) {
    std::vector<double> load, plain, fresh;
    for (int run = 0; run < runs + 1; ++run) {
        auto from = Clock::now();
        PlainReadLoop();
        const double p = Seconds(from);
        from = Clock::now();
        Load();
        const double l = Seconds(from);
        from = Clock::now();
        ReadIntoFreshMemory(c.fileBytes);
        const double f = Seconds(from);
        if (run == 0) continue;  // warms the page cache and the allocator
        plain.push_back(p);
        load.push_back(l);
        fresh.push_back(f);
    }
    const double megabytes = double(c.fileBytes) / 1e6;
    const double loadRate = megabytes / bench::Percentile(load, 0.5);
    std::printf("%s: %.1f MB, longest line %.1f MB, median of %d runs\n", c.name.c_str(), megabytes,
                double(c.longestLine) / 1e6, runs);
    bench::PrintFigure("  LoadQuestions throughput", loadRate, "plain read() loop, 64 KiB buffer",
                       megabytes / bench::Percentile(plain, 0.5), "MB/s");
    bench::PrintFigure("  LoadQuestions throughput", loadRate, "read() into fresh memory of its size",
                       megabytes / bench::Percentile(fresh, 0.5), "MB/s");
    if (c.longestLine >= (32u << 20)) {
        const double peak = PeakGrowthOfOneLoad() / 1e6;
        bench::PrintFigure("  peak resident growth of one load", peak, "most a line keeps",
                           double(tarvelin::LineReader::KeptBytes) / 1e6, "MB", 2.0);
    }
}

// The median time of a load, in seconds.
double LoadSeconds(int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs + 1; ++run) {
        const auto from = Clock::now();
        Load();
        if (run > 0) times.push_back(Seconds(from));  // the first warms the page cache
    }
    return bench::Percentile(times, 0.5);
}

// Question 1.1 a hole of 4 GiB: zeros the file system does not store, which the reader passes
// without reading them.
void MeasureSparse(double referenceSeconds) {
    std::ofstream("que/vopros.txt", std::ios::binary | std::ios::trunc) << "Тема\r\nВопрос ";
    std::filesystem::resize_file("que/vopros.txt", std::filesystem::file_size("que/vopros.txt") + (4ull << 30));
    std::ofstream("que/vopros.txt", std::ios::binary | std::ios::app) << "\r\n" << CyrillicText(1000, Encoding::Utf8);
    std::printf("4 GiB sparse line, UTF-8, median of 9 runs\n");
    bench::PrintFigure("  LoadQuestions time", LoadSeconds(9) * 1e3, "the 1 MB UTF-8 file", referenceSeconds * 1e3,
                       "ms", 10);
    bench::PrintFigure("  peak resident growth of one load", PeakGrowthOfOneLoad() / 1e6, "most a line keeps",
                       double(tarvelin::LineReader::KeptBytes) / 1e6, "MB", 2.0);
}

}  // namespace

int main() {
    BankFolder folder;
    const struct {
        const char* name;
        std::size_t bytes;
        bool oneLongLine;
        Encoding encoding;
        int runs;
    } cases[] = {
        {"1 MB file, UTF-8", 1'000'000, false, Encoding::Utf8, 301},
        {"1 MB file, Windows-1251", 1'000'000, false, Encoding::Windows1251, 301},
        {"100 MB line, UTF-8", 100'000'000, true, Encoding::Utf8, 9},
        {"100 MB line, Windows-1251", 100'000'000, true, Encoding::Windows1251, 9},
    };
    for (const auto& c : cases) Measure(WriteBank(c.name, c.bytes, c.oneLongLine, c.encoding), c.runs);
    WriteBank("1 MB file, UTF-8", 1'000'000, false, Encoding::Utf8);
    MeasureSparse(LoadSeconds(31));
    return 0;
}
