#include "BankText.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace tarvelin {

QString BankText(const Text& bytes, const EncodingEvidence& encoding) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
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

}  // namespace tarvelin
