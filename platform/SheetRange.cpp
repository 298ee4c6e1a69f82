/*
 * Parses and writes cell references, and forwards each range setter to its worksheet through the
 * worksheet's Perform. The log line reads "<sheet>.<how>.<member> = <value>", and an injected
 * failure is looked up against the sheet's Id rather than the range. The rectangle is handed to
 * the sheet unchanged, so the sheet applies every effect.
 */
#include "SheetRange.h"

#include "SheetWorksheet.h"

#include <QStringList>

namespace {

// The letters and digits of one cell reference ("AB12"); nothing for anything else.
std::optional<std::pair<int, int>> ParseCell(const QString& text)
{
    // Only ASCII letters count, so a non-Latin letter ends the column part and then fails the
    // digit check.
    int i = 0;
    while (i < text.size() && text[i].unicode() < 128 && text[i].isLetter())
        ++i;
    const auto column = SheetRange::ColumnNumber(text.left(i));
    // Letters alone ("AB") or a row alone ("12") are not a cell.
    if (!column || i == text.size())
        return std::nullopt;
    int row = 0;
    for (int j = i; j < text.size(); ++j) {
        const char16_t ch = text[j].unicode();
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        row = row * 10 + (ch - u'0');
        // Checked after each digit, so the running row cannot overflow; leading zeros pass ("A007"
        // is row 7).
        if (row > SheetWorksheet::kMaxRows)
            return std::nullopt;
    }
    // "A0" or "A00" reaches here with row 0 and is refused.
    if (row < 1)
        return std::nullopt;
    return std::make_pair(row, *column);
}

} // namespace

SheetRange::SheetRange(std::shared_ptr<SheetWorksheet> sheet, const SheetRect& rect, QString how)
    : m_sheet(std::move(sheet)), m_rect(rect), m_how(std::move(how))
{
}

QString SheetRange::ColumnName(int column)
{
    if (column < 1 || column > SheetWorksheet::kMaxColumns)
        return QString();
    // Letters are a base-26 number without a zero digit: A..Z, then AA..ZZ, then AAA...
    QString name;
    // Subtracting 1 before each step handles the missing zero digit: 28 gives (27 % 26) = 1 'B',
    // then n = 1 gives 'A', so "AB".
    for (int n = column; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

std::optional<int> SheetRange::ColumnNumber(const QString& letters)
{
    // More than three letters is refused before accumulating, which keeps n small.
    if (letters.isEmpty() || letters.size() > 3)
        return std::nullopt;
    int n = 0;
    for (QChar ch : letters) {
        const char16_t u = ch.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return std::nullopt;
        // "AB" accumulates 1, then 1*26 + 2 = 28, the inverse of ColumnName.
        n = n * 26 + (u - u'A' + 1);
    }
    if (n > SheetWorksheet::kMaxColumns)
        return std::nullopt;
    return n;
}

std::optional<SheetRect> SheetRange::ParseReference(const QString& reference)
{
    // A single cell gives one part, so parts[0] and parts.back() are the same cell; "A1:" leaves
    // an empty second part, which ParseCell refuses.
    const QStringList parts = reference.trimmed().split(u':');
    if (parts.size() > 2)
        return std::nullopt;
    const auto a = ParseCell(parts[0]);
    const auto b = ParseCell(parts.back());
    if (!a || !b)
        return std::nullopt;
    // min/max normalise the corners: "C1:A3" becomes top 1, left 1, bottom 3, right 3.
    return SheetRect{std::min(a->first, b->first), std::min(a->second, b->second), std::max(a->first, b->first),
                     std::max(a->second, b->second)};
}

QString SheetRange::Address() const
{
    // Built from the normalised rectangle, so "c3:a1" is written back as "A1:C3".
    const QString first = ColumnName(m_rect.left) + QString::number(m_rect.top);
    if (m_rect.IsSingleCell())
        return first;
    return first + ":" + ColumnName(m_rect.right) + QString::number(m_rect.bottom);
}

void SheetRange::setMergeCells(bool merge)
{
    m_sheet->Perform("MergeCells", m_sheet->Id() + "." + m_how + ".MergeCells = " + CadValue(merge).ToText(),
                     [&] { m_sheet->Merge(m_rect, merge); });
}

void SheetRange::setValue(const CadValue& value)
{
    m_sheet->Perform("Value", m_sheet->Id() + "." + m_how + ".Value = " + value.ToText(),
                     [&] { m_sheet->SetValue(m_rect, value); });
}

void SheetRange::setHorizontalAlignment(int32_t alignment)
{
    m_sheet->Perform("HorizontalAlignment",
                     m_sheet->Id() + "." + m_how + ".HorizontalAlignment = " + QString::number(alignment), [&] {
                         m_sheet->AddLayer(m_rect, SheetWorksheet::Property::Horizontal, alignment);
                     });
}

void SheetRange::setVerticalAlignment(int32_t alignment)
{
    m_sheet->Perform("VerticalAlignment",
                     m_sheet->Id() + "." + m_how + ".VerticalAlignment = " + QString::number(alignment), [&] {
                         m_sheet->AddLayer(m_rect, SheetWorksheet::Property::Vertical, alignment);
                     });
}

void SheetRange::setBordersColor(int32_t colour)
{
    m_sheet->Perform("Borders.Color", m_sheet->Id() + "." + m_how + ".Borders.Color = " + QString::number(colour),
                     [&] { m_sheet->AddLayer(m_rect, SheetWorksheet::Property::BorderColour, colour); });
}

void SheetRange::setFontSize(double points)
{
    m_sheet->Perform("Font.Size", m_sheet->Id() + "." + m_how + ".Font.Size = " + CadValue(points).ToText(),
                     [&] { m_sheet->AddLayer(m_rect, SheetWorksheet::Property::FontSize, points); });
}

SheetRange SheetRange::EntireRow() const
{
    // Keeps the range's rows and spans every column; the extended how makes the log show e.g.
    // Range("A2").EntireRow.
    return SheetRange(m_sheet, SheetRect{m_rect.top, 1, m_rect.bottom, SheetWorksheet::kMaxColumns},
                      m_how + ".EntireRow");
}

void SheetRange::Insert()
{
    m_sheet->Perform("Insert", m_sheet->Id() + "." + m_how + ".Insert()", [&] { m_sheet->InsertRows(m_rect); });
}

void SheetRange::Clear()
{
    m_sheet->Perform("Clear", m_sheet->Id() + "." + m_how + ".Clear()", [&] { m_sheet->Clear(m_rect); });
}

void SheetRange::AutoFit()
{
    m_sheet->Perform("AutoFit", m_sheet->Id() + "." + m_how + ".AutoFit()", [&] { m_sheet->AutoFit(m_rect); });
}
