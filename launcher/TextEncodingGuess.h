// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

namespace tarvelin::launcher {

// The encoding a question file was most likely written in, as a name that QStringDecoder knows:
// "UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", or one of the Cyrillic code pages
// "windows-1251", "KOI8-R", "IBM866", "ISO-8859-5", "x-mac-cyrillic".
QByteArray GuessTextEncoding(const QByteArray& bytes);

// The name a teacher knows the encoding by ("Windows-1251", "KOI8-R", "DOS (866)", …).
QString EncodingDisplayName(const QByteArray& name);

}  // namespace tarvelin::launcher
