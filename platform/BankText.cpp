// SPDX-License-Identifier: GPL-3.0-or-later
#include "BankText.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>

namespace tarvelin {

namespace {

// Windows-1251's upper half (0x80-0xFF) as Unicode; the lower half is ASCII. A fixed table of
// the code page, looked up here directly: Qt knows the code page only through ICU, whose
// converter costs a millisecond and a megabyte of its library and data to load at start-up.
// 0x98 is no character in the code page; it is taken as the control code of that number, as ICU
// takes it.
constexpr char16_t Windows1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

QString DecodeWindows1251(QByteArrayView view) {
    QString text(view.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : view) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code < 0x80 ? char16_t(code) : Windows1251High[code - 0x80]);
    }
    return text;
}

QString Decode(QByteArrayView view, const EncodingEvidence& encoding) {
    if (encoding.LooksUtf8()) {
        // A fresh decoder skips a byte-order mark at the start of its text.
        QStringDecoder utf8(QStringDecoder::Utf8);
        return utf8(view);
    }
    return DecodeWindows1251(view);
}

}  // namespace

QString BankText(const Text& bytes, const EncodingEvidence& encoding) {
    return Decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), encoding);
}

QString BankText(const Text& bytes, const EncodingEvidence& encoding, qsizetype maxCharacters) {
    // A character takes at most four bytes of UTF-8 (a byte-order mark three more) and one of
    // Windows-1251; a sequence cut at the end of the prefix only decodes past the characters kept.
    const std::size_t wanted = static_cast<std::size_t>(std::max<qsizetype>(0, maxCharacters));
    const std::size_t prefix = std::min(bytes.size(), encoding.LooksUtf8() ? 4 * wanted + 3 : wanted);
    QString text = Decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(prefix)), encoding);
    if (text.size() > maxCharacters) {
        text.truncate(maxCharacters);
        if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    }
    return text;
}

}  // namespace tarvelin
