// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "Descriptor.h"
#include "FileProblem.h"
#include "FileNames.h"
#include "FileSniff.h"
#include "QuestionFile.h"
#include "Recode.h"
#include "TextEncoding.h"

namespace tarvelin::launcher {

namespace {

using Outcome = ConversionResult::Outcome;

// Rewrites the game's question file in an encoding the game shows correctly and keeps the old
// bytes beside it. ConvertQuestionFile finds and reads the file, has its encoding judged and its
// text recoded in memory, and only then writes: first a backup, then a temporary file that is
// renamed over the original. All writing goes through WriteNew, relative to one open folder
// descriptor, so the steps stay in the same folder even if its path changes meanwhile. Each way
// out is a ConversionResult with a message for the user.
ConversionResult Failed(std::string why) { return {Outcome::Failed, "файл не перекодирован: " + std::move(why), {}}; }

// The original is kept whatever failed: the new file takes its place only once all is written.
ConversionResult WriteFailed(int error) {
    return Failed("в папку que не удалось записать (" + FileProblem(error) + "); прежний файл не изменился");
}

// Creates `name` in the folder, never over an existing entry nor through a link, and writes the
// bytes to it: 0, or the errno of what failed (the file is then gone again).
int WriteNew(int folder, const std::string& name, std::string_view bytes, mode_t mode) {
    // O_EXCL makes an existing name fail with EEXIST, which WriteBackup relies on to try the next
    // one.
    Descriptor file(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file.Get() < 0) return errno;
    int error = WriteAll(file.Get(), bytes);
    // The umask may have taken bits from the mode given to openat: 0664 under a umask of 022 is
    // created as 0644. This sets the full mode.
    if (error == 0 && ::fchmod(file.Get(), mode) != 0) error = errno;
    // The data must reach the disk before the caller renames the file over the original, or a
    // crash could leave the name on incomplete contents.
    if (error == 0 && ::fsync(file.Get()) != 0) error = errno;
    // Closing can report a late write error; it counts only if nothing failed earlier.
    const int closing = file.Close();
    if (error == 0) error = closing;
    // An entry that was already there returned at the open, so this removes only a file created
    // here.
    if (error != 0) ::unlinkat(folder, name.c_str(), 0);
    return error;
}

// The first of vopros.txt.bak, vopros.txt.bak2, … that is free, written with the original bytes.
int WriteBackup(int folder, const std::string& base, std::string_view bytes, mode_t mode, std::string& name) {
    // Creating the file is itself the test for a free name, so nothing can take the name in
    // between. With .bak and .bak2 present, the third pass writes .bak3; any error but EEXIST ends
    // the search.
    for (int number = 1;; ++number) {
        name = base + ".bak" + (number == 1 ? "" : std::to_string(number));
        const int error = WriteNew(folder, name, bytes, mode);
        if (error != EEXIST) return error;
    }
}

// `error` is set only on failure, so the caller starts it at 0 and checks it before using the
// bytes, which may be just the part read so far.
std::string ReadAll(int fd, int& error) {
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// "строка 7 — из DOS (866), строки 3, 9 — из UTF-8, часть строки 5 — из UTF-8": the lines written
// otherwise than the file, by their encoding; a line already in the target encoding was left as it
// was.
std::string StrayLines(const std::vector<StrayLine>& strays, Charset target) {
    std::vector<StrayLine> kinds;  // each encoding once, whole lines apart from parts
    for (const StrayLine& stray : strays)
        if (std::none_of(kinds.begin(), kinds.end(), [&](const StrayLine& kind) {
                return kind.charset == stray.charset && kind.part == stray.part;
            }))
            kinds.push_back(stray);
    std::string text;
    for (const StrayLine& kind : kinds) {
        std::string lines;
        int count = 0;
        for (const StrayLine& stray : strays)
            if (stray.charset == kind.charset && stray.part == kind.part)
                lines += (count++ ? ", " : "") + std::to_string(stray.line);
        const bool one = count == 1;
        const std::string which = kind.part ? (one ? "часть строки " : "части строк ") : (one ? "строка " : "строки ");
        text += (text.empty() ? "" : ", ") + which + lines +
                (kind.charset == target && !kind.part ? (one ? " уже была в " : " уже были в ") : " — из ") +
                CharsetName(kind.charset);
    }
    return text;
}

// Words the success message from the same verdict that guided the recoding. Any target but
// Windows-1251 is described as UTF-8.
std::string Done(const Recoded& recoded, const EncodingVerdict& verdict) {
    const Charset target = recoded.charset;
    const std::string into = target == Charset::Windows1251 ? "Windows-1251" : "UTF-8, а не в Windows-1251";
    // A file already in the target encoding had only its stray lines rewritten.
    const std::string done = verdict.file == target && !verdict.strays.empty()
                                 ? "перекодированы строки, записанные не как весь файл: " +
                                       StrayLines(verdict.strays, target) + "; теперь весь файл записан в " + into
                                 : "файл перекодирован из " + CharsetName(verdict.file) + " в " + into +
                                       (verdict.strays.empty() ? "" : "; " + StrayLines(verdict.strays, target));
    if (target == Charset::Windows1251) return done;
    std::string signs;
    for (const std::string& sign : recoded.without1251) signs += (signs.empty() ? "" : " ") + sign;
    // UTF-8 was chosen though no sign is named as lacking in Windows-1251, so the message gives
    // the other reason.
    if (signs.empty())
        return done + ". В Windows-1251 игра приняла бы буквы файла за UTF-8. Сохраняйте файл и дальше в UTF-8";
    return done + ". В Windows-1251 нет знаков " + signs +
           ". Игра читает UTF-8 так же правильно; сохраняйте файл и дальше в UTF-8";
}

}  // namespace

ConversionResult ConvertQuestionFile() {
    const NameMatch match = MatchGameFile(QuestionFile::Name);
    // With several candidates it is not guessed which one is meant; nothing is touched.
    if (!match.rivals.empty()) {
        std::string names;
        for (const std::string& rival : match.rivals) names += (names.empty() ? "" : ", ") + rival;
        return Failed("есть несколько файлов, чьи имена отличаются только заглавными буквами: " + names +
                      ". Оставьте один из них");
    }
    // "que/vopros.txt" splits into "que" and "vopros.txt". The matched spelling is used from here
    // on, for the backup's name too.
    const std::size_t slash = match.path.rfind('/');
    const std::string folderName = match.path.substr(0, slash), base = match.path.substr(slash + 1);
    struct stat info {};
    // This gives a link its own message. If lstat fails, the open below reports the missing
    // folder.
    if (::lstat(folderName.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        return Failed("папка que — это ссылка на другую папку; перекодируйте файл там, где он лежит");
    const Descriptor folder(::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.Get() < 0) return Failed("нет папки que или её нельзя открыть");
    if (::fstatat(folder.Get(), base.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return Failed("нет файла que/vopros.txt");
    if (S_ISLNK(info.st_mode))
        return Failed("que/vopros.txt — это ссылка на другой файл; перекодируйте файл там, где он лежит");
    if (!S_ISREG(info.st_mode)) return Failed("que/vopros.txt — не обычный файл");
    // The entry may have changed since it was examined: O_NOFOLLOW refuses a link, and O_NONBLOCK
    // keeps the open from waiting on a pipe.
    const Descriptor file(::openat(folder.Get(), base.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return Failed("файл que/vopros.txt нельзя прочитать (" + FileProblem(errno) + ")");
    int error = 0;
    const std::string bytes = ReadAll(file.Get(), error);
    if (error != 0) return Failed("файл que/vopros.txt не читается (" + FileProblem(error) + ")");

    if (OnlyZeroBytes(bytes)) return Failed("в файле que/vopros.txt нет текста, только нулевые байты: перекодировать нечего");
    const EncodingVerdict verdict = DetectEncoding(bytes);
    // Returns before anything is written, so converting a file that is already right leaves no
    // backup behind.
    if (verdict.ShowsRight())
        return {Outcome::NotNeeded,
                "перекодировать не нужно: файл записан в " + CharsetName(verdict.file) +
                    ", и игра покажет его правильно",
                {}};
    const Recoded recoded = RecodeForGame(bytes, verdict);
    if (!recoded.problem.empty()) return Failed(recoded.problem);

    // Keeps the permission bits and drops the file type: 0100644 becomes 0644. Backup and new file
    // both get them.
    const mode_t mode = info.st_mode & 07777;
    std::string backup;
    if (const int failed = WriteBackup(folder.Get(), base, bytes, mode, backup))
        return WriteFailed(failed);
    // The name must lie in the same folder, since a rename cannot cross file systems. The process
    // number keeps two running conversions apart.
    const std::string temporary = "." + base + ".new-" + std::to_string(::getpid());
    int failed = WriteNew(folder.Get(), temporary, recoded.bytes, mode);
    // The rename replaces the original in one step, so a reader finds either the old file or the
    // whole new one.
    if (failed == 0 && ::renameat(folder.Get(), temporary.c_str(), folder.Get(), base.c_str()) != 0) {
        // Saved first, because unlinkat may overwrite errno.
        failed = errno;
        ::unlinkat(folder.Get(), temporary.c_str(), 0);
    }
    // The original is still in place, so the backup is a needless copy and goes too.
    if (failed != 0) {
        ::unlinkat(folder.Get(), backup.c_str(), 0);
        return WriteFailed(failed);
    }
    ::fsync(folder.Get());
    const std::string backupPath = folderName + "/" + backup;
    return {Outcome::Converted, Done(recoded, verdict) + ". Прежний файл сохранён как " + backupPath + ".", backupPath};
}

}  // namespace tarvelin::launcher
