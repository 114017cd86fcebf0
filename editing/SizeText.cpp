#include "editing/SizeText.h"

#include <QLocale>

namespace varlo {

QString sizeText(std::int64_t bytes) {
    if (bytes < 1024)
        return QStringLiteral("%1 байт").arg(bytes);
    // The interface is Russian whatever the system's locale: a decimal comma.
    QLocale russian(QLocale::Russian, QLocale::Russia);
    russian.setNumberOptions(QLocale::OmitGroupSeparator); // as the bytes: "1023,9 КБ"
    static const char* const kUnits[] = {"КБ", "МБ", "ГБ", "ТБ"};
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    // A value that one decimal would round up to 1024 goes into the next unit.
    while (value >= 1023.95 && unit + 1 < std::size(kUnits)) {
        value /= 1024.0;
        ++unit;
    }
    return russian.toString(value, 'f', 1) + QLatin1Char(' ') + QString::fromUtf8(kUnits[unit]);
}

} // namespace varlo
