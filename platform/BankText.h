// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "QuestionBank.h"

namespace tarvelin {

// Turns a text of the question file into characters for the screen. One decision per file: UTF-8
// when the file read as valid UTF-8 with at least one multi-byte sequence (a byte-order mark then
// shows as nothing), Windows-1251 otherwise. The bytes themselves are never changed.
QString BankText(const Text& bytes, const EncodingEvidence& encoding);
// The same for at most the first `maxCharacters` characters (UTF-16 units), decoding no more of
// the bytes than those can take: what a label can show of a text of any length.
QString BankText(const Text& bytes, const EncodingEvidence& encoding, qsizetype maxCharacters);

}  // namespace tarvelin
