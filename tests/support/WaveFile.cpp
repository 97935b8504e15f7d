// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFile.h"

#include <QFile>
#include <QString>

namespace {
// Decodes a WAVE image held in memory into its format fields and 16-bit samples. Le builds
// little-endian numbers from the highest byte down, so the bytes 44 AC give 0xAC44, which is
// 44100. ReadWave walks the chunks with it and reports what is malformed through problem, and
// ReadResourceWave feeds it a whole file.
std::uint32_t Le(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}
}  // namespace

Wave ReadWave(const QByteArray& bytes) {
    Wave wave;
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
        wave.problem = "no RIFF WAVE header";
        return wave;
    }
    // The RIFF size leaves out its own eight-byte header; a mismatch is noted, yet the chunks are
    // still read.
    if (Le(bytes, 4, 4) != static_cast<std::uint32_t>(bytes.size() - 8)) wave.problem = "wrong RIFF size";
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const std::uint32_t size = Le(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size()) {
            wave.problem = "chunk " + id.toStdString() + " runs past the end";
            break;
        }
        if (id == "fmt ") {
            wave.format = static_cast<std::uint16_t>(Le(bytes, body, 2));
            wave.channels = static_cast<std::uint16_t>(Le(bytes, body + 2, 2));
            wave.sampleRate = Le(bytes, body + 4, 4);
            wave.byteRate = Le(bytes, body + 8, 4);
            wave.blockAlign = static_cast<std::uint16_t>(Le(bytes, body + 12, 2));
            wave.bitsPerSample = static_cast<std::uint16_t>(Le(bytes, body + 14, 2));
        } else if (id == "data") {
            for (qsizetype i = body; i + 1 < body + size; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(Le(bytes, i, 2)));
        }
        // Chunks are padded to an even length: a size of 5 with its body at 20 puts the next
        // header at 26.
        at = body + size + (size & 1);
    }
    return wave;
}

Wave ReadResourceWave(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        Wave missing;
        missing.problem = "no resource " + name.toStdString();
        return missing;
    }
    return ReadWave(file.readAll());
}
