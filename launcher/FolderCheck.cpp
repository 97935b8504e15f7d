// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderCheck.h"

#include <QStringList>
#include <cerrno>

#include "FileName.h"
#include "FontCheck.h"
#include "PictureCheck.h"
#include "QuestionCheck.h"
#include "WorkingFolder.h"

namespace tarvelin::launcher {

std::vector<Finding> CheckGameFolder(const QByteArray& folder, CheckScope scope) {
    std::vector<Finding> findings;
    const std::string name = ReadableFileName(folder).toStdString();
    // The game reads every file relative to its working directory; the check reads them the same
    // way, from inside the folder, and comes back afterwards.
    const WorkingFolder inside(folder.toStdString());
    if (!inside.Entered()) {
        const int error = inside.Error();
        findings.push_back({Kind::NoGameFolder, "", 0,
                            error == ENOTDIR  ? "«" + name + "» — это файл, а не папка игры."
                            : error == ENOENT ? "папки «" + name + "» нет. Выберите папку, в которой лежат папки que и im."
                                              : "в папку «" + name + "» нельзя войти: нет прав. Игра не сможет в ней запуститься."});
        return findings;
    }
    // The fonts need an application object, which the errors-only check runs without.
    const bool fonts = scope == CheckScope::Errors || CheckFonts(findings);
    CheckQuestionFile(findings, scope);
    CheckPictures(findings);
    // Texts measured in boxes instead of letters, and glyphs looked for where there is no font,
    // would only mislead.
    if (!fonts)
        std::erase_if(findings, [](const Finding& f) {
            return f.kind == Kind::TitleTooWide || f.kind == Kind::QuestionTooLong || f.kind == Kind::MissingGlyph;
        });
    return findings;
}

QStringList ReportLines(const std::vector<Finding>& findings) {
    QStringList lines;
    for (const Finding& finding : findings) lines << QString::fromStdString(FormatFinding(finding));
    lines << QString::fromStdString(SummaryLine(findings));
    return lines;
}

int PrintReport(const QByteArray& folder, std::FILE* to) {
    const std::vector<Finding> findings = CheckGameFolder(folder);
    for (const QString& line : ReportLines(findings)) {
        const QByteArray bytes = line.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    }
    return HasErrors(findings) ? 1 : 0;
}

}  // namespace tarvelin::launcher
