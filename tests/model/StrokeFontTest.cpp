#include "StrokeFont.h"

#include "Notify.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray CommittedFont()
{
    QFile f(qEnvironmentVariable("VELMORA_SOURCE_DIR") + "/resources/101");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int32_t IndexAt(const QByteArray& font, int code)
{
    return qFromLittleEndian<int32_t>(font.constData() + qsizetype(code) * 4);
}

int16_t DataAt(const QByteArray& font, qsizetype k)
{
    return qFromLittleEndian<int16_t>(font.constData() + StrokeFont::kIndexBytes + k * 2);
}

void PutIndex(QByteArray& font, int code, int32_t value)
{
    qToLittleEndian<int32_t>(value, font.data() + qsizetype(code) * 4);
}

void PutData(QByteArray& font, qsizetype k, int16_t value)
{
    qToLittleEndian<int16_t>(value, font.data() + StrokeFont::kIndexBytes + k * 2);
}

// The GB2312 character set by rows: lead byte and the trail byte ranges it fills.
struct Row {
    int lead;
    std::vector<std::pair<int, int>> trails;
};
const std::vector<Row>& Gb2312Rows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> r = {
            {0xA1, {{0xA1, 0xFE}}},
            {0xA2, {{0xB1, 0xE2}, {0xE5, 0xEE}, {0xF1, 0xFC}}},
            {0xA3, {{0xA1, 0xFE}}},
            {0xA4, {{0xA1, 0xF3}}},
            {0xA5, {{0xA1, 0xF6}}},
            {0xA6, {{0xA1, 0xB8}, {0xC1, 0xD8}}},
            {0xA7, {{0xA1, 0xC1}, {0xD1, 0xF1}}},
            {0xA8, {{0xA1, 0xBA}, {0xC5, 0xE9}}},
            {0xA9, {{0xA4, 0xEF}}},
        };
        for (int lead = 0xB0; lead <= 0xF7; ++lead)
            r.push_back({lead, {{0xA1, lead == 0xD7 ? 0xF9 : 0xFE}}});
        return r;
    }();
    return rows;
}

const int kAsciiAdvances[95] = {
    5039, 3571, 5357, 7500, 7143, 8571, 7857, 3571, 5000, 5000, 6071, 9286, 3571, 9286, 3571, 7857,  //
    7143, 7143, 7143, 7143, 7143, 7143, 7143, 7143, 7143, 7143, 3571, 3571, 8571, 9286, 8571, 6429,  //
    9643, 6429, 7500, 7500, 7500, 6786, 6429, 7500, 7857, 2857, 5714, 7500, 6071, 8571, 7857, 7857,  //
    7500, 7857, 7500, 7143, 5714, 7857, 6429, 8571, 7143, 6429, 7143, 5000, 7857, 5000, 7857, 8571,  //
    3571, 6786, 6786, 6429, 6786, 6429, 4286, 6786, 6786, 2857, 3571, 6071, 2857, 10714, 6786, 6786, //
    6786, 6786, 4643, 6071, 4286, 6786, 5714, 7857, 6071, 5714, 6071, 5000, 2857, 5000, 9286,
};

} // namespace

// The committed resource holds what the text layout depends on.
TEST(StrokeFont, CommittedResourceIsSound)
{
    const QByteArray font = CommittedFont();
    ASSERT_FALSE(font.isEmpty());
    ASSERT_EQ(StrokeFont::Check(font), QString());
    const qsizetype dataCount = (font.size() - StrokeFont::kIndexBytes) / 2;
    EXPECT_EQ(DataAt(font, 0), 0) << "position 0 is never a glyph";

    // Every glyph: its first point starts a stroke, pens are 0 or 1, and no point leaves a box a
    // little larger than the cell (a stray coordinate would smear across the neighbours).
    int glyphs = 0;
    for (int code = 0; code < StrokeFont::kIndexEntries; ++code) {
        const int32_t k = IndexAt(font, code);
        if (k == 0)
            continue;
        ++glyphs;
        ASSERT_LT(k, dataCount);
        const int n = DataAt(font, k);
        const int advance = DataAt(font, k + 1);
        for (int j = 0; j < (n - 1) / 3; ++j) {
            const int pen = DataAt(font, k + 2 + 3 * j), x = DataAt(font, k + 3 + 3 * j),
                      y = DataAt(font, k + 4 + 3 * j);
            if (j == 0) {
                EXPECT_EQ(pen, 0) << code;
            }
            EXPECT_TRUE(pen == 0 || pen == 1) << code;
            EXPECT_TRUE(x >= -2000 && x <= advance + 2000 && y >= -3000 && y <= 11000)
                << "code " << code << " point " << j << " (" << x << ", " << y << ")";
        }
    }

    // The advances set the length of every Latin text and number.
    auto advance = [&](int code) { return IndexAt(font, code) ? int(DataAt(font, IndexAt(font, code) + 1)) : -1; };
    for (int code = 32; code <= 126; ++code)
        EXPECT_EQ(advance(code), kAsciiAdvances[code - 32]) << code;
    const std::pair<int, int> special[] = {{0, 10000}, {1, 10000}, {2, 10000}, {10, 0},
                                           {256, 2857}, {257, 9286}, {258, 6786}};
    for (auto [code, adv] : special)
        EXPECT_EQ(advance(code), adv) << code;

    // Every GB2312 character has a glyph, and every double-byte glyph is one text height wide.
    int gb2312 = 0;
    for (const Row& row : Gb2312Rows())
        for (auto [first, last] : row.trails)
            for (int trail = first; trail <= last; ++trail, ++gb2312)
                EXPECT_NE(IndexAt(font, row.lead * 256 + trail), 0) << std::hex << row.lead * 256 + trail;
    EXPECT_EQ(gb2312, 682 + 6763);
    for (int code = 0x8100; code < 0x10000; ++code)
        if (IndexAt(font, code)) {
            EXPECT_EQ(advance(code), 10000) << std::hex << code;
        }
    EXPECT_GE(glyphs, 95 + 7 + gb2312);
}

// The compiled-in resource is the committed file, and it loads.
TEST(StrokeFont, LoadsTheCompiledResource)
{
    ASSERT_TRUE(LoadStrokeFont());
    const StrokeFont& font = StrokeFont::Current();
    const QByteArray file = CommittedFont();
    ASSERT_EQ(font.StrokeFontData().size(), size_t((file.size() - StrokeFont::kIndexBytes) / 2));
    EXPECT_EQ(font.StrokeFontIndex()[0xB8C7], IndexAt(file, 0xB8C7)); // 盖
    EXPECT_EQ(font.StrokeFontData().back(), DataAt(file, qsizetype(font.StrokeFontData().size()) - 1));

    // Lookups: a double-byte code arrives negative; a code without a glyph draws the question mark.
    EXPECT_EQ(font.GetGlyph(int16_t(0xB8C7 - 65536)).advance, 10000);
    const StrokeFont::Glyph q = font.GetGlyph('?');
    for (int16_t code : {int16_t(13), int16_t(0x80), int16_t(0x8140 - 65536)}) {
        const StrokeFont::Glyph g = font.GetGlyph(code);
        EXPECT_EQ(g.points, q.points) << code;
        EXPECT_EQ(g.advance, 6429);
    }
}

// A damaged image is refused with a reason and leaves the loaded font in place, so no lookup can
// read outside the data.
TEST(StrokeFont, DamagedImagesAreRefused)
{
    ASSERT_TRUE(LoadStrokeFont());
    // A tiny sound image: one glyph for "A" at position 1 (advance 5000, one stroke of two points).
    QByteArray good(StrokeFont::kIndexBytes + 2 * 9, '\0');
    PutIndex(good, 'A', 1);
    const int16_t glyph[] = {7, 5000, 0, 0, 0, 1, 5000, 10000};
    for (int i = 0; i < 8; ++i)
        PutData(good, 1 + i, glyph[i]);
    ASSERT_EQ(StrokeFont::Check(good), QString());

    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
        const char* reason; // a part of the message
    } cases[] = {
        {"empty", [](QByteArray& f) { f.clear(); }, "大小 0 字节"},
        {"index cut short", [](QByteArray& f) { f.truncate(1000); }, "大小 1000 字节"},
        {"odd glyph data", [](QByteArray& f) { f.append('\0'); }, "成对"},
        {"negative position", [](QByteArray& f) { PutIndex(f, 'B', -4); }, "字符 66 的字形位置 -4"},
        {"position past the data", [](QByteArray& f) { PutIndex(f, 'B', 9); }, "字符 66 的字形位置 9"},
        {"length past the data", [](QByteArray& f) { PutData(f, 1, 10); }, "字符 65 的字形长度 10"},
        {"length not whole points", [](QByteArray& f) { PutData(f, 1, 6); }, "字符 65 的字形长度 6"},
        {"no advance", [](QByteArray& f) { PutData(f, 1, 0); }, "字符 65 的字形长度 0"},
    };
    const size_t loadedSize = StrokeFont::Current().StrokeFontData().size();
    for (const Case& c : cases) {
        QByteArray bad = good;
        c.damage(bad);
        const QString reason = StrokeFont::Load(bad);
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << c.what << ": " << reason.toStdString();
        EXPECT_EQ(StrokeFont::Current().StrokeFontData().size(), loadedSize) << c.what;
    }
}
