#include "editing/SizeText.h"

#include <gtest/gtest.h>

namespace {

// Bytes below a kilobyte whole, larger sizes in the largest unit that keeps the number below
// 1024, with one decimal and a decimal comma, whatever the system's locale.
TEST(SizeText, UnitsAndDecimalComma) {
    const struct {
        std::int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 байт"},
        {1023, "1023 байт"},
        {1024, "1,0 КБ"},
        {1536, "1,5 КБ"},
        {1024 * 1024 - 100, "1023,9 КБ"},
        {1024 * 1024 - 1, "1,0 МБ"},
        {1024 * 1024, "1,0 МБ"},
        {103'700'000, "98,9 МБ"},
        {std::int64_t{2} << 30, "2,0 ГБ"},
        {std::int64_t{3} << 40, "3,0 ТБ"},
        {std::int64_t{5000} << 40, "5000,0 ТБ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(varlo::sizeText(c.bytes).toStdString(), c.text) << c.bytes;
}

} // namespace
