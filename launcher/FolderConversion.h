// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "Conversion.h"

namespace tarvelin::launcher {

// Rewrites the question file of the game folder for the game (see ConvertQuestionFile).
ConversionResult ConvertGameFolder(const QString& folder);

}  // namespace tarvelin::launcher
