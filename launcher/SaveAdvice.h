// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvelin::launcher {

// What the teacher can do after the editor failed to save into the game folder `folder`, in
// Russian: told from the folder as it is now, not from the failure's words, so that a folder that
// takes no writing is never answered with "free some space", nor a full disk with "check the
// rights". Everything typed stays in the editor, so each advice ends in saving again.
QString SaveAdvice(const QString& folder);

}  // namespace tarvelin::launcher
