#pragma once
// One worksheet of a workbook: its name, the values of its cells, the formats laid over ranges of
// it, its merged areas and column widths. The program's own rules are kept here, so that whatever
// the model holds can be written to a file that every spreadsheet program opens: names are valid
// and unique within the workbook, merged areas never overlap, texts fit a cell.
#include "SheetObject.h"
#include "SheetRange.h"

#include <map>
#include <optional>
#include <vector>

class SheetWorkbook;

class SheetWorksheet : public SheetObject, public std::enable_shared_from_this<SheetWorksheet> {
public:
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
    static constexpr int kMaxNameLength = 31;
    static constexpr int kMaxTextLength = 32767;
    static constexpr double kDefaultFontSize = 11;

    // The effective format of a cell.
    struct Format {
        int32_t horizontal = SheetRange::kGeneral;
        int32_t vertical = SheetRange::kBottom;
        int32_t borderColour = -1; // -1: no border
        double fontSize = kDefaultFontSize;
        bool operator==(const Format&) const = default;
    };

    // A name the program takes: 1 to 31 characters, none of : \ / ? * [ ] or a control
    // character, not beginning or ending with an apostrophe, not the reserved "History".
    static bool IsValidName(const QString& name);
    // `wanted` when it is a valid name. Otherwise the forbidden characters become "_" and a name
    // too long is cut; so that two different wishes do not end as one name, a changed name ends in
    // "~" and four hexadecimal digits taken from `wanted`. Empty for an empty wish.
    static QString ValidName(const QString& wanted);
    // The width in characters of the default font that a text needs: a CJK or full-width character
    // counts two, the widest line counts, a carriage return nothing; scaled by the font size.
    static double TextWidth(const QString& text, double fontSize = kDefaultFontSize);

    const QString& Name() const { return m_name; }
    // Refused (CadError kRefused) unless valid and unused by another sheet of the workbook (names
    // compare without regard to case).
    void setName(const QString& name);

    // Ranges; a reference or cell outside the sheet is refused.
    SheetRange Range(const QString& reference);
    SheetRange Cells(int row, int column);
    SheetRange Columns();

    // What a backend reads.
    const std::map<std::pair<int, int>, CadValue>& Values() const { return m_values; }
    CadValue Value(int row, int column) const;
    const std::vector<SheetRect>& Merges() const { return m_merges; }
    // The merged area holding the cell, if any.
    std::optional<SheetRect> MergeAt(int row, int column) const;
    Format FormatAt(int row, int column) const;
    // Widths set by AutoFit, by 1-based column; a column not listed has the default width.
    const std::map<int, double>& ColumnWidths() const { return m_widths; }
    // The rectangle holding every value, merge and format of a bounded range; nothing when empty.
    std::optional<SheetRect> UsedArea() const;

private:
    friend class SheetRange;
    friend class SheetWorkbook;
    SheetWorksheet(std::weak_ptr<SheetSession> session, std::weak_ptr<SheetWorkbook> book, const QString& name);

    enum class Property { Horizontal, Vertical, BorderColour, FontSize, Reset };
    struct Layer {
        SheetRect rect;
        Property property;
        double value;
    };

    void Merge(const SheetRect& rect, bool merge);
    void SetValue(const SheetRect& rect, const CadValue& value);
    void AddLayer(const SheetRect& rect, Property property, double value);
    void InsertRows(const SheetRect& rect);
    void Clear(const SheetRect& rect);
    void AutoFit(const SheetRect& rect);
    SheetRange MakeRange(const SheetRect& rect, const QString& how);

    std::weak_ptr<SheetWorkbook> m_book;
    QString m_name;
    std::map<std::pair<int, int>, CadValue> m_values; // (row, column) -> value
    std::vector<Layer> m_layers;                      // in the order they were set; later wins
    std::vector<SheetRect> m_merges;                  // never overlapping
    std::map<int, double> m_widths;
};
