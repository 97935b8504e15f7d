// Reading the question bank: an ordinary file, and one line of 100 MB, which must read in linear
// time and hold its text once.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "QuestionBank.h"

namespace {

// A temporary working directory holding que/vopros.txt, made once per benchmark.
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
    std::ofstream File() const { return std::ofstream(folder_ / "que/vopros.txt", std::ios::binary); }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

long PeakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// How far one load raises the peak resident size, in bytes. Measured in a child process, whose
// peak starts out at the size it has now rather than at whatever an earlier run reached. Telling
// only for lines above malloc's largest mmap threshold (32 MiB): smaller blocks may reuse memory
// that is already resident.
double PeakGrowthOfOneLoad() {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const long before = PeakResidentKiB();
        tarvelin::QuestionBank bank;
        bank.LoadQuestions([](int, const tarvelin::Text&) {});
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

void BM_OrdinaryBank(benchmark::State& state) {
    BankFolder folder;
    {
        auto file = folder.File();
        const std::string question(120, '\xE0');
        for (int line = 1; line <= 31; ++line) file << (line % 6 == 1 ? "Theme" : question) << "\r\n";
    }
    for (auto _ : state) {
        tarvelin::QuestionBank bank;
        bank.LoadQuestions([](int, const tarvelin::Text& title) { benchmark::DoNotOptimize(title.data()); });
        benchmark::DoNotOptimize(bank.PrizeQuestion.data());
    }
}
BENCHMARK(BM_OrdinaryBank);

// Question 1.1 is one line of the given size; the rest of the file is ordinary.
void BM_LongLine(benchmark::State& state) {
    const auto lineBytes = static_cast<std::size_t>(state.range(0));
    BankFolder folder;
    {
        auto file = folder.File();
        file << "Theme\r\n";
        const std::string piece(1 << 20, 'x');
        for (std::size_t written = 0; written < lineBytes; written += piece.size())
            file.write(piece.data(), static_cast<std::streamsize>(std::min(piece.size(), lineBytes - written)));
        for (int line = 3; line <= 31; ++line) file << "\r\nquestion";
    }
    std::size_t capacity = 0;
    for (auto _ : state) {
        tarvelin::QuestionBank bank;
        bank.LoadQuestions([](int, const tarvelin::Text&) {});
        if (bank.Questions[1][1].size() != lineBytes) state.SkipWithError("the long line was not read whole");
        capacity = bank.Questions[1][1].capacity();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lineBytes));
    // Memory held by the stored text per byte of it (1 = no slack), and how far one load raises
    // the peak resident size per byte of the line (1 = one copy).
    state.counters["capacity_per_byte"] = double(capacity) / double(lineBytes);
    state.counters["peak_growth_per_byte"] = PeakGrowthOfOneLoad() / double(lineBytes);
}
BENCHMARK(BM_LongLine)->Arg(1 << 20)->Arg(10 << 20)->Arg(100 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
