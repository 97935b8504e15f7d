#pragma once
#include <QString>
#include <vector>

#include "Finding.h"

namespace tarvelin::launcher {

// Checks a game folder as the game would meet it when started there: reads the question file and
// the eight pictures through the game's own readers, decodes and measures the texts on the game's
// own labels. Errors first for each file, in the order the game uses the files.
// `Errors` finds every error the full check finds, and of the warnings leaves out the texts'
// measures on the game's labels: what is left needs neither fonts nor a screen, so the launcher
// can decide whether the game may start before it makes any application object.
enum class CheckScope { Everything, Errors };
std::vector<Finding> CheckGameFolder(const QString& folder, CheckScope scope = CheckScope::Everything);

// Parts of the check, run with the game folder as the working directory.
void CheckQuestionFile(std::vector<Finding>& findings, CheckScope scope = CheckScope::Everything);
void CheckPictures(std::vector<Finding>& findings);

// The report as printed: one line per finding, then the summary line.
QStringList ReportLines(const std::vector<Finding>& findings);

}  // namespace tarvelin::launcher
