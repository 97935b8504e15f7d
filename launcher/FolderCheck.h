#pragma once
#include <QImage>
#include <QString>
#include <vector>

#include "Finding.h"
#include "QuestionBank.h"

namespace tarvelin::launcher {

// Checks a game folder as the game would meet it when started there: reads the question file and
// the eight pictures through the game's own readers, decodes and measures the texts on the game's
// own labels. Errors first for each file, in the order the game uses the files.
std::vector<Finding> CheckGameFolder(const QString& folder);

// Parts of the check, run with the game folder as the working directory.
void CheckQuestionFile(std::vector<Finding>& findings);
void CheckPictures(std::vector<Finding>& findings);

// What the check finds in one of the 31 lines of the question file: `bytes` as they stand in the
// file, `text` as the game shows them, `encoding` what the whole file says of its encoding.
void CheckQuestionLine(std::vector<Finding>& findings, int line, const Text& bytes, const QString& text,
                       const EncodingEvidence& encoding);

// The share of the picture, in per cent, that the game leaves out as its transparent colour, and
// the share above which too little of it is seen.
int TransparentShare(const QImage& picture);
constexpr int MostlyTransparent = 75;

// The report as printed: one line per finding, then the summary line.
QStringList ReportLines(const std::vector<Finding>& findings);

}  // namespace tarvelin::launcher
