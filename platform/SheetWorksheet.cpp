/*
 * Holds a sheet's cells as a sparse map from (row, column) to value and its formats as an ordered
 * list of layers that is replayed for each cell. Its merged areas are a list kept free of overlap.
 * The private editors are open to SheetRange as a friend, and those that can refuse throw before
 * anything is changed. Readers ask for values, the effective format of a cell, merges, column
 * widths and the used area.
 */
#include "SheetWorksheet.h"

#include "SheetSession.h"
#include "SheetWorkbook.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

CadError Refused(const QString& why) { return CadError(SheetSession::kRefused, why); }

bool IsForbiddenInName(QChar ch)
{
    return ch.unicode() < 0x20 || QStringLiteral(":\\/?*[]").contains(ch);
}

// East Asian wide and full-width characters: they take two character widths in a cell.
bool IsWide(char32_t u)
{
    static const std::pair<char32_t, char32_t> ranges[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
    };
    // This is a linear scan over closed ranges. A code point outside them, including every ASCII
    // one, counts as one width.
    for (const auto& [lo, hi] : ranges)
        if (u >= lo && u <= hi)
            return true;
    return false;
}

// A short, stable fingerprint of a text (FNV-1a over its UTF-16 units), as four hex digits.
QString Fingerprint(const QString& text)
{
    uint32_t h = 2166136261u;
    for (QChar ch : text) {
        h ^= ch.unicode();
        h *= 16777619u;
    }
    // The high 16 bits are folded onto the low 16 and the result is zero-padded to four upper-case
    // hex digits, so the suffix always has the same length.
    return QStringLiteral("%1").arg((h ^ (h >> 16)) & 0xFFFF, 4, 16, QChar('0')).toUpper();
}

// Cuts a text to at most n UTF-16 units without splitting a surrogate pair.
QString CutTo(const QString& text, int n)
{
    if (text.size() <= n)
        return text;
    // Example: with n = 26 and a high surrogate at position 25, the text is cut to 25 units, so
    // the whole pair goes rather than half of it.
    if (n > 0 && text[n - 1].isHighSurrogate())
        --n;
    return text.left(n);
}

bool IsBounded(const SheetRect& r)
{
    // A rect covering every column (whole rows) or every row (whole columns) counts as unbounded.
    // Columns() gives such a rect, so formatting it does not stretch the used area over the whole
    // sheet.
    return !(r.left == 1 && r.right == SheetWorksheet::kMaxColumns) &&
           !(r.top == 1 && r.bottom == SheetWorksheet::kMaxRows);
}

SheetRect Bound(const SheetRect& a, const SheetRect& b)
{
    // Returns the smallest rect holding both, with fields in the order top, left, bottom, right.
    return {std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
            std::max(a.right, b.right)};
}

} // namespace

SheetWorksheet::SheetWorksheet(std::weak_ptr<SheetSession> session, std::weak_ptr<SheetWorkbook> book,
                               const QString& name)
    : SheetObject(std::move(session), QStringLiteral("Worksheet")), m_book(std::move(book)), m_name(name)
{
}

bool SheetWorksheet::IsValidName(const QString& name)
{
    // Length counts UTF-16 units, so a name of 31 units passes and one of 32 fails.
    if (name.isEmpty() || name.size() > kMaxNameLength)
        return false;
    if (name.startsWith(u'\'') || name.endsWith(u'\''))
        return false;
    // The reserved name is compared without regard to case, so "history" is refused too.
    if (name.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0)
        return false;
    return std::none_of(name.begin(), name.end(), IsForbiddenInName);
}

QString SheetWorksheet::ValidName(const QString& wanted)
{
    // An empty wish stays empty, even though IsValidName refuses it. A valid wish comes back
    // unchanged.
    if (wanted.isEmpty() || IsValidName(wanted))
        return wanted;
    QString name = wanted;
    for (QChar& ch : name)
        if (IsForbiddenInName(ch))
            ch = u'_';
    if (name.startsWith(u'\''))
        name[0] = u'_';
    // The fingerprint is taken from the original wish, not from the repaired name. So "a/b" and
    // "a?b", which both repair to "a_b", are told apart by their suffixes as far as their
    // fingerprints differ.
    const QString suffix = "~" + Fingerprint(wanted);
    // The suffix takes 5 units, so the repaired text is cut to at most 26 and the result is at
    // most 31. A 40-character wish becomes its first 26 characters plus "~" and four hex digits.
    name = CutTo(name, kMaxNameLength - suffix.size()) + suffix;
    // The suffix keeps the end free of an apostrophe and the name clear of "History".
    return name;
}

double SheetWorksheet::TextWidth(const QString& text, double fontSize)
{
    double widest = 0;
    // Each line is measured on its own and only the widest counts. Lines "ab" and one of two wide
    // characters measure 2 and 4, so the width is 4.
    for (const QString& line : text.split(u'\n')) {
        double w = 0;
        // Decoding to UCS-4 makes a surrogate pair one character of width 1 or 2, not two units.
        for (char32_t u : line.toUcs4())
            if (u != U'\r')
                w += IsWide(u) ? 2 : 1;
        widest = std::max(widest, w);
    }
    // Scaling is linear: a width of 4 at font size 22 gives 4 * 22 / 11 = 8.
    return widest * fontSize / kDefaultFontSize;
}

void SheetWorksheet::setName(const QString& name)
{
    Perform("Name", Id() + ".Name = " + CadValue(name).ToText(), [&] {
        if (!IsValidName(name))
            throw Refused("not a valid sheet name: " + name);
        // The sheet itself is skipped, so changing only the case of its own name is allowed. A
        // sheet whose workbook is gone is checked for validity alone.
        if (const auto book = m_book.lock())
            for (const auto& other : book->Worksheets())
                if (other.get() != this && other->Name().compare(name, Qt::CaseInsensitive) == 0)
                    throw Refused("another sheet is named " + name);
        m_name = name;
    });
}

SheetRange SheetWorksheet::MakeRange(const SheetRect& rect, const QString& how)
{
    // shared_from_this needs the sheet to be owned by a shared_ptr, as SheetWorkbook::NewSheet
    // creates it.
    return SheetRange(shared_from_this(), rect, how);
}

SheetRange SheetWorksheet::Range(const QString& reference)
{
    const auto rect = SheetRange::ParseReference(reference);
    // ParseReference gives nothing for text it cannot read as a range on the sheet, and that case
    // is refused.
    if (!rect)
        throw Refused("not a range of the sheet: " + reference);
    return MakeRange(*rect, "Range(" + CadValue(reference).ToText() + ")");
}

SheetRange SheetWorksheet::Cells(int row, int column)
{
    // Rows and columns are 1-based: (1, 1) is the first cell and (1048576, 16384) the last.
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        throw Refused(QStringLiteral("no cell (%1, %2) on the sheet").arg(row).arg(column));
    return MakeRange({row, column, row, column}, QStringLiteral("Cells(%1, %2)").arg(row).arg(column));
}

SheetRange SheetWorksheet::Columns() { return MakeRange({1, 1, kMaxRows, kMaxColumns}, QStringLiteral("Columns")); }

CadValue SheetWorksheet::Value(int row, int column) const
{
    auto it = m_values.find({row, column});
    // A cell never set, or since cleared, has no entry and reads as an empty value.
    return it == m_values.end() ? CadValue() : it->second;
}

std::optional<SheetRect> SheetWorksheet::MergeAt(int row, int column) const
{
    // Merged areas never overlap, so the first area found is the only one.
    for (const SheetRect& m : m_merges)
        if (m.Contains(row, column))
            return m;
    return std::nullopt;
}

SheetWorksheet::Format SheetWorksheet::FormatAt(int row, int column) const
{
    Format f;
    // Layers are replayed in the order they were added, so a later layer overrides an earlier one
    // for cells in both. A Reset layer returns the cell to the defaults, and only layers after it
    // count. Example: font size 14 over rows 1–2, columns 1–2, then Reset over (2, 2), leaves (1,
    // 1) at 14 and (2, 2) at 11.
    for (const Layer& layer : m_layers) {
        if (!layer.rect.Contains(row, column))
            continue;
        switch (layer.property) {
        case Property::Horizontal: f.horizontal = int32_t(layer.value); break;
        case Property::Vertical: f.vertical = int32_t(layer.value); break;
        case Property::BorderColour: f.borderColour = int32_t(layer.value); break;
        case Property::FontSize: f.fontSize = layer.value; break;
        case Property::Reset: f = Format{}; break;
        }
    }
    return f;
}

std::optional<SheetRect> SheetWorksheet::UsedArea() const
{
    std::optional<SheetRect> area;
    // take widens the area to include r, starting from r itself when the area is still empty.
    auto take = [&](const SheetRect& r) { area = area ? Bound(*area, r) : r; };
    for (const auto& [cell, value] : m_values)
        take({cell.first, cell.second, cell.first, cell.second});
    for (const SheetRect& m : m_merges)
        if (IsBounded(m))
            take(m);
    // Reset layers are left out, since they give cells no format of their own.
    for (const Layer& layer : m_layers)
        if (layer.property != Property::Reset && IsBounded(layer.rect))
            take(layer.rect);
    return area;
}

void SheetWorksheet::Merge(const SheetRect& rect, bool merge)
{
    if (!merge) {
        // Unmerging removes every merged area that touches rect at all, including areas reaching
        // outside it.
        std::erase_if(m_merges, [&](const SheetRect& m) { return m.Intersects(rect); });
        return;
    }
    // Merging a single cell changes nothing.
    if (rect.IsSingleCell())
        return;
    // A merge over part of a merged area takes the whole area in, as the program does on screen;
    // two overlapping merged areas would make the file unreadable.
    SheetRect united = rect;
    // The scan repeats because absorbing one area can make the union reach another. Example:
    // merging rows 2–3, columns 2–3 over existing areas at rows 1–2, columns 1–2 and rows 3–4,
    // columns 3–4 yields rows 1–4, columns 1–4.
    for (bool grown = true; grown;) {
        grown = false;
        for (auto it = m_merges.begin(); it != m_merges.end();) {
            if (it->Intersects(united)) {
                united = Bound(united, *it);
                it = m_merges.erase(it);
                grown = true;
            } else {
                ++it;
            }
        }
    }
    // The united area overlaps none of the areas left, so the list stays free of overlap.
    m_merges.push_back(united);
}

// A whole column, 1048576 cells, may take one value. Anything larger, such as two whole columns,
// is refused before any cell changes.
void SheetWorksheet::SetValue(const SheetRect& rect, const CadValue& value)
{
    // One value over more cells than a column holds is refused rather than filling memory.
    if (rect.CellCount() > kMaxRows)
        throw Refused("range too large for one value");
    const auto& raw = value.Raw();
    // An empty value and an empty text both erase the cells rather than store an entry, so
    // Values() holds only cells with content.
    const bool empty = value.IsEmpty() || (std::holds_alternative<QString>(raw) && value.ToString().isEmpty());
    if (!empty) {
        if (!value.IsNumber() && !std::holds_alternative<QString>(raw))
            throw Refused("a cell takes a number, a truth value or a text");
        // The length limit applies to the text form of any value, numbers included.
        if (value.ToString().size() > kMaxTextLength)
            throw Refused("text longer than a cell holds");
        if (value.IsNumber() && !std::isfinite(value.ToDouble()))
            throw Refused("not a finite number");
    }
    for (int r = rect.top; r <= rect.bottom; ++r)
        for (int c = rect.left; c <= rect.right; ++c) {
            if (empty)
                m_values.erase({r, c});
            else
                m_values[{r, c}] = value;
        }
}

void SheetWorksheet::AddLayer(const SheetRect& rect, Property property, double value)
{
    auto oneOf = [&](std::initializer_list<int32_t> allowed) {
        // The value must be a whole number and one of the allowed codes. 1.5 is refused even where
        // its truncation would be allowed.
        return std::find(allowed.begin(), allowed.end(), int32_t(value)) != allowed.end() && value == int32_t(value);
    };
    bool ok = true;
    switch (property) {
    case Property::Horizontal:
        ok = oneOf({SheetRange::kGeneral, SheetRange::kCenter, SheetRange::kLeft, SheetRange::kRight});
        break;
    case Property::Vertical: ok = oneOf({SheetRange::kCenter, SheetRange::kTop, SheetRange::kBottom}); break;
    // Colours are whole numbers from 0 to 0xFFFFFF.
    case Property::BorderColour: ok = value >= 0 && value <= 0xFFFFFF && value == int32_t(value); break;
    // Font sizes may be fractional, from 1 to 409 inclusive.
    case Property::FontSize: ok = value >= 1 && value <= 409; break;
    case Property::Reset: break;
    }
    if (!ok)
        throw Refused("value out of range: " + QString::number(value));
    // Layers are only ever appended, so FormatAt lets the newest one win.
    m_layers.push_back({rect, property, value});
}

void SheetWorksheet::InsertRows(const SheetRect& rect)
{
    // Only a rect spanning every column is a set of whole rows.
    if (rect.left != 1 || rect.right != kMaxColumns)
        throw Refused("only whole rows can be inserted");
    const int at = rect.top;
    const int n = rect.bottom - rect.top + 1;
    // Example: inserting 2 rows gives lastKept 1048574. A value in row 1048575 then refuses the
    // whole insert before anything moves.
    const int lastKept = kMaxRows - n;
    // Nothing may be pushed off the end of the sheet.
    for (const auto& [cell, value] : m_values)
        if (cell.first > lastKept)
            throw Refused("cells would be pushed off the sheet");
    for (const SheetRect& m : m_merges)
        if (m.bottom > lastKept)
            throw Refused("a merged area would be pushed off the sheet");

    // The keys change, so the map is rebuilt. Inserting 2 rows at row 5 moves a value in row 5 to
    // row 7 and leaves row 4 where it is.
    std::map<std::pair<int, int>, CadValue> moved;
    for (auto& [cell, value] : m_values)
        moved[{cell.first >= at ? cell.first + n : cell.first, cell.second}] = std::move(value);
    m_values = std::move(moved);

    // An area starting at or below the new rows moves down; one spanning them grows, so the new
    // rows take the format of the rows above them.
    auto shift = [&](SheetRect& r) {
        // Layers are not checked beforehand. A layer reaching the last rows, such as one over
        // whole columns, is clamped to the sheet's end instead.
        if (r.top >= at) {
            r.top = std::min(r.top + n, kMaxRows);
            r.bottom = std::min(r.bottom + n, kMaxRows);
        } else if (r.bottom >= at) {
            r.bottom = std::min(r.bottom + n, kMaxRows);
        }
    };
    for (SheetRect& m : m_merges)
        shift(m);
    for (Layer& layer : m_layers)
        shift(layer.rect);
}

void SheetWorksheet::Clear(const SheetRect& rect)
{
    // Only values inside rect are removed, but merged areas touching rect go whole, even where
    // they reach outside it.
    std::erase_if(m_values, [&](const auto& entry) { return rect.Contains(entry.first.first, entry.first.second); });
    std::erase_if(m_merges, [&](const SheetRect& m) { return m.Intersects(rect); });
    auto inside = [&](const Layer& l) {
        return l.rect.top >= rect.top && l.rect.bottom <= rect.bottom && l.rect.left >= rect.left &&
               l.rect.right <= rect.right;
    };
    // Layers lying wholly inside rect are dropped outright.
    std::erase_if(m_layers, inside);
    // A remaining layer that overlaps rect would still format its cells, so a Reset layer over
    // rect is appended. Cells outside rect keep that layer's format.
    if (std::any_of(m_layers.begin(), m_layers.end(), [&](const Layer& l) { return l.rect.Intersects(rect); }))
        m_layers.push_back({rect, Property::Reset, 0});
}

void SheetWorksheet::AutoFit(const SheetRect& rect)
{
    // Merged cells do not count: their text spreads over the area, not over one column.
    std::map<int, double> widest;
    for (const auto& [cell, value] : m_values) {
        const auto [row, column] = cell;
        // Cells outside rect are skipped, as are cells covered by any merged area.
        if (!rect.Contains(row, column) || MergeAt(row, column))
            continue;
        // A larger font counts for more: a 10-character text at size 22 needs 20.
        const double w = TextWidth(value.ToString(), FormatAt(row, column).fontSize);
        widest[column] = std::max(widest[column], w);
    }
    // Example: a widest text of 20 gives width 21, and any width above 254 is capped at 255.
    constexpr double kPadding = 1; // room for the cell margins
    constexpr double kMaxWidth = 255;
    // Only columns with a measured value inside rect get a width; other columns keep whatever an
    // earlier call set.
    for (const auto& [column, w] : widest)
        m_widths[column] = std::min(w + kPadding, kMaxWidth);
}
