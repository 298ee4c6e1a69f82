/*
 * Loads the program's stroke font from a Qt resource into one process-wide instance and answers
 * glyph and character-code lookups against it. Current loads it lazily through LoadStrokeFont.
 * That function opens the resource and hands its bytes to Load, which runs Check before decoding
 * the little-endian index and glyph data into the two vectors. GetGlyph indexes those vectors
 * without bounds tests, relying on that earlier Check. TextToCodes turns a QString into the codes
 * GetGlyph takes.
 */
#include "StrokeFont.h"

#include "Cp936.h"
#include "Notify.h"

#include <QFile>
#include <QtEndian>

// The resource object is linked from a static library: name it so the linker keeps it.
static void InitStrokeFontResource() { Q_INIT_RESOURCE(strokefont); }

namespace {

int32_t IndexEntry(const QByteArray& bytes, int c)
{
    // Entry c sits at byte 4c. The caller keeps c below kIndexEntries and the buffer at least
    // kIndexBytes long.
    return qFromLittleEndian<int32_t>(bytes.constData() + qsizetype(c) * 4);
}

int16_t DataValue(const QByteArray& bytes, qsizetype k)
{
    return qFromLittleEndian<int16_t>(bytes.constData() + StrokeFont::kIndexBytes + k * 2);
}

} // namespace

StrokeFont& StrokeFont::Instance()
{
    static StrokeFont font;
    return font;
}

const StrokeFont& StrokeFont::Current()
{
    StrokeFont& font = Instance();
    // m_attempted is set even when loading fails, so a damaged font is reported once and then
    // stays empty rather than being reloaded on every text.
    if (!font.m_attempted)
        LoadStrokeFont();
    return font;
}

QString StrokeFont::Check(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    // The index alone is 262,144 bytes, and at least one whole 16-bit value must follow. For
    // example, 262,145 bytes is refused as odd.
    if (size < kIndexBytes + 2 || (size - kIndexBytes) % 2 != 0)
        return QStringLiteral("大小 %1 字节不是 %2 字节的索引加上成对的字形数据").arg(size).arg(kIndexBytes);
    const qsizetype dataCount = (size - kIndexBytes) / 2;
    for (int c = 0; c < kIndexEntries; ++c) {
        const int32_t k = IndexEntry(bytes, c);
        if (k == 0)
            continue;
        if (k < 0 || k >= dataCount)
            return QStringLiteral("字符 %1 的字形位置 %2 在字形数据之外").arg(c).arg(k);
        const int16_t n = DataValue(bytes, k);
        // n counts the advance plus three values per point, so it is 1 + 3p, and the glyph's last
        // value sits at k + n. For example, k = 10 and n = 4 needs more than 14 data values.
        if (n < 1 || (n - 1) % 3 != 0 || qsizetype(k) + n >= dataCount)
            return QStringLiteral("字符 %1 的字形长度 %2 超出字形数据").arg(c).arg(n);
    }
    return QString();
}

QString StrokeFont::Load(const QByteArray& bytes)
{
    const QString problem = Check(bytes);
    if (!problem.isEmpty())
        return problem;
    StrokeFont& font = Instance();
    // The flag is set only after Check passes, so a refused image leaves the previous font
    // untouched.
    font.m_attempted = true;
    font.m_StrokeFontIndex.resize(kIndexEntries);
    font.m_StrokeFontData.resize(size_t((bytes.size() - kIndexBytes) / 2));
    qFromLittleEndian<int32_t>(bytes.constData(), kIndexEntries, font.m_StrokeFontIndex.data());
    qFromLittleEndian<int16_t>(bytes.constData() + kIndexBytes, qsizetype(font.m_StrokeFontData.size()),
                               font.m_StrokeFontData.data());
    return QString();
}

StrokeFont::Glyph StrokeFont::GetGlyph(int16_t code) const
{
    if (m_StrokeFontData.empty())
        return {};
    // Double-byte codes arrive negative; adding 65536 gives their unsigned index, so -1 becomes
    // 65535.
    const int i = code < 0 ? code + 65536 : code;
    int32_t k = m_StrokeFontIndex[size_t(i)];
    if (k == 0)
        k = m_StrokeFontIndex[kQuestionMark];
    if (k == 0)
        return {};
    // Check has made sure that k and the n values after it lie inside the data.
    const int16_t n = m_StrokeFontData[size_t(k)];
    // The advance follows N, and the triplets start one value later; p = (n - 1) / 3 points.
    return {m_StrokeFontData[size_t(k) + 1], m_StrokeFontData.data() + k + 2, (n - 1) / 3};
}

std::vector<int16_t> StrokeFont::TextToCodes(const QString& text)
{
    std::vector<int16_t> codes;
    codes.reserve(size_t(text.size()));
    bool ascii = true;
    // Text made only of ASCII keeps its UTF-16 values as codes and skips the code-page conversion.
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        for (QChar c : text)
            codes.push_back(static_cast<int16_t>(c.unicode()));
        return codes;
    }
    const QByteArray bytes = Cp936::FromUnicode(text);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // A lead byte above 0x80 joins its trail into lead x 256 + trail. For example, 0xB0 0xA1
        // gives 0xB0A1, stored as a negative int16. A lead byte with no trail left is taken alone.
        if (lead > 0x80 && i + 1 < bytes.size()) {
            const auto trail = static_cast<unsigned char>(bytes[++i]);
            codes.push_back(static_cast<int16_t>(static_cast<uint16_t>(lead << 8 | trail)));
        } else {
            codes.push_back(static_cast<int16_t>(lead));
        }
    }
    return codes;
}

bool LoadStrokeFont()
{
    InitStrokeFontResource();
    StrokeFont::Instance().m_attempted = true;
    QFile file(QStringLiteral(":/CUSTOM/101"));
    QString problem;
    if (!file.open(QIODevice::ReadOnly))
        problem = QStringLiteral("找不到资源");
    else
        problem = StrokeFont::Load(file.readAll());
    if (problem.isEmpty())
        return true;
    Notify::Message(QStringLiteral("笔画字体(资源 101)已损坏，图中文字将无法显示：") + problem);
    return false;
}
