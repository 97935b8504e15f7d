// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "FontCheck.h"
#include "PictureCheck.h"
#include "QuestionCheck.h"

namespace tarvelin::launcher {

namespace {

// The game reads every file relative to its working directory; the check reads them the same
// way, from inside the folder, and comes back afterwards.
class InFolder {
public:
    explicit InFolder(const QString& folder) : previous_(QDir::currentPath()) { entered_ = QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    bool Entered() const { return entered_; }

private:
    QString previous_;
    bool entered_ = false;
};

}  // namespace

std::vector<Finding> CheckGameFolder(const QString& folder) {
    std::vector<Finding> findings;
    const QFileInfo info(folder);
    const std::string name = QDir::toNativeSeparators(folder).toStdString();
    if (!info.isDir()) {
        findings.push_back({Kind::NoGameFolder, "", 0,
                            info.exists() ? "«" + name + "» — это файл, а не папка игры."
                                          : "папки «" + name + "» нет. Выберите папку, в которой лежат папки que и im."});
        return findings;
    }
    const InFolder inside(folder);
    if (!inside.Entered()) {
        findings.push_back({Kind::NoGameFolder, "", 0,
                            "в папку «" + name + "» нельзя войти: нет прав. Игра не сможет в ней запуститься."});
        return findings;
    }
    const bool fonts = CheckFonts(findings);
    CheckQuestionFile(findings);
    CheckPictures(findings);
    // Texts measured in boxes instead of letters would only mislead.
    if (!fonts)
        std::erase_if(findings, [](const Finding& f) {
            return f.kind == Kind::TitleTooWide || f.kind == Kind::QuestionTooLong;
        });
    return findings;
}

QStringList ReportLines(const std::vector<Finding>& findings) {
    QStringList lines;
    for (const Finding& finding : findings) lines << QString::fromStdString(FormatFinding(finding));
    lines << QString::fromStdString(SummaryLine(findings));
    return lines;
}

int PrintReport(const QString& folder, std::FILE* to) {
    const std::vector<Finding> findings = CheckGameFolder(folder);
    for (const QString& line : ReportLines(findings)) {
        const QByteArray bytes = line.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    }
    return HasErrors(findings) ? 1 : 0;
}

}  // namespace tarvelin::launcher
