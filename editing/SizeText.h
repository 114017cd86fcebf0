#pragma once

// A size as the program's lists show it: "14 байт", "1,5 КБ", "98,9 МБ", "2,0 ГБ".

#include <QString>

#include <cstdint>

namespace varlo {

QString sizeText(std::int64_t bytes);

} // namespace varlo
