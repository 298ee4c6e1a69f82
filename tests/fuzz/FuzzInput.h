#pragma once
// Reads a fuzz input as a sequence of choices: operation codes, counts, numbers and texts. When
// the bytes run out every read gives zeros, so a short input is still a whole run.
#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool More() const { return m_pos < m_size; }

    uint8_t Byte() { return More() ? m_data[m_pos++] : 0; }

    // A whole number in [lo, hi].
    int Int(int lo, int hi) { return lo + int(Byte() % unsigned(hi - lo + 1)); }

    // A number as drawings and typed values bring them: mostly small and round, sometimes at the
    // edges of the double range, sometimes any 64 bits at all.
    double Number()
    {
        static const double kTable[] = {0,
                                        1,
                                        -1,
                                        0.5,
                                        2,
                                        -2,
                                        3.14159265358979,
                                        6.28318530717958,
                                        -6.28318530717958,
                                        1.570796326794895,
                                        10,
                                        100,
                                        -100,
                                        1E7,
                                        -1E7,
                                        1E16,
                                        -1E16,
                                        1E20,
                                        1E300,
                                        -1E300,
                                        1.7E308,
                                        -1.7E308,
                                        std::numeric_limits<double>::max(),
                                        -std::numeric_limits<double>::max(),
                                        std::numeric_limits<double>::denorm_min(),
                                        1E-300,
                                        477176754840921,
                                        0.125,
                                        2.5,
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN()};
        constexpr int kCount = int(sizeof kTable / sizeof kTable[0]);
        const int pick = Byte();
        if (pick < kCount)
            return kTable[pick];
        if (pick < 128)
            return pick - 64 - kCount + Byte() / 256.0; // small with a fraction: -64 .. 63
        if (pick < 192)
            return (Byte() - 128) * std::pow(10.0, Int(-20, 20)); // a round number of any size
        double v = 0;
        uint8_t raw[8] = {};
        for (uint8_t& b : raw)
            b = Byte();
        std::memcpy(&v, raw, sizeof v);
        return v;
    }

    // N numbers read in order. Arguments of one call are evaluated in an order the compilers
    // choose, so a target reads its numbers first: an input then means the same run in the clang
    // fuzzing build and in the replay of the test build.
    template <size_t N>
    std::array<double, N> Numbers()
    {
        std::array<double, N> v;
        for (double& x : v)
            x = Number();
        return v;
    }

    // A number of reasonable size for what must stay within a drawing: finite, |v| <= limit.
    double Bounded(double limit)
    {
        const double v = Number();
        return std::isfinite(v) ? std::fmod(v, limit) : 0;
    }

    // A short text of the characters number readers and table cells meet.
    QString Text(int maxLength = 12)
    {
        static const char16_t kChars[] = u"0123456789.-+eE \n\t,xi&^*/D平均";
        constexpr int kCount = int(sizeof kChars / sizeof kChars[0]) - 1;
        QString s;
        const int n = Int(0, maxLength);
        for (int i = 0; i < n; ++i)
            s.append(QChar(kChars[Byte() % kCount]));
        return s;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};
