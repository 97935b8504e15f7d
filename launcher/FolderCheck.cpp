// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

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
    CheckQuestionFile(findings);
    CheckPictures(findings);
    return findings;
}

QStringList ReportLines(const std::vector<Finding>& findings) {
    QStringList lines;
    for (const Finding& finding : findings) lines << QString::fromStdString(FormatFinding(finding));
    lines << QString::fromStdString(SummaryLine(findings));
    return lines;
}

}  // namespace tarvelin::launcher
