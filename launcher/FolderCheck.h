// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "Finding.h"
#include "QuestionCheck.h"

namespace tarvelin::launcher {

// Checks a game folder as the game would meet it when started there: reads the question file and
// the eight pictures through the game's own readers, decodes and measures the texts on the game's
std::vector<Finding> CheckGameFolder(const QByteArray& folder, CheckScope scope = CheckScope::Everything);

// The report as printed: one line per finding, then the summary line.
QStringList ReportLines(const std::vector<Finding>& findings);

// Checks the folder and prints its report to `to`, every byte of every line; returns the exit
// code of `tarvelin-start --check`: 1 when an error was found, else 0.
int PrintReport(const QByteArray& folder, std::FILE* to);

}  // namespace tarvelin::launcher
