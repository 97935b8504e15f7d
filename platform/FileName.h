// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <string>

namespace tarvelin {

// A name as the file system holds it, in bytes, shown to a person. A name in UTF-8 shows as it
// is. One that is not UTF-8 is read as Windows-1251: such names come from archives and disks made
// on Russian Windows («Игра» unpacked byte for byte). Qt's own decoding would show every such
// letter as "�" and could not give the name back.
QString ReadableFileName(const QByteArray& name);

// The name made absolute against the working directory, byte for byte, with "." and ".." parts and
// repeated slashes taken out ("" for a name of no parts, "/" for the root).
QByteArray AbsoluteFileName(const QByteArray& name);

// Whether the name (the file system's bytes) is a folder, or a link to one.
bool IsFolder(const QByteArray& name);

// The full path of a file given relative to the working directory, readable as above. Where the
// working directory cannot be told (it was removed, or is deeper than the system's path limit),
// the relative path as it is.
QString ReadableFullPath(const std::string& relativePath);

}  // namespace tarvelin
