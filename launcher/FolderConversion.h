// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

#include "Conversion.h"

namespace tarvelin::launcher {

// Rewrites the question file of the game folder for the game (see ConvertQuestionFile).
// The folder is given as the file system's bytes.
ConversionResult ConvertGameFolder(const QByteArray& folder);

}  // namespace tarvelin::launcher
