// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>

#include <QByteArray>
#include <QImage>
#include <string>

namespace tarvelin {

// What tells one version of a file's contents from another without reading them: the file
// itself (device and inode), its size and the times of its last change.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0;  // nanoseconds
    long long changed = 0;

    bool operator==(const FileVersion&) const = default;
};

// A BMP file opened for reading. The path is relative to the process's current directory, with
// forward slashes, and is opened byte for byte as given: a folder name that is not UTF-8 and a
// working directory deeper than the system's path limit are no obstacle. Raises GameError with
// "Cannot open file "<full path>". <reason>" when the file cannot be opened or read (the full path
// as ReadableFullPath shows it).
class BitmapFile {
public:
    explicit BitmapFile(const std::string& relativePath);
    ~BitmapFile();
    BitmapFile(const BitmapFile&) = delete;
    BitmapFile& operator=(const BitmapFile&) = delete;

    FileVersion Version() const { return version_; }
    // Reads the whole file and decodes it. Raises "Bitmap image is not valid" when it is no plain
    // file, larger than any picture for a button, or not a complete, well-formed bitmap (whatever
    // its name says). The result never holds a pixel that the file did not define: pixels that
    // run-length data skips on purpose take colour 0 of the palette.
    QImage Decode() const;

private:
    std::string path_;
    int fd_ = -1;
    mode_t mode_ = 0;
    FileVersion version_;
};

// Opens and decodes the BMP file.
QImage LoadBitmapFile(const std::string& relativePath);

}  // namespace tarvelin
