// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderConversion.h"

#include "WorkingFolder.h"

namespace tarvelin::launcher {

// Enters the folder first because ConvertQuestionFile takes no path; if that fails, it returns a
// Failed result and converts nothing.
ConversionResult ConvertGameFolder(const QByteArray& folder) {
    const WorkingFolder inside(folder.toStdString());
    if (!inside.Entered()) return {ConversionResult::Outcome::Failed, "файл не перекодирован: в папку игры нельзя войти", {}};
    return ConvertQuestionFile();
}

}  // namespace tarvelin::launcher
