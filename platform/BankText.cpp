// SPDX-License-Identifier: GPL-3.0-or-later
#include "BankText.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>

namespace tarvelin {

namespace {

QString Decode(QByteArrayView view, const EncodingEvidence& encoding) {
    if (encoding.LooksUtf8()) {
        // A fresh decoder skips a byte-order mark at the start of its text.
        QStringDecoder utf8(QStringDecoder::Utf8);
        return utf8(view);
    }
    // Known to Qt only through ICU, hence by name.
    QStringDecoder windows1251("windows-1251");
    if (windows1251.isValid()) return windows1251(view);
    return QString::fromLocal8Bit(view);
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
