#include "Cp936.h"

#include <cerrno>
#include <iconv.h>

namespace Cp936 {

namespace {

// iconv descriptors are costly to open and keys are hashed often: keep one per direction.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts `in`; returns false when the input is not valid, with `out` untouched.
    bool Convert(const char* in, size_t inLen, QByteArray& out)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buf[16];
        char* src = const_cast<char*>(in);
        size_t left = inLen;
        QByteArray result;
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            const size_t r = iconv(m_cd, &src, &left, &dst, &room);
            result.append(buf, static_cast<int>(dst - buf));
            if (r == static_cast<size_t>(-1) && errno != E2BIG)
                return false;
        }
        out = result;
        return true;
    }

private:
    iconv_t m_cd;
};

Converter& Encoder()
{
    thread_local Converter c("CP936", "UTF-8");
    return c;
}

Converter& Decoder()
{
    thread_local Converter c("UTF-8", "CP936");
    return c;
}

} // namespace

QByteArray FromUnicode(const QString& text)
{
    Converter& enc = Encoder();
    {
        // The common case converts in one call; only a text with an unmappable character is
        // walked one code point at a time.
        const QByteArray utf8 = text.toUtf8();
        QByteArray whole;
        if (enc.ok() && enc.Convert(utf8.constData(), utf8.size(), whole))
            return whole;
    }
    QByteArray out;
    out.reserve(text.size() * 2);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out.append(static_cast<char>(c.unicode()));
            continue;
        }
        // One code point at a time so that an unmappable one becomes a single "?".
        int len = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            len = 2;
        const QByteArray utf8 = text.mid(i, len).toUtf8();
        QByteArray bytes;
        if (enc.ok() && enc.Convert(utf8.constData(), utf8.size(), bytes) && !bytes.isEmpty())
            out.append(bytes);
        else
            out.append('?');
        i += len - 1;
    }
    return out;
}

QString ToUnicode(const QByteArray& bytes)
{
    Converter& dec = Decoder();
    {
        QByteArray whole;
        if (dec.ok() && dec.Convert(bytes.constData(), bytes.size(), whole))
            return QString::fromUtf8(whole);
    }
    QString out;
    out.reserve(bytes.size());
    const int n = bytes.size();
    for (int i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out.append(QChar(b));
            continue;
        }
        QByteArray utf8;
        if (i + 1 < n && dec.ok() && dec.Convert(bytes.constData() + i, 2, utf8) && !utf8.isEmpty()) {
            out.append(QString::fromUtf8(utf8));
            ++i;
        } else if (dec.ok() && dec.Convert(bytes.constData() + i, 1, utf8) && !utf8.isEmpty()) {
            out.append(QString::fromUtf8(utf8)); // the single-byte 0x80 (euro sign)
        } else {
            out.append(QChar(0xFFFD));
        }
    }
    return out;
}

} // namespace Cp936
